#pragma once
// An opened chart becomes the chart on screen: its stored date and clock
// time taken as zone time, the clock stopped, the view back to Radix, the
// radix and stopped moments set, the sidereal time computed and the status
// bar filled. The stored zone, summer hour and coordinates are used as they
// stand. The chart refresh follows it.

#include "chartwindow/chart_window_port.h"
#include "chartwindow/program_state.h"

namespace kelmora {

void CastOpenedChart(ProgramState& state, ChartWindowPort& window);

}  // namespace kelmora
