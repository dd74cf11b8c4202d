// Whole recomputes: the chart of 2000-01-01 12:00 zone time in Budapest
// against libnova's theories, the two variants, the shown copies, and charts
// at the ends of the ephemeris and outside the house tables' latitudes.

#include "engine/recompute.h"

#include <gtest/gtest.h>

#include <cmath>
#include <type_traits>

#include "tables/tables.h"
#include "tests/engine/libnova_chart.h"
#include "tools/tablegen/ephemeris.h"

namespace kelmora {
namespace {

class RecomputeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    FillBuiltInTables();
    orbTable = defaultOrbTable;
  }

  static ChartState Budapest(ClockTime t) {
    ChartState state;
    state.chartTime = t;
    state.chartPlaceName = "Budapest";
    return state;
  }
};

template <typename T, int Low, int High>
bool Same(const IndexedArray<T, Low, High>& a, const IndexedArray<T, Low, High>& b) {
  for (int i = Low; i <= High; ++i) {
    if constexpr (std::is_arithmetic_v<T>) {
      if (a[i] != b[i]) return false;
    } else if (!Same(a[i], b[i])) {
      return false;
    }
  }
  return true;
}

double ArcMinutesApart(double a, double b) {
  double d = std::fabs(a - b);
  if (d > 180) d = 360 - d;
  return d * 60;
}

TEST_F(RecomputeTest, Budapest2000AgreesWithTheTheories) {
  ChartState state = Budapest({2000, 1, 1, 12, 0, 0});
  ShownChart shown;
  RecomputeChart(state, shown);

  EXPECT_EQ(2451544, state.chartDayNumber);
  EXPECT_EQ(0, state.chartDaylightSaving);
  EXPECT_EQ(1, state.chartTimeZone);
  EXPECT_EQ(171000, state.chartLatitude);
  EXPECT_EQ(68640, state.chartLongitude);
  EXPECT_EQ(18, state.siderealHour);
  EXPECT_EQ(57, state.siderealMinute);
  EXPECT_NEAR(55.421041666, state.siderealSecond, 1e-8);
  EXPECT_DOUBLE_EQ(11.0 / 24, state.chartDayFraction);

  // 11:00 UT on day number 2451544 is Julian date 2451545 - 1/24.
  const double jdUt = 2451544.5 + 11.0 / 24;
  const reference::Chart theory =
      reference::ComputeChart(jdUt, tablegen::DeltaT(2451544), 68640 / 3600.0, 47.5);
  for (int k = 1; k <= 10; ++k) {
    const double tolerance = k == kMoon ? 5 : 1;
    EXPECT_LT(ArcMinutesApart(theory.longitudes[k], state.planetLongitudes[k]), tolerance)
        << "body " << k << ": " << state.planetLongitudes[k] << " against " << theory.longitudes[k];
  }
  // The RAMC and the cusps rest on whole seconds and degree tables: within
  // a few arc-minutes of the trigonometric cusps.
  EXPECT_LT(ArcMinutesApart(theory.ramc, (18 + 57 / 60.0 + 55.421041666 / 3600) * 15), 0.5);
  for (int i = 1; i <= 12; ++i)
    EXPECT_LT(ArcMinutesApart(theory.cusps[i], state.houseCusps[i]), 3)
        << "cusp " << i << ": " << state.houseCusps[i] << " against " << theory.cusps[i];
  for (int k = 1; k <= 10; ++k) {
    EXPECT_GE(state.planetHouses[k], 1);
    EXPECT_LE(state.planetHouses[k], 12);
  }
}

TEST_F(RecomputeTest, TheShownCopiesAndTheWorkMatrix) {
  ChartState state = Budapest({2000, 1, 1, 12, 0, 0});
  ShownChart shown;
  RecomputeChart(state, shown);
  for (int i = 1; i <= 12; ++i) EXPECT_EQ(state.houseCusps[i], shown.shownHouseCusps[i]);
  for (int i = 1; i <= 10; ++i) {
    EXPECT_EQ(state.planetLongitudes[i], shown.shownPlanetLongitudes[i]);
    EXPECT_EQ(state.planetDecades[i], shown.shownPlanetDecades[i]);
    EXPECT_EQ(0.0, shown.shownPlanetSigns[i]);  // only the mundane variant writes signs
    EXPECT_EQ(0.0, state.planetSigns[i]);
    EXPECT_EQ('.', shown.aspectGlyphs[i][i]);
    EXPECT_EQ('+', shown.conjunctionGroups[i][i]);
    EXPECT_EQ('+', state.aspectMatrix[i][i]);
    EXPECT_EQ(state.planetHouses[i], state.planetHousesWork[i]);
    for (int j = 1; j <= 10; ++j) {
      EXPECT_EQ(state.planetSeparations[i][j], shown.shownSeparations[i][j]);
      EXPECT_EQ(state.aspectSeparations[i][j], shown.shownAspectSeparations[i][j]);
      EXPECT_EQ(state.aspectMatrix[i][j], shown.aspectDirections[i][j]);
      if (i == j) continue;
      // The directions mark the aspect letters, not the conjunction groups.
      EXPECT_EQ(shown.aspectGlyphs[i][j] == '.', shown.aspectDirections[i][j] == '.');
      EXPECT_NE(shown.aspectDirections[i][j], 'M');
    }
  }
  // The house step leaves bodies below the Ascendant's boundary raised by 360.
  const double reference = std::fmod(state.houseCusps[1] - 5 + 360, 360);
  for (int k = 1; k <= 10; ++k) {
    const double expected = state.planetLongitudes[k] < reference ? state.planetLongitudes[k] + 360
                                                                  : state.planetLongitudes[k];
    EXPECT_EQ(expected, state.separationSource[k]);
  }
}

