/*
 * Checks the day-number helpers. DayNumberOfDate clamps its year, month and day arguments in place
 * and counts days past a month's end into the days that follow. RollHourAcrossMidnight moves an
 * hour by at most one day either way. EphemerisRecordOfDay holds any day number to the table's
 * record range. Each date case also goes through the Mhp routine, which must give the same day
 * number.
 */
#include "engine/day_numbers.h"

#include <gtest/gtest.h>

#include "tables/calendar.h"

namespace kelmora {
namespace {

// One date case: the date passed in, what the by-reference arguments hold after the call, and the
// expected day number.
struct DateCase {
  int32_t year, month, day;                       // as given
  int32_t clampedYear, clampedMonth, clampedDay;  // the variables afterwards
  int32_t expected;                               // day number
};

// From the cases, the year is held to 1900..2078, the month to 1..12 and the day to 1..32, each on
// its own. So 1899-12-31 becomes 1900-12-31 rather than 1900-01-01, and 1987-13-40 becomes
// 1987-12-32, which counts on to the day number of 1988-01-01.
TEST(DayNumberOfDate, ClampsInPlaceAndCountsPastTheMonthEnd) {
  const DateCase cases[] = {
      {1900, 1, 1, 1900, 1, 1, 2415020},
      {2000, 1, 1, 2000, 1, 1, 2451544},
      // day 32 and days past the end of the month count on
      {1900, 1, 32, 1900, 1, 32, GregorianDayNumber(1900, 2, 1)},
      {1999, 12, 32, 1999, 12, 32, GregorianDayNumber(2000, 1, 1)},
      {2078, 12, 32, 2078, 12, 32, 2480399},
      {1900, 2, 29, 1900, 2, 29, GregorianDayNumber(1900, 3, 1)},
      {1900, 2, 31, 1900, 2, 31, GregorianDayNumber(1900, 3, 3)},
      {1900, 2, 32, 1900, 2, 32, GregorianDayNumber(1900, 3, 4)},
      {2000, 2, 29, 2000, 2, 29, GregorianDayNumber(2000, 2, 29)},
      {2000, 2, 30, 2000, 2, 30, GregorianDayNumber(2000, 3, 1)},
      {2000, 2, 31, 2000, 2, 31, GregorianDayNumber(2000, 3, 2)},
      {2004, 4, 31, 2004, 4, 31, GregorianDayNumber(2004, 5, 1)},
      // clamping
      {1899, 12, 31, 1900, 12, 31, GregorianDayNumber(1900, 12, 31)},
      {2079, 3, 15, 2078, 3, 15, GregorianDayNumber(2078, 3, 15)},
      {2100, 1, 1, 2078, 1, 1, GregorianDayNumber(2078, 1, 1)},
      {1987, 0, 0, 1987, 1, 1, GregorianDayNumber(1987, 1, 1)},
      {1987, 13, 40, 1987, 12, 32, GregorianDayNumber(1988, 1, 1)},
      {-5, -5, -5, 1900, 1, 1, 2415020},
      {INT32_MAX, INT32_MAX, INT32_MAX, 2078, 12, 32, 2480399},
  };
  for (const DateCase& c : cases) {
    // Copies are needed because DayNumberOfDate takes the fields by reference and rewrites them.
    int32_t year = c.year, month = c.month, day = c.day;
    EXPECT_EQ(c.expected, DayNumberOfDate(year, month, day))
        << c.year << "-" << c.month << "-" << c.day;
    EXPECT_EQ(c.clampedYear, year);
    EXPECT_EQ(c.clampedMonth, month);
    EXPECT_EQ(c.clampedDay, day);
    // Fresh copies are made because the first call has already clamped year, month and day. Only
    // the Mhp day number is checked, not its clamping.
    int32_t y2 = c.year, m2 = c.month, d2 = c.day;
    EXPECT_EQ(c.expected, MhpDayNumberOfDate(y2, m2, d2));
  }
}

// Each call rolls only once. 35 becomes 11 with the day one later, but 48 stays 24 and -25 stays
// -1 with a single day's shift, so the hour can remain outside 0..23.
TEST(RollHourAcrossMidnight, RollsOneDayEitherWay) {
  const struct {
    int32_t hour, expectedHour, dayShift;
  } cases[] = {{0, 0, 0},    {23, 23, 0},  {24, 0, 1},  {35, 11, 1},
               {-1, 23, -1}, {-24, 0, -1}, {48, 24, 1}, {-25, -1, -1}};
  for (const auto& c : cases) {
    int32_t hour = c.hour;
    // The start day is arbitrary; only the shift from it is checked.
    int32_t day = 2451545;
    RollHourAcrossMidnight(hour, day);
    EXPECT_EQ(c.expectedHour, hour) << c.hour;
    EXPECT_EQ(2451545 + c.dayShift, day) << c.hour;
  }
}

// Inside the table the record is the day number minus 2415019: 2451544 gives 36525. Days below or
// above clamp to records 1 and 65536.
TEST(EphemerisRecordOfDay, IsHeldToTheTable) {
  EXPECT_EQ(1, EphemerisRecordOfDay(2415020));
  EXPECT_EQ(65536, EphemerisRecordOfDay(2480555));
  EXPECT_EQ(1, EphemerisRecordOfDay(2415019));
  EXPECT_EQ(1, EphemerisRecordOfDay(INT32_MIN));
  EXPECT_EQ(65536, EphemerisRecordOfDay(2480556));
  EXPECT_EQ(65536, EphemerisRecordOfDay(INT32_MAX));
  EXPECT_EQ(36525, EphemerisRecordOfDay(2451544));
}

}  // namespace
}  // namespace kelmora
