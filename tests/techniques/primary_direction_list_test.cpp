// The primary-direction list: on synthetic aspect points placed where a
// directed angle stands on a chosen day, and on real charts cast at Budapest.
#include "techniques/primary_direction_list.h"

#include <gtest/gtest.h>

#include <cstring>

#include "chartwindow/chart_refresh.h"
#include "chartwindow/position_panel.h"
#include "engine/day_numbers.h"
#include "tables/tables.h"

// Readable failures.
inline void PrintTo(const QString& text, std::ostream* os) {
  *os << '"' << text.toStdString() << '"';
}

#include "tests/support/cast_chart.h"
#include "tests/support/chart_compare.h"

namespace kelmora {
namespace {

int32_t Day(int32_t year, int32_t month, int32_t day) { return DayNumberOfDate(year, month, day); }

// A chart with its Midheaven at 90° born on 1 January 1980 at 47°30' N; every
// aspect point lies at 300°, where no angle comes in these tests, until a
// test places one. The Sun's house is 1 on every day.
class SyntheticListTest : public testing::Test {
 protected:
  SyntheticListTest() {
    for (auto& body : points_) {
      for (double& p : body) p = 300;
    }
    chart_.natalMc = 90;
    chart_.natalSun = 280;
    chart_.chartDayNumber = Day(1980, 1, 1);
    chart_.latitude = 171000;
    chart_.longitude = 68640;
    chart_.aspectPoints = &points_;
    chart_.sunHouseOfDay = [](int32_t) { return 1; };
  }

  // Where the column's angle stands on a day.
  double AngleOn(DirectionColumn column, int32_t dayNumber) const {
    const double natalRa = ComputeNatalMcRightAscension(chart_.natalMc).value;
    const ObliqueAscensionRow row = BuildObliqueAscensionRow(chart_.latitude);
    return ComputeDirectedPoint(column, natalRa, DirectionArc(dayNumber - chart_.chartDayNumber),
                                row)
        .longitude;
  }
  // Places an aspect point just inside the leading edge of the angle's
  // window on the day, so that the day before does not reach it.
  void Place(int body, int point, DirectionColumn column, int32_t dayNumber) {
    const bool direct =
        column == DirectionColumn::kDirectMc || column == DirectionColumn::kDirectAscendant;
    const double lead = 0.99 * PrimaryDirectionOrb();
    points_[body][point] = AngleOn(column, dayNumber) + (direct ? lead : -lead);
  }
  QStringList Run(int32_t year, int32_t month, int32_t day) const {
    return BuildPrimaryDirectionList(chart_, year, month, day);
  }

