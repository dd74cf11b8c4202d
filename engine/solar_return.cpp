/*
 * Finds the last day on which the Sun reaches a natal longitude, by a backward crossing search,
 * and casts that moment on the fresh ChartState inside the result. Sidereal time, house cusps,
 * planet positions and planet houses are computed in that order, each reading what the one before
 * wrote. SunHouseInLastSolarReturn keeps only the Sun's house and gives 0 when no crossing is
 * found.
 */
#include "engine/solar_return.h"

#include "engine/house_cusps.h"
#include "engine/planet_houses.h"
#include "engine/planet_positions.h"
#include "engine/sidereal_time.h"

namespace kelmora {

std::optional<SolarReturn> CastLastSolarReturn(double natalSunArcsec, int32_t dayNumber,
                                               int32_t latitude, int32_t longitude) {
  const std::optional<Crossing> crossing = FindCrossingBackward(
      kSun, natalSunArcsec, dayNumber - kRecordDayOffset, kSolarReturnSearchDays);
  if (!crossing) return std::nullopt;

  SolarReturn result;
  result.crossing = *crossing;
  ChartState& chart = result.chart;
  chart.chartLatitude = latitude;
  chart.chartLongitude = longitude;
  // Set before the sidereal step, which reads it as the civil day; with zone 0 and no summer hour
  // the UT hour is never negative, so it is not moved.
  chart.chartDayNumber = crossing->dayNumber;
  // The moment is UT already, so the day number stays the crossing's day.
  ComputeSiderealTime(crossing->hour, crossing->minute, crossing->second, 0, 0, chart.siderealHour,
                      chart.siderealMinute, chart.siderealSecond, longitude, chart.chartDayNumber,
                      chart.chartDayFraction);
  ComputeHouseCusps(chart.siderealHour, chart.siderealMinute, chart.siderealSecond, latitude,
                    chart.houseCusps);
  // Reads the day number and day fraction that the sidereal step has just written.
  ComputePlanetPositions(chart, chart.chartDayNumber, chart.chartDayFraction,
                         chart.planetLongitudes, chart.planetMotion);
  // Needs both the longitudes and the cusps, so it must come after the two steps above.
  AssignPlanetHouses(chart, chart.planetLongitudes, chart.houseCusps, chart.planetHouses);
  result.sunHouse = chart.planetHouses[kSun];
  return result;
}

int32_t SunHouseInLastSolarReturn(double natalSunArcsec, int32_t dayNumber, int32_t latitude,
                                  int32_t longitude) {
  const std::optional<SolarReturn> found =
      CastLastSolarReturn(natalSunArcsec, dayNumber, latitude, longitude);
  return found ? found->sunHouse : 0;
}

}  // namespace kelmora
