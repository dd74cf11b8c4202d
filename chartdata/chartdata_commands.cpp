#include "chartdata_commands.h"

#include "chartdata_state.h"
#include "main_window.h"
#include "orb_window.h"
#include "settings_commands.h"
#include "stepper_window.h"
#include "symbol_font_window.h"

namespace kelmora {

void InstallChartDataCommands(TForm1& form, ChartDataState& data) {
  (void)data;
  if (Form6 && Form7 && Form9) BindSettingsCommands(form, *Form6, *Form7, *Form9);
}

}  // namespace kelmora
