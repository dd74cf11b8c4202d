#include "technique_commands.h"

#include "chartdata_state.h"
#include "main_window.h"
#include "primary_direction_commands.h"
#include "primary_direction_window.h"
#include "technique_state.h"

namespace kelmora {

void InstallTechniqueCommands(TForm1& form, ChartDataState& data, TechniqueState& techniques) {
  (void)data;
  (void)techniques;
  if (Form12) BindPrimaryDirectionCommands(form, *Form12);
}

}  // namespace kelmora
