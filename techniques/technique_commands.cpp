#include "technique_commands.h"

#include "chartdata_state.h"
#include "main_window.h"
#include "technique_state.h"

namespace kelmora {

void InstallTechniqueCommands(TForm1& form, ChartDataState& data, TechniqueState& techniques) {
  (void)form;
  (void)data;
  (void)techniques;
}

}  // namespace kelmora