  AspectPointTable points_{};
  PrimaryDirectionChart chart_;
};

constexpr DirectionColumn kDmc = DirectionColumn::kDirectMc;
constexpr DirectionColumn kCmc = DirectionColumn::kConverseMc;
constexpr DirectionColumn kDasc = DirectionColumn::kDirectAscendant;
constexpr DirectionColumn kCasc = DirectionColumn::kConverseAscendant;

TEST_F(SyntheticListTest, NoHitsNoLines) { EXPECT_TRUE(Run(1985, 1, 1).isEmpty()); }

TEST_F(SyntheticListTest, LineText) {
  Place(kSun, 1, kDmc, Day(1985, 3, 7));
  EXPECT_EQ(QStringList{QStringLiteral("1985.03.07.   w     MA")}, Run(1985, 1, 1));

  chart_.sunHouseOfDay = [](int32_t) { return 7; };
  points_[kSun][1] = 300;
  Place(kJupiter, 16, kCasc, Day(1986, 11, 23));
  EXPECT_EQ(QStringList{QStringLiteral("1986.11.23.   vww") + QString(46, QLatin1Char(' ')) +
                        QStringLiteral("WF")},
            Run(1985, 1, 1));

  // No return found: an empty label and the rest of the line.
  chart_.sunHouseOfDay = [](int32_t) { return 0; };
  EXPECT_EQ(QStringList{QStringLiteral("1986.11.23.   ") + QString(46, QLatin1Char(' ')) +
                        QStringLiteral("WF")},
            Run(1985, 1, 1));
}

TEST_F(SyntheticListTest, OnlyChangedListsWrite) {
  const int32_t d1 = Day(1986, 2, 1);
  Place(kSun, 2, kDmc, d1);         // NA
  Place(kSun, 3, kDmc, d1 + 50);    // NA again after empty days: nothing
  Place(kMoon, 2, kDmc, d1 + 100);  // NB
  Place(kSun, 5, kDmc, d1 + 150);   // OA with OB: gains a hit
  Place(kMoon, 5, kDmc, d1 + 150);
  Place(kSun, 4, kDmc, d1 + 200);  // OA: loses one
  const QStringList lines = Run(1985, 1, 1);
  ASSERT_EQ(4, lines.size()) << lines.join(QLatin1Char('|')).toStdString();
  EXPECT_TRUE(lines[0].endsWith(QStringLiteral("     NA")));
  EXPECT_TRUE(lines[1].endsWith(QStringLiteral("     NB")));
  EXPECT_TRUE(lines[2].endsWith(QStringLiteral("     OAOB")));
  EXPECT_TRUE(lines[3].endsWith(QStringLiteral("     OA")));
  EXPECT_TRUE(lines[0].startsWith(QStringLiteral("1986.02.01.")));
}

TEST_F(SyntheticListTest, ColumnsOfOneDayKeepTheirOrder) {
  const int32_t d = Day(1988, 8, 8);
  Place(kMars, 16, kCasc, d);
  Place(kMars, 1, kDmc, d);
  Place(kVenus, 8, kDasc, d);
  Place(kSaturn, 6, kCmc, d);
  const QStringList lines = Run(1985, 1, 1);
  const QString date = QStringLiteral("1988.08.08.   w");
  ASSERT_EQ(4, lines.size());
  EXPECT_EQ(date + QString(5, QLatin1Char(' ')) + QStringLiteral("ME"), lines[0]);
  EXPECT_EQ(date + QString(20, QLatin1Char(' ')) + QStringLiteral("PG"), lines[1]);
  EXPECT_EQ(date + QString(32, QLatin1Char(' ')) + QStringLiteral("RD"), lines[2]);
  EXPECT_EQ(date + QString(46, QLatin1Char(' ')) + QStringLiteral("WE"), lines[3]);
}

TEST_F(SyntheticListTest, TheTwentySecondLineEndsTheRun) {
  const int32_t start = Day(1985, 1, 1);
  // Thirty dMC lines whose texts alternate between the Sun and the Moon.
  for (int i = 0; i < 30; ++i) {
    Place(kSun + i % 2, 1 + i / 2, kDmc, start + 10 + 40 * i);
  }
  // On the day of the 22nd a cMC hit too, which is not reached.
  Place(kSaturn, 1, kCmc, start + 10 + 40 * 21);
  const QStringList lines = Run(1985, 1, 1);
  ASSERT_EQ(kPrimaryDirectionMaxLines, lines.size());
  const QString last = PrimaryDirectionLine(start + 10 + 40 * 21, 1, kDmc, QStringLiteral("SB"));
  EXPECT_EQ(last, lines.last());
}

TEST_F(SyntheticListTest, NegativeAges) {
  chart_.chartDayNumber = Day(1996, 1, 1);
  const int32_t d = Day(1986, 6, 1);
  EXPECT_LT(AngleOn(kDmc, d), 90);
  EXPECT_GT(AngleOn(kCmc, d), 90);
  Place(kUranus, 9, kDmc, d);
  Place(kNeptune, 10, kCmc, d + 1);
  const QStringList lines = Run(1985, 1, 1);
  ASSERT_EQ(2, lines.size());
  EXPECT_EQ(PrimaryDirectionLine(d, 1, kDmc, QStringLiteral("RH")), lines[0]);
  EXPECT_EQ(PrimaryDirectionLine(d + 1, 1, kCmc, QStringLiteral("SI")), lines[1]);
}

TEST_F(SyntheticListTest, WalksFromTheNormalisedStartThroughDay3660) {
  const int32_t may1 = Day(1985, 5, 1);
  Place(kSun, 1, kDmc, may1 - 2);       // reached up to 30 April: before the walk
  Place(kMoon, 1, kDmc, may1);          // the first day
  Place(kMars, 1, kDmc, may1 + 3660);   // the last day
  Place(kPluto, 1, kDmc, may1 + 3661);  // after it
  const QStringList lines = Run(1985, 4, 31);
  EXPECT_EQ(Run(1985, 5, 1), lines);
  ASSERT_EQ(2, lines.size()) << lines.join(QLatin1Char('|')).toStdString();
  EXPECT_TRUE(lines[0].startsWith(QStringLiteral("1985.05.01.")));
  EXPECT_TRUE(lines[0].endsWith(QStringLiteral("MB")));
  EXPECT_TRUE(lines[1].endsWith(QStringLiteral("ME")));
}

TEST_F(SyntheticListTest, ADayOf2079ShowsItsOwnDate) {
  const int32_t d = Day(2078, 12, 31) + 4;  // 4 January 2079
  Place(kSun, 1, kDmc, d);
  int32_t asked = 0;
  chart_.sunHouseOfDay = [&asked](int32_t dayNumber) {
    asked = dayNumber;
    return 1;
  };
  const QStringList lines = Run(2068, 12, 31);
  ASSERT_EQ(1, lines.size()) << lines.join(QLatin1Char('|')).toStdString();
  EXPECT_TRUE(lines[0].startsWith(QStringLiteral("2079.01.04."))) << lines[0].toStdString();
  EXPECT_EQ(d, asked);
}

TEST_F(SyntheticListTest, TheWalkStopsAtTheTablesEnd) {
  const int32_t lastWalked = kLastEphemerisDay - 1;  // 5 June 2079
  Place(kSun, 1, kDmc, lastWalked);
  Place(kMoon, 1, kDmc, kLastEphemerisDay);
  const QStringList lines = Run(2078, 12, 31);
  ASSERT_EQ(1, lines.size());
  EXPECT_TRUE(lines[0].startsWith(QStringLiteral("2079.06.05."))) << lines[0].toStdString();
}

// --- Real charts --------------------------------------------------------------

ProgramState CastAtBudapest(const ClockTime& moment) {
  return test::CastChartAt("Budapest", moment);
}

TEST(PrimaryDirectionListTest, LeavesTheChartAloneAndRepeats) {
  ProgramState state = CastAtBudapest({1990, 2, 10, 12, 0, 0});
  const ChartState before = state.chart;
  const ShownChart shownBefore = state.shown;

  const QStringList first = BuildPrimaryDirectionList(PrimaryDirectionChartOf(state), 1989, 1, 1);
  ASSERT_FALSE(first.isEmpty());
  EXPECT_LE(first.size(), kPrimaryDirectionMaxLines);
  for (const QString& line : first) {
    // Every line found its return: a label after the date.
    EXPECT_NE(QLatin1Char(' '), line.at(14)) << line.toStdString();
  }

  EXPECT_TRUE(test::SameShownChart(shownBefore, state.shown));
  EXPECT_TRUE(test::SameChartState(before, state.chart));

  EXPECT_EQ(first, BuildPrimaryDirectionList(PrimaryDirectionChartOf(state), 1989, 1, 1));
}

TEST(PrimaryDirectionListTest, NoReturnBeforeTheTablesStart) {
  const ProgramState state = CastAtBudapest({1985, 2, 13, 6, 0, 0});
  const QStringList lines = BuildPrimaryDirectionList(PrimaryDirectionChartOf(state), 1900, 1, 1);
  ASSERT_FALSE(lines.isEmpty());
  // The first line lies before the Sun's first arrival at its natal place:
  // no label after the date.
  EXPECT_EQ(QStringLiteral("     "), lines[0].mid(14, 5)) << lines[0].toStdString();
}

}  // namespace
}  // namespace kelmora
