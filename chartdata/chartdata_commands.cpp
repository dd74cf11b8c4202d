#include "chartdata_commands.h"

#include "chartdata_state.h"
#include "main_window.h"

namespace kelmora {

namespace {

// The life-event table starts empty with every row at its start values; the
// dialog is reached through the personal-data and rectification windows.
void BindLifeEventCommands(ChartDataState& data) { data.lifeEvents.Reset(); }

}  // namespace

void InstallChartDataCommands(TForm1& form, ChartDataState& data) {
  (void)form;
  BindLifeEventCommands(data);
}

}  // namespace kelmora
