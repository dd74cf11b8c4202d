#include "engine/clock_steps.h"

#include <gtest/gtest.h>

#include "engine/day_numbers.h"
#include "tables/calendar.h"

namespace kelmora {
namespace {

using S = ClockStep;

struct StepCase {
  ClockTime before;
  ClockStep step;
  ClockTime after;  // equal to `before` when the step is refused
  bool stepped;
};

TEST(StepClockTime, CalendarCarriesAndBounds) {
  const StepCase cases[] = {
      // Year and month: the field first, then the date normalised.
      {{2000, 2, 29, 10, 0, 0}, S::kYearUp, {2001, 3, 1, 10, 0, 0}, true},
      {{2000, 2, 29, 10, 0, 0}, S::kYearDown, {1999, 3, 1, 10, 0, 0}, true},
      {{2001, 1, 31, 8, 0, 0}, S::kMonthUp, {2001, 3, 3, 8, 0, 0}, true},
      {{1900, 1, 31, 8, 0, 0}, S::kMonthUp, {1900, 3, 3, 8, 0, 0}, true},
      {{2000, 1, 31, 8, 0, 0}, S::kMonthUp, {2000, 3, 2, 8, 0, 0}, true},
      {{2001, 3, 31, 8, 0, 0}, S::kMonthDown, {2001, 3, 3, 8, 0, 0}, true},
      {{2000, 3, 31, 8, 0, 0}, S::kMonthDown, {2000, 3, 2, 8, 0, 0}, true},
      {{2001, 5, 31, 8, 0, 0}, S::kMonthUp, {2001, 7, 1, 8, 0, 0}, true},
      {{2001, 12, 31, 8, 0, 0}, S::kMonthDown, {2001, 12, 1, 8, 0, 0}, true},
      {{2001, 12, 15, 8, 0, 0}, S::kMonthUp, {2002, 1, 15, 8, 0, 0}, true},
      {{2002, 1, 15, 8, 0, 0}, S::kMonthDown, {2001, 12, 15, 8, 0, 0}, true},
      // Day: month and year follow from the day number.
      {{2001, 3, 1, 0, 0, 0}, S::kDayDown, {2001, 2, 28, 0, 0, 0}, true},
      {{1900, 3, 1, 0, 0, 0}, S::kDayDown, {1900, 2, 28, 0, 0, 0}, true},
      {{2000, 3, 1, 0, 0, 0}, S::kDayDown, {2000, 2, 29, 0, 0, 0}, true},
      {{2000, 12, 31, 5, 0, 0}, S::kDayUp, {2001, 1, 1, 5, 0, 0}, true},
      // Hours, minutes and seconds with their carries.
      {{2000, 12, 31, 23, 30, 0}, S::kHourUp, {2001, 1, 1, 0, 30, 0}, true},
      {{1900, 1, 2, 0, 30, 0}, S::kHourDown, {1900, 1, 1, 23, 30, 0}, true},
      {{2001, 6, 1, 12, 55, 0}, S::kTenMinutesUp, {2001, 6, 1, 13, 5, 0}, true},
      {{2001, 6, 1, 23, 55, 0}, S::kTenMinutesUp, {2001, 6, 2, 0, 5, 0}, true},
      {{2001, 6, 2, 0, 5, 0}, S::kTenMinutesDown, {2001, 6, 1, 23, 55, 0}, true},
      {{2001, 6, 2, 0, 0, 0}, S::kMinuteDown, {2001, 6, 1, 23, 59, 0}, true},
      {{2000, 2, 29, 23, 59, 0}, S::kMinuteUp, {2000, 3, 1, 0, 0, 0}, true},
      {{2001, 6, 1, 23, 59, 59}, S::kSecondUp, {2001, 6, 2, 0, 0, 0}, true},
      {{2001, 6, 1, 23, 59, 55}, S::kTenSecondsUp, {2001, 6, 2, 0, 0, 5}, true},
      {{2001, 6, 2, 0, 0, 0}, S::kSecondDown, {2001, 6, 1, 23, 59, 59}, true},
      {{2001, 3, 1, 0, 0, 3}, S::kTenSecondsDown, {2001, 2, 28, 23, 59, 53}, true},
      // A date its month does not have is normalised by any step.
      {{2001, 4, 31, 10, 0, 0}, S::kMinuteUp, {2001, 5, 1, 10, 1, 0}, true},
      // A date past the tables is clamped first by the steps that take the
      // day number before they step.
      {{2079, 1, 1, 0, 0, 0}, S::kDayUp, {2078, 1, 2, 0, 0, 0}, true},
      {{2079, 1, 1, 12, 30, 0}, S::kHourUp, {2078, 1, 1, 13, 30, 0}, true},
      // The bounds: a result outside 1900-01-01 00:00:00 .. 2078-12-31
      // 23:59:59 leaves the time as it was.
      {{2078, 5, 10, 9, 0, 0}, S::kYearUp, {2078, 5, 10, 9, 0, 0}, false},
      {{1900, 5, 10, 9, 0, 0}, S::kYearDown, {1900, 5, 10, 9, 0, 0}, false},
      {{2078, 12, 15, 9, 0, 0}, S::kMonthUp, {2078, 12, 15, 9, 0, 0}, false},
      {{1900, 1, 15, 9, 0, 0}, S::kMonthDown, {1900, 1, 15, 9, 0, 0}, false},
      {{2078, 12, 31, 9, 0, 0}, S::kDayUp, {2078, 12, 31, 9, 0, 0}, false},
      {{1900, 1, 1, 9, 0, 0}, S::kDayDown, {1900, 1, 1, 9, 0, 0}, false},
      {{2078, 12, 31, 23, 59, 59}, S::kSecondUp, {2078, 12, 31, 23, 59, 59}, false},
      {{2078, 12, 31, 23, 59, 55}, S::kTenSecondsUp, {2078, 12, 31, 23, 59, 55}, false},
      {{1900, 1, 1, 0, 0, 0}, S::kSecondDown, {1900, 1, 1, 0, 0, 0}, false},
      {{1900, 1, 1, 0, 30, 0}, S::kHourDown, {1900, 1, 1, 0, 30, 0}, false},
      {{2078, 11, 30, 9, 0, 0}, S::kMonthUp, {2078, 12, 30, 9, 0, 0}, true},
      {{2078, 12, 31, 23, 59, 58}, S::kSecondUp, {2078, 12, 31, 23, 59, 59}, true},
      {{1900, 1, 1, 0, 0, 1}, S::kSecondDown, {1900, 1, 1, 0, 0, 0}, true},
      {{1900, 2, 1, 9, 0, 0}, S::kMonthDown, {1900, 1, 1, 9, 0, 0}, true},
  };
  for (const StepCase& c : cases) {
    ClockTime time = c.before;
    int32_t dayNumber = -1;
    const bool stepped = StepClockTime(time, dayNumber, c.step);
    const auto label = ::testing::Message()
                       << c.before.year << "-" << c.before.month << "-" << c.before.day << " "
                       << c.before.hour << ":" << c.before.minute << ":" << c.before.second
                       << " step " << static_cast<int>(c.step);
    EXPECT_EQ(c.stepped, stepped) << label;
    EXPECT_EQ(c.after, time) << label << " gives " << time.year << "-" << time.month << "-"
                             << time.day << " " << time.hour << ":" << time.minute << ":"
                             << time.second;
    // The day number is always that of the date the time now holds.
    ClockTime date = time;
    EXPECT_EQ(DayNumberOfDate(date.year, date.month, date.day), dayNumber) << label;
  }
}

TEST(StepClockTime, OutOfRangeFieldsAreCorrectedOnceByTheirOwnStepOnly) {
  struct Case {
    ClockStep step;
    ClockTime after;
  };
  // A second of 75, as a chart file may hold it.
  const ClockTime start{2001, 6, 1, 10, 20, 75};
  const Case cases[] = {
      {S::kSecondUp, {2001, 6, 1, 10, 21, 0}},
      {S::kTenSecondsUp, {2001, 6, 1, 10, 21, 25}},
      {S::kSecondDown, {2001, 6, 1, 10, 20, 74}},
      {S::kTenSecondsDown, {2001, 6, 1, 10, 20, 65}},
      // A step of another field leaves it alone.
      {S::kMinuteUp, {2001, 6, 1, 10, 21, 75}},
      {S::kDayUp, {2001, 6, 2, 10, 20, 75}},
  };
  for (const Case& c : cases) {
    ClockTime time = start;
    int32_t dayNumber = 0;
    EXPECT_TRUE(StepClockTime(time, dayNumber, c.step)) << static_cast<int>(c.step);
    EXPECT_EQ(c.after, time) << static_cast<int>(c.step) << ": " << time.minute << ":"
                             << time.second;
  }
  // A minute of 70 changes only when a carry reaches it.
  ClockTime time{2001, 6, 1, 10, 70, 59};
  int32_t dayNumber = 0;
  EXPECT_TRUE(StepClockTime(time, dayNumber, S::kHourUp));
  EXPECT_EQ((ClockTime{2001, 6, 1, 11, 70, 59}), time);
  EXPECT_TRUE(StepClockTime(time, dayNumber, S::kSecondUp));
  EXPECT_EQ((ClockTime{2001, 6, 1, 12, 0, 0}), time);
}

}  // namespace
}  // namespace kelmora
