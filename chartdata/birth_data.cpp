#include "birth_data.h"

#include "day_numbers.h"
#include "planet_positions.h"
#include "sidereal_time.h"

namespace kelmora {

namespace {
constexpr int32_t kSecondsOfDay = 86400;
}

ZoneMoment BirthInZoneTime(const BirthData& birth) {
  int32_t year = birth.year;
  int32_t month = birth.month;
  int32_t day = birth.day;
  ZoneMoment moment{DayNumberOfDate(year, month, day), birth.hour, birth.minute, birth.second};
  if (birth.timeStandard == kLocalMeanTime) {
    // Four seconds of time per arc-minute of longitude, east positive.
    const int32_t longitude = birth.LongitudeArcsec();
    const int32_t offset = 240 * (longitude / 3600) + 4 * ((longitude % 3600) / 60);
    int32_t t = birth.hour * 3600 + birth.minute * 60 + birth.second - offset + birth.zone * 3600;
    if (t < 0) {
      t += kSecondsOfDay;
      --moment.dayNumber;
    }
    if (t >= kSecondsOfDay) {
      t -= kSecondsOfDay;
      ++moment.dayNumber;
    }
    moment.second = t % 60;
    moment.hour = t / 3600;
    moment.minute = (t - moment.hour * 3600 - moment.second) / 60;
  } else if (birth.timeStandard == kGreenwichTime) {
    moment.hour = birth.hour + birth.zone;
    if (moment.hour > 23) {
      moment.hour -= 24;
      ++moment.dayNumber;
    }
    if (moment.hour < 0) {
      moment.hour += 24;
      --moment.dayNumber;
    }
  }
  return moment;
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
  birth.year = chart.radixTime.year;
  birth.month = chart.radixTime.month;
  birth.day = chart.radixTime.day;
  birth.hour = chart.radixTime.hour;
  birth.minute = chart.radixTime.minute;
  birth.second = chart.radixTime.second;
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
