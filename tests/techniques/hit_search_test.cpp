// The personar and return searches without a window: the worked passages,
// the end bound and the cap, the start day, the list lines.
#include "techniques/hit_search.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/crossing_search.h"
#include "engine/day_numbers.h"
#include "engine/recompute.h"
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
  // A start past the bound examines that day and the next, the radix day.
  EXPECT_EQ(FindSunPassages(ephemerisTable[65200].longitudes[1], 65200).size(), 1u);
  EXPECT_EQ(FindSunPassages(ephemerisTable[65201].longitudes[1], 65200).size(), 1u);
  EXPECT_TRUE(FindSunPassages(ephemerisTable[65202].longitudes[1], 65200).empty());
  // A target of a full circle or more is never reached.
  EXPECT_TRUE(FindSunPassages(1296000, 1).empty());
}

// The returns of a radix to its own longitudes and the Sun's passages over
// its points, each from the radix's own cast with the radix as the chart on
// screen: a crossing on a whole second, bodies that arrive on their value
// and stand there or turn back, a radix inside such a stay, a radix at 0h UT
// in the table's last year, and an MC a hair beside the grid of 1/86400".
// `line` is the list line at `index` (anywhere in the list for kAnywhere),
// and no line of the list may be `absent`.
TEST(HitSearchTest, ListsOfTheRadixToTheSecond) {
  constexpr size_t kAnywhere = SIZE_MAX;
  struct Search {
    bool personar;
    int index;  // the returning body, or the personar point
  };
  const auto returns = [](int body) { return Search{false, body}; };
  const auto personar = [](int point) { return Search{true, point}; };
  struct Case {
    ClockTime radix;
    const char* place;
    Search search;
    size_t index;
    const char* line;
    const char* absent;
  };
  const Case cases[] = {
      // 33120 × 86400 / 51840 = 55200 s exactly.
      {{1900, 1, 1, 0, 30, 0},
       "Budapest",
       returns(kMoon),
       kAnywhere,
       "1942.02.11. 15:20:00 GMT",
       ""},
      // Saturn arrives retrograde at 0h of 09-11 and stands, goes back,
      // arrives direct at 0h of 09-19 and stands until 09-21.
      {{1960, 9, 11, 16, 36, 1}, "Kelemér", returns(kSaturn), 0, "1960.09.10. 24:00:00 GMT R", ""},
      {{1960, 9, 11, 16, 36, 1},
       "Kelemér",
       returns(kSaturn),
       1,
       "1960.09.19. 00:00:00 GMT",
       "1960.09.21. 00:00:00 GMT"},
      // The radix stands inside a stay that began days before the start day.
      {{2016, 3, 27, 1, 0, 0}, "Budapest", returns(kSaturn), 0, "2016.03.22. 00:00:00 GMT", ""},
      {{2043, 4, 20, 0, 3, 46}, "Méhtelek", returns(kJupiter), 0, "2043.04.18. 00:00:00 GMT", ""},
      // Reached at 0h of 03-27, standing that day, direct again from 03-28.
      {{1900, 1, 1, 0, 30, 0},
       "Budapest",
       returns(kSaturn),
       kAnywhere,
       "2017.03.27. 00:00:00 GMT",
       "2017.03.28. 00:00:00 GMT"},
      // The start day is past the usual end: the radix day is examined too.
      {{2078, 12, 7, 1, 0, 0}, "Románd", returns(kJupiter), 0, "2078.12.07. 00:00:00 GMT", ""},
      // The radix day before any record: the first day's 0h.
      {{1900, 1, 1, 0, 30, 0}, "Budapest", returns(kMercury), 0, "1900.01.01. 00:00:00 GMT", ""},
      // The MC, 472037.63074074...", lies 4.3e-5 of a grid step short of a
      // point of the grid; the Sun, from 471844" to 475292" that day,
      // reaches it at 01:20:51.99999.
      {{1975, 5, 28, 16, 5, 58},
       "Nagycserkesz",
       personar(2),
       kAnywhere,
       "1983.08.04. 01:20:51 GMT",
       "1983.08.04. 01:20:52 GMT"},
  };
  for (const Case& c : cases) {
    ChartState chart;
    chart.chartTime = chart.radixTime = c.radix;
    chart.chartPlaceName = c.place;
    ShownChart shown;
    RecomputeChart(chart, shown);
    const ScratchChart radix = RecastRadix(chart);
    ClockTime radixTime = chart.radixTime;
    const int32_t start = SearchStartRecord(radixTime);
    const std::vector<Hit> hits =
        c.search.personar
            ? FindSunPassages(PersonarTargetArcsec(c.search.index, shown.shownHouseCusps,
                                                   radix.chart.planetLongitudes),
                              start)
            : FindReturns(c.search.index,
                          TargetArcsecOf(radix.chart.planetLongitudes[c.search.index]), start);
    std::vector<std::string> lines;
    for (size_t i = 0; i < hits.size(); ++i) lines.push_back(Line(hits, i).toStdString());
    if (c.index == kAnywhere) {
      EXPECT_NE(std::find(lines.begin(), lines.end(), c.line), lines.end()) << c.line;
    } else {
      ASSERT_GT(lines.size(), c.index) << c.line;
      EXPECT_EQ(lines[c.index], c.line);
    }
    EXPECT_EQ(std::find(lines.begin(), lines.end(), c.absent), lines.end()) << c.absent;
  }
}

