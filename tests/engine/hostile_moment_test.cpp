// Charts whose stored clock time, zone, summer hour or coordinates lie far
// outside their ranges (a chart file may hold any int32 there): the engine
// computes them without overflow and reads no table outside its bounds.

#include <gtest/gtest.h>

#include <climits>
#include <cmath>

#include "engine/day_numbers.h"
#include "engine/planet_positions.h"
#include "engine/recompute.h"
#include "engine/sidereal_time.h"
#include "tables/tables.h"

namespace kelmora {
namespace {

TEST(HostileMoment, EveryStepStaysInItsRanges) {
  FillBuiltInTables();
  orbTable = defaultOrbTable;
  struct Case {
    int32_t hour, minute, second, zone, summer, longitude, latitude;
  };
  const Case cases[] = {
      {2400, 0, 0, 1, 0, 68640, 171000},
      {12, 0, 0, 2000000000, 0, 68640, 171000},
      {12, 0, 0, -2000000000, 0, 68640, 171000},
      {12, 0, 0, 1, 2000000000, 2000000000, -2000000000},
      {-2400, INT_MAX, INT_MIN, INT_MIN, INT_MAX, INT_MIN, INT_MAX},
      {INT_MAX, INT_MIN, INT_MAX, INT_MAX, INT_MIN, INT_MAX, INT_MIN},
  };
  for (const Case& c : cases) {
    ChartState chart;
    chart.chartTime = {1975, 6, 15, c.hour, c.minute, c.second};
    chart.chartTimeZone = c.zone;
    chart.chartDaylightSaving = c.summer;
    chart.chartLongitude = c.longitude;
    chart.chartLatitude = c.latitude;
    ShownChart shown;
    RunDayNumberStep(chart);
    const int32_t civilDay = chart.chartDayNumber;
    RunRecomputeSteps(chart, shown, kSiderealTimeStep, kPlanetHouseStep);

    EXPECT_GE(chart.siderealHour, 0) << c.hour << " " << c.zone;
    EXPECT_LE(chart.siderealHour, 23);
    EXPECT_GE(chart.siderealMinute, 0);
    EXPECT_LE(chart.siderealMinute, 59);
    EXPECT_TRUE(std::isfinite(chart.siderealSecond));
    EXPECT_LE(std::abs(chart.chartDayNumber - civilDay), 1);
    for (int k = 1; k <= kBodyCount; ++k) {
      EXPECT_GE(chart.planetLongitudes[k], 0) << k;
      EXPECT_LT(chart.planetLongitudes[k], 360) << k;
      EXPECT_GE(chart.planetHouses[k], 1);
      EXPECT_LE(chart.planetHouses[k], 12);
    }
    for (int h = 1; h <= kCuspCount; ++h) {
      EXPECT_GE(chart.houseCusps[h], 0);
      EXPECT_LT(chart.houseCusps[h], 360);
    }
  }
}

TEST(HostileMoment, AFractionFarOutsideTheDayStaysOnTheCircle) {
  for (const double f : {-1e9, -123.4, 1e8, 100.0}) {
    for (const char letter : {'D', 'R'}) {
      const double x = InterpolateLongitude(1295000, 1000, letter, f);
      EXPECT_GE(x, 0) << f << letter;
      EXPECT_LT(x, 360) << f << letter;
    }
  }
  // Within the day nothing changes: a direct body across 0 degrees.
  EXPECT_DOUBLE_EQ(0.0, InterpolateLongitude(1295000, 1000, 'D', 0.5));
}

}  // namespace
}  // namespace kelmora
