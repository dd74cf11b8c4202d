#pragma once
// A chart cast as the main window casts it (time steps, engine steps with the
// ruler texts and decans) with the aspect points its drawing leaves: the
// starting point of the direction and rectification tests and benchmarks.

#include "chartwindow/chart_refresh.h"
#include "chartwindow/position_panel.h"
#include "chartwindow/program_state.h"

namespace kelmora::test {

inline ProgramState CastChartAt(const char* place, const ClockTime& moment) {
  ProgramState state;
  state.chart.chartPlaceName = place;
  state.chart.chartTime = moment;
  state.chart.radixTime = moment;
  RunChartTimeSteps(state.chart, false);
  RunChartSteps(state, RefreshStart::kHouseCusps, RefreshTexts::kWhole);
  ComputeAspectPoints(state);
  return state;
}

}  // namespace kelmora::test
