#pragma once
// Every search, listing and side cast of the techniques works on a copy of
// the chart state, never on the chart on screen: the copy is cast here and
// thrown away by the caller.

#include <functional>

#include "engine/chart_state.h"
#include "engine/recompute.h"

namespace kelmora {

struct ScratchChart {
  ChartState chart;
  ShownChart shown;  // the copies the steps take, of the scratch chart alone
};

// Copies `base`, lets `prepare` set the copy's inputs (moment, zone, summer
// hour, place, coordinates), then runs the main engine steps first..last on
// the copy. `base` is only read.
ScratchChart CastOnCopy(const ChartState& base, const std::function<void(ChartState&)>& prepare,
                        int first = kDayNumberStep, int last = kPlanetHouseStep);

}  // namespace kelmora
