#include "engine/sidereal_time.h"

#include "engine/day_numbers.h"
#include "engine/numeric.h"
#include "tables/tables.h"

namespace kelmora {

namespace {

// Seconds of sidereal time gained per second of UT: 236.555 s a day.
constexpr long double kSiderealRateExcess = 0.0027379050925925926L;
constexpr int32_t kSecondsPerDay = 86400;

// Both variants: the UT day is written to utDayNumber (which the main variant
// makes its own day-number argument).
void SiderealTime(int32_t hour, int32_t minute, int32_t second, int32_t zone,
                  int32_t daylightSaving, int32_t& siderealHour, int32_t& siderealMinute,
                  double& siderealSecond, int32_t longitude, int32_t civilDayNumber,
                  int32_t& utDayNumber, double& dayFraction) {
  // A UT hour of 24 or more (a zone west of Greenwich late in the day) stays
  // on the civil date: the sidereal time comes out the same within a second.
  // The sums run in 64 bits: a chart file may hold any int32 in the clock
  // time, the zone, the summer hour and the longitude.
  int64_t utHour = static_cast<int64_t>(hour) - zone - daylightSaving;
  int32_t utDay = civilDayNumber;
  if (utHour < 0) {
    utHour += 24;
    utDay = civilDayNumber - 1;
  }
  utDayNumber = utDay;

  // The longitude in time: 4 seconds of time per arc-minute; what is left of
  // a second is dropped.
  const int64_t q = static_cast<int64_t>(longitude) * 4;
  const int64_t longitudeMinutes = Div<int64_t>(q, 3600);
  const int64_t longitudeSeconds = Div<int64_t>(Mod<int64_t>(q, 3600), 60);

  // A UT day before the first record (the first hours of 1 January 1900 in a
  // zone east of Greenwich) reads the first record.
  const EphemerisDay& record = ephemerisTable[EphemerisRecordOfDay(utDay)];

  const int64_t u = utHour * 3600 + static_cast<int64_t>(minute) * 60 + second;
  dayFraction = static_cast<double>(static_cast<long double>(u) / kSecondsPerDay);

  const long double correction = u * kSiderealRateExcess;
  const int64_t wholeSeconds = Trunc(correction);
  const double fraction = static_cast<double>(correction - Int(correction));

  int64_t total =
      (utHour + record.gstHour) * 3600 +
      (static_cast<int64_t>(minute) + record.gstMinute + longitudeMinutes) * 60 +
      (static_cast<int64_t>(second) + record.gstSecond + longitudeSeconds + wholeSeconds);
  // West of Greenwich the longitude can outweigh a small sidereal time at 0h
  // and a small UT time: bring the total into the day before splitting it.
  total = Mod<int64_t>(total, kSecondsPerDay);
  if (total < 0) total += kSecondsPerDay;

  siderealHour = static_cast<int32_t>(Div<int64_t>(total, 3600));
  siderealMinute = static_cast<int32_t>(Div<int64_t>(Mod<int64_t>(total, 3600), 60));
  siderealSecond =
      static_cast<double>(static_cast<long double>(Mod<int64_t>(total, 60)) + fraction);
}

}  // namespace

void ComputeSiderealTime(int32_t hour, int32_t minute, int32_t second, int32_t zone,
                         int32_t daylightSaving, int32_t& siderealHour, int32_t& siderealMinute,
                         double& siderealSecond, int32_t longitude, int32_t& dayNumber,
                         double& dayFraction) {
  SiderealTime(hour, minute, second, zone, daylightSaving, siderealHour, siderealMinute,
               siderealSecond, longitude, dayNumber, dayNumber, dayFraction);
}

void MhpComputeSiderealTime(int32_t hour, int32_t minute, int32_t second, int32_t zone,
                            int32_t daylightSaving, int32_t& siderealHour, int32_t& siderealMinute,
                            double& siderealSecond, int32_t longitude, int32_t dayNumber,
                            int32_t& utDayNumber, double& dayFraction) {
  SiderealTime(hour, minute, second, zone, daylightSaving, siderealHour, siderealMinute,
               siderealSecond, longitude, dayNumber, utDayNumber, dayFraction);
}

}  // namespace kelmora
