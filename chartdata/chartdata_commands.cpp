#include "chartdata_commands.h"

#include "chart_file_commands.h"
#include "chartdata_state.h"
#include "main_window.h"
#include "media_window.h"

namespace kelmora {

void InstallChartDataCommands(TForm1& form, ChartDataState& data) {
  if (Form5 != nullptr) BindChartFileCommands(form, data, *Form5);
}

}  // namespace kelmora
