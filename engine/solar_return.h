#pragma once
// The Sun's house in the last solar return on or before a day, cast at a
// place on a scratch chart state: the life events, the primary directions
// and the rectification listing ask for it. Nothing of any other chart
// state is read or written.

#include <cstdint>
#include <optional>

#include "engine/chart_state.h"
#include "engine/crossing_search.h"

namespace kelmora {

// The longest stretch a backward search for the Sun's return looks at.
inline constexpr int32_t kSolarReturnSearchDays = 366;

struct SolarReturn {
  Crossing crossing;     // the return's UT day and truncated UT clock time
  ChartState chart;      // the return chart: sidereal time, cusps, positions, houses
  int32_t sunHouse = 0;  // 1..12
};

// Walks back from dayNumber (UT; its own day included, so a return later on
// that day than the moment asked is the one taken) over at most 366 days,
// never before the table's first record, to the day on which the Sun
// reaches natalSunArcsec, and casts that moment (UT, zone 0, no summer hour)
// at the latitude and longitude given in arc-seconds. None when no return
// lies in the table within the stretch.
//
// Given:
//   natalSunArcsec  double  the natal Sun's longitude, arc-seconds [0, 1296000)
//   dayNumber       int32   UT day number the walk starts from
//   latitude        int32   arc-seconds, north positive
//   longitude       int32   arc-seconds, east positive
// Returned:
//   the return's crossing (UT day and time), its chart and the Sun's house
//   1..12, or none
std::optional<SolarReturn> CastLastSolarReturn(double natalSunArcsec, int32_t dayNumber,
                                               int32_t latitude, int32_t longitude);

// The Sun's house of that return, 0 when there is none.
int32_t SunHouseInLastSolarReturn(double natalSunArcsec, int32_t dayNumber, int32_t latitude,
                                  int32_t longitude);

}  // namespace kelmora
