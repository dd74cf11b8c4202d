#include "engine/daylight_saving.h"

#include <gtest/gtest.h>

#include "tables/calendar.h"

namespace kelmora {
namespace {

struct SummerTimeCase {
  int year, month, day, hour, minute, second;
  int32_t expected;
};

TEST(IsDaylightSavingTime, BoundariesOfThePeriods) {
  const SummerTimeCase cases[] = {
      // regular start and end
      {1984, 3, 25, 2, 0, 0, 1},
      {1984, 3, 25, 1, 59, 59, 0},
      {1984, 9, 30, 2, 59, 59, 1},
      {1984, 9, 30, 3, 0, 0, 0},
      {1996, 10, 27, 2, 59, 59, 1},
      {1996, 10, 27, 3, 0, 0, 0},
      {1996, 9, 29, 0, 0, 0, 1},
      {1996, 9, 29, 23, 59, 59, 1},
      // an end hour of 0: the end day is wholly outside, the day before inside
      {1916, 10, 1, 0, 0, 0, 0},
      {1916, 9, 30, 23, 59, 59, 1},
      {1945, 11, 1, 0, 0, 0, 0},
      {1945, 10, 31, 23, 59, 59, 1},
      {1946, 10, 6, 12, 0, 0, 0},
      {1946, 10, 5, 0, 0, 0, 1},
      {1980, 9, 28, 0, 0, 1, 0},
      {1980, 9, 27, 23, 0, 0, 1},
      // a start hour of 23
      {1916, 4, 30, 22, 59, 59, 0},
      {1916, 4, 30, 23, 0, 0, 1},
      {1941, 4, 7, 23, 59, 59, 1},
      {1941, 4, 7, 22, 0, 0, 0},
      {1945, 5, 1, 23, 0, 0, 1},
      {1945, 5, 1, 0, 0, 0, 0},
      // a start hour of 0: the whole start day
      {1954, 5, 23, 0, 0, 0, 1},
      {1980, 4, 6, 0, 0, 0, 1},
      {1981, 3, 29, 0, 0, 0, 1},
      {1982, 3, 28, 0, 0, 0, 1},
      {1983, 3, 27, 0, 0, 0, 1},
      // the period across a year end
      {1942, 1, 1, 0, 0, 0, 1},
      {1942, 1, 1, 23, 59, 59, 1},
      // years without summer time, and before the first period
      {1930, 7, 1, 12, 0, 0, 0},
      {1965, 7, 1, 12, 0, 0, 0},
      {1916, 4, 29, 23, 30, 0, 0},
      {1900, 1, 1, 0, 0, 0, 0},
      // the last period, which ends with the ephemeris
      {2079, 6, 6, 22, 59, 59, 1},
      {2079, 6, 6, 23, 0, 0, 0},
      {2079, 6, 7, 12, 0, 0, 0},
      // a Saturday end
      {1954, 10, 2, 1, 59, 59, 1},
      {1954, 10, 2, 2, 0, 0, 0},
  };
  for (const SummerTimeCase& c : cases) {
    const int32_t day = GregorianDayNumber(c.year, c.month, c.day);
    EXPECT_EQ(c.expected, IsDaylightSavingTime(day, c.hour, c.minute, c.second))
        << c.year << "-" << c.month << "-" << c.day << " " << c.hour << ":" << c.minute << ":"
        << c.second;
  }
}

TEST(IsDaylightSavingTime, RecentYearsAndTheMundaneTwin) {
  const SummerTimeCase cases[] = {
      {2000, 3, 26, 1, 59, 59, 0},
      {2000, 3, 26, 2, 0, 0, 1},
      {2000, 10, 29, 2, 59, 59, 1},
      {2000, 10, 29, 3, 0, 0, 0},
      {2000, 7, 1, 12, 0, 0, 1},
      {2000, 1, 15, 12, 0, 0, 0},
      {1942, 1, 15, 12, 0, 0, 1},
      {1920, 6, 1, 12, 0, 0, 0},
      {1900, 6, 1, 12, 0, 0, 0},
      {1983, 3, 27, 0, 0, 0, 1},
      {1983, 9, 25, 0, 59, 59, 1},
      {1983, 9, 25, 1, 0, 0, 0},
      // clock values outside the day are not carried into the next day
      {1980, 4, 5, 24, 0, 0, 0},
  };
  for (const SummerTimeCase& c : cases) {
    const int32_t day = GregorianDayNumber(c.year, c.month, c.day);
    EXPECT_EQ(c.expected, IsDaylightSavingTime(day, c.hour, c.minute, c.second))
        << c.year << "-" << c.month << "-" << c.day << " " << c.hour << ":" << c.minute;
    EXPECT_EQ(c.expected, MhpIsDaylightSavingTime(day, c.hour, c.minute, c.second));
  }
}

TEST(IsDaylightSavingTime, AnyDayNumberIsAccepted) {
  EXPECT_EQ(0, IsDaylightSavingTime(0, 0, 0, 0));
  EXPECT_EQ(0, IsDaylightSavingTime(INT32_MAX, 0, 0, 0));
  EXPECT_EQ(0, IsDaylightSavingTime(INT32_MIN, 0, 0, 0));
}

}  // namespace
}  // namespace kelmora
