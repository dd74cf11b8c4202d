#include "engine/day_numbers.h"

#include "tables/calendar.h"
#include "tables/tables.h"

namespace kelmora {

namespace {
constexpr int32_t kRecordOffset = kFirstEphemerisDay - 1;  // day number of record 0
}

int EphemerisRecordOfDay(int32_t dayNumber) {
  if (dayNumber < kFirstEphemerisDay) return EphemerisTable::low;
  if (dayNumber > kLastEphemerisDay) return EphemerisTable::high;
  return static_cast<int>(dayNumber - kRecordOffset);
}

int32_t DayNumberOfDate(int32_t& year, int32_t& month, int32_t& day) {
  if (year < 1900) year = 1900;
  if (year > 2078) year = 2078;
  if (month < 1) month = 1;
  if (month > 12) month = 12;
  if (day < 1) day = 1;
  if (day > 32) day = 32;
  // The ephemeris holds one record per calendar day without a gap, so the
  // record of the first of the month follows from the calendar alone.
  return GregorianDayNumber(year, month, 1) + day - 1;
}

int32_t DayNumberOfMoment(const ClockTime& moment) {
  ClockTime date = moment;
  return DayNumberOfDate(date.year, date.month, date.day);
}

void RollHourAcrossMidnight(int32_t& hour, int32_t& dayNumber) {
  if (hour > 23) {
    hour -= 24;
    ++dayNumber;
  }
  if (hour < 0) {
    hour += 24;
    --dayNumber;
  }
}

}  // namespace kelmora
