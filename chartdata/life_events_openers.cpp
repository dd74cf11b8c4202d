/*
 * Both openers do nothing while Form10 is null.
 */
#include "chartdata/life_events_openers.h"

#include "chartwindow/program_state.h"

namespace kelmora {

void OpenLifeEventsFromPersonalData(const BirthDataSource& personalData) {
  if (Form10 == nullptr) return;
  OpenLifeEventsDialog(*Form10, personalData, true);
}

void OpenLifeEventsFromRectification(const ProgramState& state) {
  if (Form10 == nullptr) return;
  // The lambda keeps a reference to state, which must outlive the dialog's use of it.
  OpenLifeEventsDialog(
      *Form10, [&state] { return BirthDataOfChart(state.chart, state.chartName); }, false);
}

}  // namespace kelmora