// The moment on the day boundaries of the walk: 0h of a direct and of a
// retrograde day, a direct day across 0°, and the table's first and last
// days with a successor.
TEST(HitSearchTest, MomentsOnTheDayBoundaries) {
  int32_t retrograde = 0;  // two moving retrograde days of Mercury in a row
  for (int32_t r = 2; r < 65000 && !retrograde; ++r) {
    if (MotionLetterOn(kMercury, r) == 'R' && MotionLetterOn(kMercury, r + 1) == 'R' &&
        MotionLetterOn(kMercury, r - 1) == 'R')
      retrograde = r;
  }
  ASSERT_NE(retrograde, 0);
  const auto& sun = [](int32_t r) { return ephemerisTable[r].longitudes[kSun]; };
  const auto& mercury = [](int32_t r) { return ephemerisTable[r].longitudes[kMercury]; };
  const int32_t wrapDay = RecordOf(1900, 3, 21);
  struct Case {
    const char* what;
    std::vector<Hit> hits;
    std::vector<QString> lines;
  };
  ClockTime date;
  DateOfDayNumber(retrograde + kRecordDayOffset, date.year, date.month, date.day);
  const QString retrogradeDay = QStringLiteral("%1.%2.%3.")
                                    .arg(date.year)
                                    .arg(date.month, 2, 10, QLatin1Char('0'))
                                    .arg(date.day, 2, 10, QLatin1Char('0'));
  const Case cases[] = {
      {"direct at 0h",
       FindSunPassages(sun(20000), 19999),
       {QStringLiteral("1954.10.04. 00:00:00 GMT")}},
      {"retrograde at the next 0h",
       FindReturns(kMercury, mercury(retrograde + 1), retrograde),
       {retrogradeDay + QStringLiteral(" 24:00:00 GMT R")}},
      {"across 0°", FindSunPassages(0, wrapDay), {QStringLiteral("1900.03.21. 01:39:10 GMT")}},
      {"first day", FindSunPassages(sun(1), 1), {QStringLiteral("1900.01.01. 00:00:00 GMT")}},
      {"last day",
       FindSunPassages(sun(kLastCrossingRecord), kLastCrossingRecord - 1),
       {QStringLiteral("2079.06.05. 00:00:00 GMT")}},
      {"after the last day",
       FindSunPassages(sun(kLastCrossingRecord + 1), kLastCrossingRecord - 1),
       {}},
  };
  for (const Case& c : cases) {
    ASSERT_GE(c.hits.size(), c.lines.size()) << c.what;
    if (c.lines.empty()) {
      EXPECT_TRUE(c.hits.empty()) << c.what;
    }
    for (size_t i = 0; i < c.lines.size(); ++i) {
      EXPECT_EQ(Line(c.hits, i).toStdString(), c.lines[i].toStdString()) << c.what;
    }
  }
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
