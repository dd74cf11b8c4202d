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
void ComputeSiderealTime(int32_t hour, int32_t minute, int32_t second, int32_t zone,
                         int32_t daylightSaving, int32_t& siderealHour, int32_t& siderealMinute,
                         double& siderealSecond, int32_t longitude, int32_t& dayNumber,
                         double& dayFraction);

// The mundane variant: dayNumber stays the civil day; the UT day goes to
// utDayNumber.
void MhpComputeSiderealTime(int32_t hour, int32_t minute, int32_t second, int32_t zone,
                            int32_t daylightSaving, int32_t& siderealHour, int32_t& siderealMinute,
                            double& siderealSecond, int32_t longitude, int32_t dayNumber,
                            int32_t& utDayNumber, double& dayFraction);

}  // namespace kelmora
