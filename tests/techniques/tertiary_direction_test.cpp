// The tertiary directing core over given natal points, and the search that
// casts the natal chart first.
#include "techniques/tertiary_direction.h"

#include <gtest/gtest.h>

#include "engine/day_numbers.h"
#include "techniques/natal_cast.h"

namespace kelmora {
namespace {

struct Natal {
  BodyLongitudes longitudes{};
  BodyHouses houses{};
};

// Bodies far from each other and from each other's opposite points, so that
// with a small orb they reach nothing unless a case moves them.
Natal QuietNatal() {
  Natal n;
  const double spread[kBodyCount] = {5, 17, 40, 70, 112, 100, 163, 130, 255, 295};
  for (int i = 1; i <= kBodyCount; ++i) {
    n.longitudes[i] = spread[i - 1];
    n.houses[i] = 3;
  }
  return n;
}

TEST(TertiaryDirectionTest, WorkedExample) {
  Natal n = QuietNatal();
  n.longitudes[kMoon] = 15;
  n.longitudes[kMars] = 185;
  n.longitudes[kSaturn] = 195;
  n.houses[kSun] = 1;
  n.houses[kMoon] = 2;
  n.houses[kMars] = 6;
  n.houses[kSaturn] = 8;
  const TertiaryHits hits = DirectTertiary(n.longitudes, n.houses, 720, 1);
  EXPECT_EQ(hits.glyphText, QStringLiteral("aBMaAWgEQgGWaAMgE"));
  EXPECT_EQ(hits.houseText, QStringLiteral("2-I-12  8-VII-6"));
}

TEST(TertiaryDirectionTest, WindowRule) {
  struct Case {
    double d, lo, hi;
    bool in;
  };
  const Case cases[] = {
      {10, 10, 20, true},
      {20, 10, 20, true},
      {9.999, 10, 20, false},
      {359.98, 359.976, 0.0039, true},
      {0.001, 359.976, 0.0039, true},
      {0, 359.976, 0.0039, true},
      {0.0039, 359.976, 0.0039, true},
      {359.976, 359.976, 0.0039, true},
      {0.004, 359.976, 0.0039, false},
      {180, 359.976, 0.0039, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(InTertiaryWindow(c.d, c.lo, c.hi), c.in) << c.d << " in " << c.lo << ".." << c.hi;
  }
}

// One directed body set against one natal body; the rest stay quiet.
TertiaryHits Pair(double natalTarget, int32_t targetHouse, double natalMover, int32_t ageDays,
                  double orbDays) {
  Natal n = QuietNatal();
  n.longitudes[kJupiter] = natalTarget;
  n.houses[kJupiter] = targetHouse;
  n.longitudes[kUranus] = natalMover;
  n.houses[kUranus] = 11;
  return DirectTertiary(n.longitudes, n.houses, ageDays, orbDays);
}

TEST(TertiaryDirectionTest, HitCases) {
  const double k = static_cast<double>(kTertiaryDegreesPerDay);
  // Natal Jupiter near the end of Pisces: its window runs through 0°.
  EXPECT_EQ(Pair(359.99, 4, 0.001 + 100 * k, 100, 1).glyphText, QStringLiteral("aHMlF"));
  EXPECT_EQ(Pair(359.99, 4, 359.98 + 100 * k - 360, 100, 1).glyphText, QStringLiteral("aHMlF"));
  // By opposition: the opposite house's label, the natal sign of the body
  // reached, and the mover's sign from its natal, not its directed, place.
  const TertiaryHits opposite = Pair(230, 4, 50 + 50 * k, 50, 1);
  EXPECT_EQ(opposite.glyphText, QStringLiteral("bHWhF"));
  EXPECT_EQ(opposite.houseText, QStringLiteral("11-X"));
  // A natal body at 180° has its opposite point at 0°.
  EXPECT_EQ(Pair(180, 9, 0.005 + 10 * k, 10, 1).glyphText, QStringLiteral("aHWgF"));
  // Far from every point: nothing.
  EXPECT_TRUE(Pair(300, 4, 340, 100, 1).glyphText.isEmpty());
  // A target date before the birth moves the bodies forward.
  EXPECT_EQ(Pair(300, 4, 300 - 20 * k, -20, 1).glyphText, QStringLiteral("jHMkF"));
  // Ages beyond a full circle still direct into 0..360.
  EXPECT_EQ(Pair(300, 4, 300 + 30000 * k - 360, 30000, 1).glyphText, QStringLiteral("lHMkF"));
}

TEST(TertiaryDirectionTest, AgeZeroReportsNoBodyAgainstItself) {
  Natal n = QuietNatal();
  n.longitudes[kMercury] = n.longitudes[kSun] + 0.01;
  const TertiaryHits hits = DirectTertiary(n.longitudes, n.houses, 0, 1);
  EXPECT_EQ(hits.glyphText, QStringLiteral("aAMaCQaCMaA"));
}

TEST(TertiaryDirectionTest, OrbArcsOutsideTheSettledRange) {
  const Natal n = QuietNatal();
  for (double orb : {0.0, -5.0, -1e9}) {
    EXPECT_TRUE(DirectTertiary(n.longitudes, n.houses, 720, orb).glyphText.isEmpty()) << orb;
  }
  // A half circle or more: every directed body reaches every other body by
  // both aspects, the conjunction piece first.
  for (double orb : {13000.0, 1e9}) {
    const TertiaryHits all = DirectTertiary(n.longitudes, n.houses, 720, orb);
    const QStringList groups = all.glyphText.split(QLatin1Char('Q'));
    ASSERT_EQ(groups.size(), kBodyCount) << orb;
    EXPECT_EQ(groups[0].size(), 2 + 9 * 6);
    EXPECT_TRUE(groups[0].startsWith(QStringLiteral("aAMaBWaB")));
  }
  // Just inside: the bound arithmetic of the window, no hit for the quiet
  // chart at an orb of 1 day.
  EXPECT_TRUE(DirectTertiary(n.longitudes, n.houses, 720, 1).glyphText.isEmpty());
}

TEST(TertiaryDirectionTest, AgeCountsFromTheUtDateOfBirth) {
  ChartState base;
  // 00:30 zone time in winter at Budapest (zone 1) is 23:30 UT the day before.
  const ClockTime birth{1990, 1, 10, 0, 30, 0};
  DateNumbers target{1990, 1, 10};
  const ScratchChart natal = CastNatalOnCopy(base, birth, "Budapest");
  int32_t y = 1990, m = 1, d = 9;
  EXPECT_EQ(natal.chart.chartDayNumber, DayNumberOfDate(y, m, d));
  const TertiaryHits viaSearch = FindTertiaryDirectionHits(base, birth, "Budapest", target, 45);
  const TertiaryHits direct =
      DirectTertiary(natal.chart.planetLongitudes, natal.chart.planetHouses, 1, 45);
  EXPECT_EQ(viaSearch.glyphText, direct.glyphText);
  EXPECT_EQ(viaSearch.houseText, direct.houseText);
  // The target date is clamped in place.
  DateNumbers late{2090, 14, 40};
  FindTertiaryDirectionHits(base, birth, "Budapest", late, 45);
  EXPECT_EQ(late.year, 2078);
  EXPECT_EQ(late.month, 12);
  EXPECT_EQ(late.day, 32);
}

}  // namespace
}  // namespace kelmora
