#pragma once
// The mundane-house evaluation: the chart of one moment cast with the second
// engine instance on the mundane state's own chart, then the house-analogy
// comparison. The chart on screen is never written; of it only the clock
// time and the place name are read, and the clock time's date is normalised
// in place.

#include <cstdint>
#include <string>

#include "engine/chart_state.h"
#include "techniques/house_analogies.h"
#include "techniques/mundane_state.h"

namespace kelmora {

// The moment `chartTime` (zone time) at the atlas place `chartPlaceName`
// (Budapest's values for a name the atlas lacks). The date of `chartTime` is
// clamped to the ephemeris years and rolled over through its day number.
void EvaluateHouseAnalogies(MundaneState& mundane, ClockTime& chartTime,
                            const std::string& chartPlaceName);

// A zone clock time on the day `dayNumber` at the place the mundane chart
// last looked up (EvaluateHouseAnalogies or LookUpMundanePlace): the summer
// hour by the table, then the sidereal time, cusps, positions, aspects,
// groups, directions, houses and the comparison (its texts too, or only
// the verdict).
void EvaluateHouseAnalogiesAt(MundaneState& mundane, int32_t dayNumber, int32_t hour,
                              int32_t minute, int32_t second, AnalogyRows rows = AnalogyRows::kAll);

// The place look-up into the mundane chart alone.
void LookUpMundanePlace(MundaneState& mundane, const std::string& chartPlaceName);

}  // namespace kelmora