TEST_F(RecomputeTest, RecomputingTheSameChartGivesTheSameChart) {
  // 00:30 in zone 1: the UT day is the day before; a second recompute starts
  // from the date again, so the chart does not slip a day.
  ChartState state = Budapest({2000, 1, 1, 0, 30, 0});
  ShownChart first, second;
  RecomputeChart(state, first);
  EXPECT_EQ(2451543, state.chartDayNumber);
  const ChartState afterFirst = state;
  RecomputeChart(state, second);
  EXPECT_EQ(2451543, state.chartDayNumber);
  EXPECT_TRUE(Same(first.shownHouseCusps, second.shownHouseCusps));
  EXPECT_TRUE(Same(first.shownPlanetLongitudes, second.shownPlanetLongitudes));
  EXPECT_TRUE(Same(first.shownSeparations, second.shownSeparations));
  EXPECT_TRUE(Same(first.aspectGlyphs, second.aspectGlyphs));
  EXPECT_TRUE(Same(first.conjunctionGroups, second.conjunctionGroups));
  EXPECT_TRUE(Same(first.aspectDirections, second.aspectDirections));
  EXPECT_TRUE(Same(afterFirst.planetHouses, state.planetHouses));
  EXPECT_EQ(state.chartTime, afterFirst.chartTime);
  for (int k = 1; k <= 10; ++k)
    EXPECT_EQ(afterFirst.planetLongitudes[k], state.planetLongitudes[k]);
  EXPECT_EQ(7, state.siderealHour);
  EXPECT_EQ(26, state.siderealMinute);
  EXPECT_NEAR(2.626770833, state.siderealSecond, 1e-8);
}

TEST_F(RecomputeTest, TheMundaneVariantOnTheSameChart) {
  ChartState main = Budapest({2000, 1, 1, 0, 30, 0});
  ShownChart mainShown;
  RecomputeChart(main, mainShown);

  ChartState mundane = Budapest({2000, 1, 1, 0, 30, 0});
  ShownChart mundaneShown;
  for (int i = 1; i <= 12; ++i) mundaneShown.shownHouseCusps[i] = -1;
  for (int k = 1; k <= 10; ++k) mundane.planetHousesWork[k] = 99;
  RecomputeMundaneChart(mundane, mundaneShown);

  EXPECT_EQ(2451544, mundane.chartDayNumber);  // stays on the civil day
  EXPECT_EQ(2451543, mundane.mundaneUtDayNumber);
  EXPECT_EQ(main.siderealSecond, mundane.siderealSecond);
  for (int i = 1; i <= 12; ++i) {
    EXPECT_EQ(main.houseCusps[i], mundane.houseCusps[i]);
    EXPECT_EQ(-1, mundaneShown.shownHouseCusps[i]);  // the wheel keeps its cusps
  }
  for (int k = 1; k <= 10; ++k) {
    EXPECT_EQ(main.planetLongitudes[k], mundane.planetLongitudes[k]);
    EXPECT_EQ(main.planetHouses[k], mundane.planetHouses[k]);
    EXPECT_EQ(99, mundane.planetHousesWork[k]);
    EXPECT_EQ(0, mundane.planetMotionCopy[k]);
    EXPECT_EQ(std::floor(mundane.planetLongitudes[k] / 30) + 1, mundane.planetSigns[k]);
    EXPECT_EQ(mundane.planetSigns[k], mundaneShown.shownPlanetSigns[k]);
    EXPECT_EQ('+', mundaneShown.aspectGlyphs[k][k]);
    EXPECT_EQ(0.0, mundane.aspectAngles[k < 10 ? k : 9]);
    for (int j = 1; j <= 10; ++j) {
      if (j == k) continue;
      EXPECT_EQ(mainShown.aspectGlyphs[k][j], mundaneShown.aspectGlyphs[k][j]);
      EXPECT_EQ(mainShown.conjunctionGroups[k][j], mundaneShown.conjunctionGroups[k][j]);
      EXPECT_EQ(mainShown.aspectDirections[k][j], mundaneShown.aspectDirections[k][j]);
    }
  }
}

