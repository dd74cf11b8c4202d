#include "chartdata_commands.h"

#include "chartdata_state.h"
#include "main_window.h"
#include "personal_data_commands.h"
#include "personal_data_dialog.h"

namespace kelmora {

void InstallChartDataCommands(TForm1& form, ChartDataState& data) {
  (void)data;
  if (Form2) BindPersonalDataCommands(form, *Form2);
}

}  // namespace kelmora
