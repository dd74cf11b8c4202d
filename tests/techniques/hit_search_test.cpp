// The personar and return searches without a window: the worked passages,
// the end bound and the cap, the start day, the list lines.
#include "techniques/hit_search.h"

#include <gtest/gtest.h>

#include "engine/crossing_search.h"
#include "engine/day_numbers.h"
#include "tables/tables.h"

namespace kelmora {
namespace {

int32_t RecordOf(int32_t year, int32_t month, int32_t day) {
  return DayNumberOfDate(year, month, day) - kRecordDayOffset;
}

QString Line(const std::vector<Hit>& hits, size_t i) { return HitLine(hits.at(i), true); }

TEST(HitSearchTest, SunPassagesOfTheWorkedDays) {
  struct Case {
    int32_t record;
    double target;
    const char* line;
  };
  const int32_t wrapDay = RecordOf(1900, 3, 21);
  ASSERT_EQ(ephemerisTable[wrapDay].longitudes[1], 1295754);
  const Case cases[] = {
      {RecordOf(2000, 1, 1), 1009000, "2000.01.01. 09:51:18 GMT"},
      {wrapDay, 0, "1900.03.21. 01:39:10 GMT"},
      {wrapDay, 1296000 - 100, "1900.03.21. 00:58:51 GMT"},
      {wrapDay, 2000, "1900.03.21. 15:05:26 GMT"},
  };
  for (const Case& c : cases) {
    const std::vector<Hit> hits = FindSunPassages(c.target, c.record);
    ASSERT_EQ(hits.size(), 13u) << c.line;
    EXPECT_EQ(Line(hits, 0), QString::fromUtf8(c.line));
  }
}

TEST(HitSearchTest, SearchesStopAtTheEndBound) {
  // The last day examined is record 65001 (2077-12-18) unless the start lies later.
  const double sunLate = ephemerisTable[65001].longitudes[1];
  std::vector<Hit> hits = FindSunPassages(sunLate, 62000);
  ASSERT_FALSE(hits.empty());
  EXPECT_LT(hits.size(), 13u);
  EXPECT_EQ(Line(hits, hits.size() - 1), QStringLiteral("2077.12.18. 00:00:00 GMT"));
  EXPECT_TRUE(FindSunPassages(ephemerisTable[65002].longitudes[1], 64900).empty());
  // A start past the bound examines that day alone.
  EXPECT_EQ(FindSunPassages(ephemerisTable[65200].longitudes[1], 65200).size(), 1u);
  EXPECT_TRUE(FindSunPassages(ephemerisTable[65201].longitudes[1], 65200).empty());
  // A target of a full circle or more is never reached.
  EXPECT_TRUE(FindSunPassages(1296000, 1).empty());
}

TEST(HitSearchTest, MoonReturnsStopAtAThousand) {
  const std::vector<Hit> hits = FindReturns(kMoon, 500000, 1);
  ASSERT_EQ(hits.size(), 1000u);
  EXPECT_EQ(hits.front().ut.year, 1900);
  EXPECT_EQ(hits.back().ut.year, 1974);
}

TEST(HitSearchTest, StartIsTheDayBeforeTheRadixDate) {
  struct Case {
    ClockTime radix;
    ClockTime start;
  };
  const Case cases[] = {
      {{1995, 6, 15, 14, 30, 0}, {1995, 6, 14}}, {{2000, 3, 1, 0, 0, 0}, {2000, 2, 29}},
      {{1990, 4, 31, 0, 0, 0}, {1990, 4, 30}},  // a day past the month's end
      {{1900, 1, 1, 12, 0, 0}, {1900, 1, 1}},   // no day before the table
      {{1899, 5, 1, 12, 0, 0}, {1900, 4, 30}},  // the year is clamped
  };
  for (const Case& c : cases) {
    ClockTime radix = c.radix;
    ClockTime start;
    DateOfDayNumber(SearchStartRecord(radix) + kRecordDayOffset, start.year, start.month,
                    start.day);
    EXPECT_EQ(start, c.start) << c.radix.year << "-" << c.radix.month << "-" << c.radix.day;
  }
}

TEST(HitSearchTest, PersonarTargetsAngleOfTheChartOnScreenBodiesOfTheRadix) {
  HouseCusps cusps{};
  cusps[1] = 100.5;
  cusps[10] = 10.25;
  BodyLongitudes radix{};
  for (int body = 1; body <= 10; ++body) radix[body] = body * 20.0;
  EXPECT_DOUBLE_EQ(PersonarTargetArcsec(1, cusps, radix), 100.5 * 3600);
  EXPECT_DOUBLE_EQ(PersonarTargetArcsec(2, cusps, radix), 10.25 * 3600);
  EXPECT_DOUBLE_EQ(PersonarTargetArcsec(3, cusps, radix), 40.0 * 3600);    // Moon
  EXPECT_DOUBLE_EQ(PersonarTargetArcsec(11, cusps, radix), 200.0 * 3600);  // Pluto
}

TEST(HitSearchTest, ListLines) {
  EXPECT_EQ(HitLine({{1987, 3, 9, 4, 5, 6}, 'D'}, true),
            QStringLiteral("1987.03.09. 04:05:06 GMT"));
  EXPECT_EQ(HitLine({{2003, 11, 21, 23, 10, 59}, 'D'}, true),
            QStringLiteral("2003.11.21. 23:10:59 GMT"));
  EXPECT_EQ(HitLine({{2031, 3, 5, 7, 4, 9}, 'R'}, true),
            QStringLiteral("2031.03.05. 07:04:09 GMT R"));
  EXPECT_EQ(HitLine({{2031, 3, 5, 24, 0, 0}, 'R'}, false),
            QStringLiteral("2031.03.05. 24:00:00 GMT"));
}

TEST(HitSearchTest, FirstReturnOfARadixIsTheRadixMoment) {
  ChartState chart;
  chart.radixTime = {2000, 1, 1, 12, 0, 0};
  chart.chartPlaceName = "Budapest";
  const ScratchChart radix = RecastRadix(chart);
  ClockTime radixTime = chart.radixTime;
  const int32_t start = SearchStartRecord(radixTime);
  for (int body : {kSun, kMoon, kMercury}) {
    const std::vector<Hit> hits =
        FindReturns(body, radix.chart.planetLongitudes[body] * 3600, start);
    ASSERT_FALSE(hits.empty()) << body;
    EXPECT_EQ(Line(hits, 0), QStringLiteral("2000.01.01. 11:00:00 GMT")) << body;
  }
}

}  // namespace
}  // namespace kelmora
