/*
 * Turns birth data into a zone-time moment and a natal Sun, and builds birth data back from a
 * chart's radix values. NatalSunArcsec works through BirthInZoneTime, then runs the sidereal and
 * planet steps on a scratch ChartState that is thrown away, so the chart in memory is not touched.
 */
#include "chartdata/birth_data.h"

#include "engine/crossing_search.h"
#include "engine/day_numbers.h"
#include "engine/planet_positions.h"
#include "engine/sidereal_time.h"

namespace kelmora {

ZoneMoment BirthInZoneTime(const BirthData& birth) {
  return ToZoneTime(TimeStandardOfIndex(birth.timeStandard), DayNumberOfMoment(birth.time),
                    birth.time.hour, birth.time.minute, birth.time.second, birth.LongitudeArcsec(),
                    birth.zone);
}

double NatalSunArcsec(const BirthData& birth) {
  const ZoneMoment moment = BirthInZoneTime(birth);
  ChartState scratch;
  // A local copy of the day is handed to the sidereal step and then to the planet step, so
  // whatever the first leaves in it reaches the second.
  int32_t dayNumber = moment.dayNumber;
  ComputeSiderealTime(moment.hour, moment.minute, moment.second, birth.zone, birth.summerTime,
                      scratch.siderealHour, scratch.siderealMinute, scratch.siderealSecond,
                      birth.LongitudeArcsec(), dayNumber, scratch.chartDayFraction);
  ComputePlanetPositions(scratch, dayNumber, scratch.chartDayFraction, scratch.planetLongitudes,
                         scratch.planetMotion);
  return TargetArcsecOf(scratch.planetLongitudes[kSun]);
}

BirthData BirthDataOfChart(const ChartState& chart, const QString& name) {
  BirthData birth;
  birth.name = name;
  birth.place = QString::fromStdString(chart.radixPlaceName);
  birth.time = chart.radixTime;
  birth.timeStandard = kZoneTime;
  birth.zone = chart.radixTimeZone;
  birth.summerTime = chart.radixDaylightSaving;
  // Division truncates toward zero. For example, 68640 gives 19° and (68640 − 68400) / 60 = 4′,
  // any leftover seconds are dropped, and −68640 gives −19° and −4′, which LongitudeArcsec adds
  // back to −68640.
  birth.longitudeDegrees = chart.radixLongitude / 3600;
  birth.longitudeMinutes = (chart.radixLongitude - birth.longitudeDegrees * 3600) / 60;
  birth.latitudeDegrees = chart.radixLatitude / 3600;
  birth.latitudeMinutes = (chart.radixLatitude - birth.latitudeDegrees * 3600) / 60;
  return birth;
}

}  // namespace kelmora
