#include "chartdata_commands.h"

#include "chartdata_state.h"
#include "main_window.h"

namespace kelmora {

void InstallChartDataCommands(TForm1& form, ChartDataState& data) {
  (void)form;
  (void)data;
}

}  // namespace kelmora
