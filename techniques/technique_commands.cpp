#include "technique_commands.h"

#include "chartdata_state.h"
#include "derived_chart_binding.h"
#include "direction_commands.h"
#include "direction_date_dialog.h"
#include "main_window.h"
#include "primary_direction_commands.h"
#include "primary_direction_window.h"
#include "technique_state.h"
#include "transit_dialog.h"

namespace kelmora {

void InstallTechniqueCommands(TForm1& form, ChartDataState& data, TechniqueState& techniques) {
  (void)data;
  (void)techniques;
  if (Form3) BindDirectionCommands(form, *Form3);
  BindDerivedChartCommands(form, *Form14);
  if (Form12) BindPrimaryDirectionCommands(form, *Form12);
}

}  // namespace kelmora
