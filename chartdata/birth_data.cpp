#include "chartdata/birth_data.h"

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
  int32_t dayNumber = moment.dayNumber;
  ComputeSiderealTime(moment.hour, moment.minute, moment.second, birth.zone, birth.summerTime,
                      scratch.siderealHour, scratch.siderealMinute, scratch.siderealSecond,
                      birth.LongitudeArcsec(), dayNumber, scratch.chartDayFraction);
  ComputePlanetPositions(scratch, dayNumber, scratch.chartDayFraction, scratch.planetLongitudes,
                         scratch.planetMotion);
  return scratch.planetLongitudes[kSun] * 3600;
}

BirthData BirthDataOfChart(const ChartState& chart, const QString& name) {
  BirthData birth;
  birth.name = name;
  birth.place = QString::fromStdString(chart.chartPlaceName);
  birth.time = chart.radixTime;
  birth.timeStandard = kZoneTime;
  birth.zone = chart.chartTimeZone;
  birth.summerTime = chart.chartDaylightSaving;
  birth.longitudeDegrees = chart.chartLongitude / 3600;
  birth.longitudeMinutes = (chart.chartLongitude - birth.longitudeDegrees * 3600) / 60;
  birth.latitudeDegrees = chart.chartLatitude / 3600;
  birth.latitudeMinutes = (chart.chartLatitude - birth.latitudeDegrees * 3600) / 60;
  return birth;
}

}  // namespace kelmora
