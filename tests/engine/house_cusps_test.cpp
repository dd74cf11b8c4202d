/*
 * Checks ComputeHouseCusps, which turns a sidereal time and a latitude in arc-seconds into twelve
 * cusps in degrees, indexed 1 to 12, read from placidusHouseTable and midheavenTable. Whole
 * degrees read the tables directly. Latitudes outside 42°..60° take the nearer edge. Results stay
 * in [0, 720), with opposite cusps 180° apart modulo 360. Sidereal times outside one day wrap into
 * it. The Mhp routine must match the main one exactly.
 */
#include "engine/house_cusps.h"

#include <gtest/gtest.h>

#include <cmath>
#include <tuple>

#include "tables/tables.h"

namespace kelmora {
namespace {

// Prefilling with -1 makes any cusp the routine leaves unwritten show up in the checks.
HouseCusps Cusps(int32_t h, int32_t m, double s, int32_t latitude) {
  HouseCusps c;
  for (double& x : c) x = -1;
  ComputeHouseCusps(h, m, s, latitude, c);
  return c;
}

// Sidereal time 21:57:30.25 at 171000 arc-seconds, which is 47°30′. Cusps 7 to 12 are cusps 1 to 6
// plus 180, wrapped.
TEST(ComputeHouseCusps, TheWorkedExample) {
  const double expected[] = {87.795773,  105.936302, 124.465503, 147.168757, 179.194054, 224.046189,
                             267.795773, 285.936302, 304.465503, 327.168757, 359.194054, 44.046189};
  const HouseCusps c = Cusps(21, 57, 30.25, 171000);
  HouseCusps mundane{};
  MhpComputeHouseCusps(21, 57, 30.25, 171000, mundane);
  for (int i = 1; i <= 12; ++i) {
    EXPECT_NEAR(expected[i - 1], c[i], 5e-7) << "cusp " << i;
    EXPECT_EQ(c[i], mundane[i]) << "cusp " << i;
  }
}

// The midheaven depends only on the sidereal time, at any latitude, and cusp 4 is always 180° from
// it. 23:58:30 is 86310 s, or 359.625° of RAMC, past the last whole table degree.
TEST(ComputeHouseCusps, MidheavenAtTheTableEnds) {
  struct Case {
    int32_t h, m;
    double s, mc;
  } const cases[] = {
      {0, 0, 0, 0},
      {12, 0, 0, 180},
      {23, 58, 30, 359.59125},  // the last RAMC degree runs on to element 1
  };
  for (const Case& c : cases) {
    for (int32_t latitude : {151200, 171000, 216000, 0, -171000, 300000}) {
      const HouseCusps cusps = Cusps(c.h, c.m, c.s, latitude);
      EXPECT_NEAR(c.mc, cusps[10], 1e-9) << c.h << ":" << c.m;
      EXPECT_NEAR(c.mc < 180 ? c.mc + 180 : c.mc - 180, cusps[4], 1e-9);
    }
  }
  EXPECT_NEAR(109.410417, Cusps(23, 58, 30, 151200)[1], 5e-7);
}

TEST(ComputeHouseCusps, WholeDegreesReadTheTableAlone) {
  // A whole RAMC degree on a whole latitude degree is the table entry itself.
  for (int row : {42, 47, 60}) {
    for (int ramc : {0, 1, 90, 359}) {
      // One RAMC degree is 4 minutes of sidereal time, so ramc 90 is 6:00. House entries are in
      // arc-minutes, while midheavenTable is in arc-seconds and indexed from ramc + 1.
      const HouseCusps c = Cusps(ramc * 4 / 60, ramc * 4 % 60, 0, row * 3600);
      const HouseTableEntry& e = placidusHouseTable[row][ramc];
      EXPECT_DOUBLE_EQ(e.ascendant / 60.0, c[1]);
      EXPECT_DOUBLE_EQ(e.cusp2 / 60.0, c[2]);
      EXPECT_DOUBLE_EQ(e.cusp3 / 60.0, c[3]);
      EXPECT_DOUBLE_EQ(e.cusp11 / 60.0, c[11]);
      EXPECT_DOUBLE_EQ(e.cusp12 / 60.0, c[12]);
      EXPECT_DOUBLE_EQ(midheavenTable[ramc + 1] / 3600.0, c[10]);
    }
  }
}

// Any latitude below 151200, including 151199 and negative values, gives exactly the 42° result.
// Any latitude above 216000 gives exactly the 60° result.
TEST(ComputeHouseCusps, LatitudesOutsideTheTableTakeTheNearerEdge) {
  const int32_t minutes[] = {0, 17, 37, 59};
  for (int32_t m : minutes) {
    for (int32_t h : {0, 6, 21, 23}) {
      const HouseCusps south = Cusps(h, m, 12.5, 151200);
      const HouseCusps north = Cusps(h, m, 12.5, 216000);
      for (int32_t latitude : {126000, 0, -171000, INT32_MIN, 151199}) {
        const HouseCusps c = Cusps(h, m, 12.5, latitude);
        for (int i = 1; i <= 12; ++i) EXPECT_EQ(south[i], c[i]) << latitude << " cusp " << i;
      }
      for (int32_t latitude : {234000, 216001, INT32_MAX}) {
        const HouseCusps c = Cusps(h, m, 12.5, latitude);
        for (int i = 1; i <= 12; ++i) EXPECT_EQ(north[i], c[i]) << latitude << " cusp " << i;
      }
    }
  }
}

TEST(ComputeHouseCusps, ResultsStayBelow720AndOppositesAreOpposite) {
  // Latitude steps of 1800 arc-seconds are half degrees. Time steps of 97 s spread the samples
  // across seconds.
  for (int32_t latitude = 151200; latitude <= 216000; latitude += 1800) {
    for (int32_t t = 0; t < 86400; t += 97) {
      const HouseCusps c = Cusps(t / 3600, t % 3600 / 60, t % 60 + 0.5, latitude);
      for (int i = 1; i <= 12; ++i) {
        ASSERT_GE(c[i], 0.0);
        ASSERT_LT(c[i], 720.0);
      }
      // Cusps may exceed 360 (up to below 720), so opposites are compared modulo 360. The pairs
      // are 4–10, 5–11, 6–12, 7–1, 8–2 and 9–3.
      for (auto [a, b] : {std::pair{4, 10}, {5, 11}, {6, 12}, {7, 1}, {8, 2}, {9, 3}})
        ASSERT_NEAR(std::fmod(c[b] + 180, 360), std::fmod(c[a], 360), 1e-9);
    }
  }
}

TEST(ComputeHouseCusps, SiderealTimesOutsideOneDayAreBroughtIntoIt) {
  const HouseCusps reference = Cusps(1, 2, 3.5, 171000);
  // Each tuple equals 1:02:03.5: 25 and -23 hours differ from 1 by a whole day, 0:62 is 1:02, and
  // 1:01:63.5 is 1:02:03.5.
  for (auto [h, m, s] : {std::tuple{25, 2, 3.5}, {-23, 2, 3.5}, {0, 62, 3.5}, {1, 1, 63.5}}) {
    const HouseCusps c = Cusps(h, m, s, 171000);
    for (int i = 1; i <= 12; ++i)
      EXPECT_NEAR(reference[i], c[i], 1e-9) << h << ":" << m << ":" << s;
  }
}

}  // namespace
}  // namespace kelmora
