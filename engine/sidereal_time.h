#pragma once
// The local sidereal time of a chart (the RAMC in time units: 1 hour = 15
// degrees) and the UT day and day fraction of its moment.

#include <cstdint>

namespace kelmora {

// From the zone clock time, the zone (hours east), the daylight-saving hour,
// the longitude (arc-seconds east) and the day number of the civil date.
// When the UT hour falls before midnight, dayNumber is moved back one day in
// place, so it names the UT date on return; a caller that runs the step again
// for the same chart sets it from the civil date first.
//
// Given:
//   hour, minute, second  int32  civil clock time of the zone, summer hour included
//   zone                  int32  hours east of Greenwich
//   daylightSaving        int32  0 or 1 hour
//   longitude             int32  arc-seconds, east positive
//   dayNumber             int32  day number of the civil date (in and out)
// Returned:
//   siderealHour          int32  local sidereal time: hours 0..23
//   siderealMinute        int32  minutes 0..59
//   siderealSecond        double seconds [0, 60), with the fraction of the
//                                sidereal gain of the UT time
//   dayNumber             int32  the UT date's day number
//   dayFraction           double UT time of day / 86400, [0, 1) (a UT hour of
//                                24 or more stays on the civil date and gives
//                                1 or more)
void ComputeSiderealTime(int32_t hour, int32_t minute, int32_t second, int32_t zone,
                         int32_t daylightSaving, int32_t& siderealHour, int32_t& siderealMinute,
                         double& siderealSecond, int32_t longitude, int32_t& dayNumber,
                         double& dayFraction);

// The mundane variant: dayNumber stays the civil day; the UT day goes to
// utDayNumber. Given and returned as above, but:
//   dayNumber             int32  day number of the civil date (in only)
//   utDayNumber           int32  the UT date's day number (out)
void MhpComputeSiderealTime(int32_t hour, int32_t minute, int32_t second, int32_t zone,
                            int32_t daylightSaving, int32_t& siderealHour, int32_t& siderealMinute,
                            double& siderealSecond, int32_t longitude, int32_t dayNumber,
                            int32_t& utDayNumber, double& dayFraction);

}  // namespace kelmora
