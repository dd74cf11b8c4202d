#pragma once
// The natal chart of a birth moment, cast on a copy of the chart state: the
// tertiary directions, the solar ingress, the returns and the personar charts
// start from it. The moment is a zone clock time at an atlas place; the
// summer hour comes from the built-in periods and the zone and coordinates
// from the atlas (an unknown name gives Budapest's). The chart on screen is
// only read.

#include <string>

#include "engine/chart_state.h"
#include "techniques/scratch_cast.h"

namespace kelmora {

// Casts the birth moment at the place on a copy of `base`: the date is
// clamped (a day past the month's end rolls on), then summer hour, place,
// sidereal time (which leaves the UT day in chartDayNumber), cusps,
// positions and separations; with `withHouses` the bodies' houses too. The
// aspect steps do not run.
ScratchChart CastNatalOnCopy(const ChartState& base, const ClockTime& birth,
                             const std::string& placeName, bool withHouses = true);

}  // namespace kelmora
