#pragma once
// The twelve Placidus house cusps from the local sidereal time and the
// latitude, by linear interpolation in the Midheaven and house tables.

#include <cstdint>

#include "engine/chart_state.h"

namespace kelmora {

// The house table's latitude band in arc-seconds (42 to 60 degrees north).
inline constexpr int32_t kHouseTableLowestLatitude = 42 * 3600;
inline constexpr int32_t kHouseTableHighestLatitude = 60 * 3600;

// Writes all twelve cusps in degrees ([1] Ascendant, [10] MC). The MC and
// cusp 4 depend on the sidereal time alone. A latitude outside the table's
// band is held to the nearer edge of the band for the other ten cusps. Where
// a table value falls from one RAMC degree to the next the cusp runs on past
// 360 instead of wrapping (it stays below 720).
void ComputeHouseCusps(int32_t siderealHour, int32_t siderealMinute, double siderealSecond,
                       int32_t latitude, HouseCusps& cusps);

// The mundane variant's twin: the same results for the same inputs.
inline void MhpComputeHouseCusps(int32_t siderealHour, int32_t siderealMinute,
                                 double siderealSecond, int32_t latitude, HouseCusps& cusps) {
  ComputeHouseCusps(siderealHour, siderealMinute, siderealSecond, latitude, cusps);
}

}  // namespace kelmora
