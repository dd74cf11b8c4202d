// The return list: consecutive returns of the Sun or the Moon, their line
// texts and the list's ends.
#include "techniques/return_list.h"

#include <gtest/gtest.h>

#include "engine/chart_state.h"
#include "engine/crossing_search.h"
#include "engine/day_numbers.h"
#include "engine/numeric.h"
#include "tables/tables.h"

namespace kelmora {
namespace {

// Takes the start by value, so the in-place clamping that FindReturnRows does to its date never
// reaches the caller's braced date.
std::vector<ReturnRow> Rows(int body, double target, DateNumbers start) {
  return FindReturnRows(body, target, start);
}

TEST(ReturnListTest, FirstSolarRowAtAriesFrom2000) {
  const std::vector<ReturnRow> rows = Rows(kSun, 0, {2000, 6, 1});
  ASSERT_EQ(rows.size(), 10u);
  EXPECT_EQ(ReturnRowText(rows[0]), QStringLiteral("2000.03.20. 07:35:17 GMT"));
  // The same moment from the two records around it.
  int32_t y = 2000, m = 3, d = 20;
  const int32_t record = DayNumberOfDate(y, m, d) - kRecordDayOffset;
  const long double l0 = ephemerisTable[record].longitudes[kSun];
  const long double l1 = ephemerisTable[record + 1].longitudes[kSun];
  ASSERT_GT(l0, l1);
  // Sun's longitude is in arcseconds, and 1296000 is 360°; l1 is unwrapped past 0° Aries and the
  // day fraction is scaled to seconds. Example: l0 = 1295000 and l1 = 2600 give 1000 / 3600 *
  // 86400 = 24000 s, which is 06:40:00.
  const long double s = (1296000 - l0) / (l1 + 1296000 - l0) * 86400;
  // The row's clock time must equal the truncated interpolated second, not the rounded one.
  EXPECT_EQ(rows[0].hour * 3600 + rows[0].minute * 60 + rows[0].second, Trunc(s));
  for (size_t k = 1; k < rows.size(); ++k) {
    EXPECT_EQ(rows[k].year, rows[k - 1].year + 1);
    EXPECT_EQ(rows[k].month, 3);
  }
}

TEST(ReturnListTest, LunarRowsFollowMonthByMonth) {
  const std::vector<ReturnRow> rows = Rows(kMoon, 0, {2000, 6, 1});
  ASSERT_EQ(rows.size(), 10u);
  for (size_t k = 1; k < rows.size(); ++k) {
    int32_t a = rows[k - 1].year, b = rows[k - 1].month, c = rows[k - 1].day;
    int32_t e = rows[k].year, f = rows[k].month, g = rows[k].day;
    // Consecutive lunar returns are 27 or 28 whole days apart.
    const int32_t gap = DayNumberOfDate(e, f, g) - DayNumberOfDate(a, b, c);
    EXPECT_GE(gap, 27);
    EXPECT_LE(gap, 28);
  }
}

TEST(ReturnListTest, TruncatedNeverRounded) {
  // The crossing falls 0.3 s before midnight, so truncation shows 23:59:59 and never rolls over to
  // 24:00:00.
  const std::optional<Crossing> late = CrossingBetween(0, 1000, 'D', 1000 * 86399.7 / 86400);
  ASSERT_TRUE(late);
  ReturnRow row{2001, 7, 5, late->hour, late->minute, late->second};
  EXPECT_EQ(ReturnRowText(row), QStringLiteral("2001.07.05. 23:59:59 GMT"));
  EXPECT_EQ(ReturnRowText({2001, 7, 5, 7, 4, 9}), QStringLiteral("2001.07.05. 07:04:09 GMT"));
}

TEST(ReturnListTest, EndsOfTheList) {
  // Stops before a return in 2067.
  std::vector<ReturnRow> rows = Rows(kSun, 0, {2060, 6, 1});
  ASSERT_EQ(rows.size(), 7u);
  EXPECT_EQ(rows.back().year, 2066);
  // A start in 2067 yields no rows at all, while a start in 2068 yields a full ten.
  EXPECT_TRUE(Rows(kSun, 0, {2067, 6, 1}).empty());
  rows = Rows(kSun, 0, {2068, 6, 1});
  ASSERT_EQ(rows.size(), 10u);
  EXPECT_EQ(rows.front().year, 2068);
  EXPECT_EQ(rows.back().year, 2077);
  // Nothing before the table's first day.
  EXPECT_TRUE(Rows(kSun, 0, {1900, 1, 1}).empty());
  // From the last day a date reaches, the rows up to the table's end.
  rows = Rows(kSun, 0, {2078, 12, 31});
  // Only two solar rows fit before the table ends.
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].year, 2078);
  EXPECT_EQ(rows[1].year, 2079);
  rows = Rows(kMoon, 0, {2078, 12, 31});
  ASSERT_FALSE(rows.empty());
  EXPECT_LT(rows.size(), 10u);
  EXPECT_EQ(rows.back().year, 2079);
  EXPECT_EQ(rows.back().month, 5);
}

TEST(ReturnListTest, StartDateIsClampedInPlace) {
  // The year is clamped to 2078 and the month to 1, and day 40 becomes 32, all written back into
  // start.
  DateNumbers start{2090, 0, 40};
  FindReturnRows(kSun, 0, start);
  EXPECT_EQ(start.year, 2078);
  EXPECT_EQ(start.month, 1);
  EXPECT_EQ(start.day, 32);
}

}  // namespace
}  // namespace kelmora
