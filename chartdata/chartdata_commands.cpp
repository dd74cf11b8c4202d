#include "chartdata_commands.h"

#include "chart_file_commands.h"
#include "chartdata_state.h"
#include "main_window.h"
#include "media_window.h"
#include "orb_window.h"
#include "settings_commands.h"
#include "stepper_window.h"
#include "symbol_font_window.h"

namespace kelmora {

namespace {

// The life-event table starts empty with every row at its start values; the
// dialog is reached through the personal-data and rectification windows.
void BindLifeEventCommands(ChartDataState& data) { data.lifeEvents.Reset(); }

}  // namespace

void InstallChartDataCommands(TForm1& form, ChartDataState& data) {
  BindLifeEventCommands(data);
  if (Form6 && Form7 && Form9) BindSettingsCommands(form, *Form6, *Form7, *Form9);
  if (Form5 != nullptr) BindChartFileCommands(form, data, *Form5);
}

}  // namespace kelmora