TEST_F(RecomputeTest, TheOrbCommandsRunFromTheSeparations) {
  ChartState state = Budapest({1987, 6, 15, 14, 20, 0});
  ShownChart shown;
  RecomputeChart(state, shown);
  const ChartState before = state;
  for (int row = 1; row <= 12; ++row)
    for (int a = 1; a <= 9; ++a) orbTable[row][a] = 0;
  RunRecomputeSteps(state, shown, kSeparationStep, kPlanetHouseStep);
  EXPECT_EQ(before.siderealSecond, state.siderealSecond);
  for (int k = 1; k <= 10; ++k) EXPECT_EQ(before.planetLongitudes[k], state.planetLongitudes[k]);
  for (int i = 1; i <= 12; ++i) EXPECT_EQ(before.houseCusps[i], state.houseCusps[i]);
  for (int i = 1; i <= 10; ++i)
    for (int j = 1; j <= 10; ++j) EXPECT_EQ(0.0, state.aspectSeparations[i][j]);
  orbTable = defaultOrbTable;
}

// Charts at both ends of the ephemeris and outside the house tables' band
// read nothing outside a table (an index out of range stops the program) and
// give every body a longitude below 360 and a house.
void ExpectSound(const ChartState& state) {
  for (int k = 1; k <= 10; ++k) {
    EXPECT_GE(state.planetLongitudes[k], 0.0);
    EXPECT_LT(state.planetLongitudes[k], 360.0);
    EXPECT_GE(state.planetHouses[k], 1);
    EXPECT_LE(state.planetHouses[k], 12);
  }
  EXPECT_GE(state.siderealHour, 0);
  EXPECT_LE(state.siderealHour, 23);
  EXPECT_GE(state.siderealSecond, 0.0);
  EXPECT_LT(state.siderealSecond, 60.0);
}

TEST_F(RecomputeTest, TheFirstHourOfTheTable) {
  ChartState state = Budapest({1900, 1, 1, 0, 30, 0});
  ShownChart shown;
  RecomputeChart(state, shown);
  ExpectSound(state);
  EXPECT_EQ(kFirstEphemerisDay - 1, state.chartDayNumber);  // the UT day, before record 1
  for (int k = 1; k <= 10; ++k)
    EXPECT_EQ(ephemerisTable[1].longitudes[k] / 3600.0, state.planetLongitudes[k]);
  ChartState mundane = Budapest({1900, 1, 1, 0, 30, 0});
  RecomputeMundaneChart(mundane, shown);
  ExpectSound(mundane);
  for (int k = 1; k <= 10; ++k) EXPECT_EQ(state.planetLongitudes[k], mundane.planetLongitudes[k]);
}

TEST_F(RecomputeTest, TheLastDayOfTheTable) {
  // Only a caller that sets the day number itself reaches 6 June 2079.
  for (auto [hour, zone] : {std::pair{23, 0}, {23, -5}, {20, -12}}) {
    ChartState state = Budapest({2079, 6, 6, hour, 59, 59});
    state.chartTimeZone = zone;
    state.chartLongitude = zone * 15 * 3600;
    state.chartLatitude = 171000;
    state.chartDayNumber = kLastEphemerisDay;
    ShownChart shown;
    RunRecomputeSteps(state, shown, kSiderealTimeStep, kPlanetHouseStep);
    ExpectSound(state);
    for (int k = 1; k <= 10; ++k)
      EXPECT_NEAR(ephemerisTable[65536].longitudes[k] / 3600.0, state.planetLongitudes[k], 1e-9);
  }
  // The last day that DayNumberOfDate gives, late in a western zone.
  ChartState state = Budapest({2078, 12, 32, 23, 59, 59});
  ShownChart shown;
  RecomputeChart(state, shown);
  ExpectSound(state);
}

TEST_F(RecomputeTest, LatitudesOutsideTheHouseTables) {
  for (int32_t degrees : {35, 65, -47, 0, 90}) {
    ChartState state = Budapest({1995, 3, 1, 10, 0, 0});
    ShownChart shown;
    RunRecomputeSteps(state, shown, kDayNumberStep, kPlaceStep);
    state.chartLatitude = degrees * 3600;
    RunRecomputeSteps(state, shown, kSiderealTimeStep, kPlanetHouseStep);
    ExpectSound(state);
    ChartState edge = Budapest({1995, 3, 1, 10, 0, 0});
    RunRecomputeSteps(edge, shown, kDayNumberStep, kPlaceStep);
    edge.chartLatitude = degrees > 50 ? 60 * 3600 : 42 * 3600;
    RunRecomputeSteps(edge, shown, kSiderealTimeStep, kPlanetHouseStep);
    for (int i = 1; i <= 12; ++i) EXPECT_EQ(edge.houseCusps[i], state.houseCusps[i]) << degrees;
  }
}

}  // namespace
}  // namespace kelmora
