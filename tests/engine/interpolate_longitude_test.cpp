#include <gtest/gtest.h>

#include "engine/planet_positions.h"

namespace kelmora {
namespace {

struct InterpolationCase {
  char letter;
  int32_t p0, p1;
  double f;
  double expected;  // degrees
};

TEST(InterpolateLongitude, ChoosesTheRuleByTheLetter) {
  const InterpolationCase cases[] = {
      {'D', 1008552, 1012223, 0.5, 1010387.5 / 3600},
      {'R', 306780, 306660, 0.5, 85.2},
      {'D', 1279020, 36000, 0.5, 9510.0 / 3600},  // the Moon across 0 degrees
      {'R', 2700, 1295880, 0.96875, 1295968.125 / 3600},
      {'R', 0, 1295700, 0, 0.0},
      {'R', 0, 1295700, 0.5, 1295850.0 / 3600},
      {'R', 0, 0, 0.7, 0.0},
      {'S', 903120, 903120, 0.3, 903120.0 / 3600},
      {'S', 903120, 903120, 0.9, 903120.0 / 3600},
      // at f = 0 a body stands at p0, also on a day it crosses 0 degrees
      {'D', 1295000, 500, 0, 1295000.0 / 3600},
      {'R', 100, 1295900, 0, 100.0 / 3600},
      // a forward body reaching exactly 360 degrees stands at 0
      {'D', 1295000, 1000, 0.5, 0.0},
      // any letter but upper-case 'R' moves forward
      {'r', 1000, 900, 0.5, (1000 + (1295900.0 * 0.5)) / 3600},
      {'\0', 1000, 2000, 0.25, 1250.0 / 3600},
      // a fraction of 1 or more extrapolates (zones west of Greenwich)
      {'D', 1295000, 1290, 1.5, (1295000 + 2290 * 1.5 - 1296000) / 3600},
  };
  for (const InterpolationCase& c : cases) {
    const double lon = InterpolateLongitude(c.p0, c.p1, c.letter, c.f);
    EXPECT_NEAR(c.expected, lon, 1e-9) << c.letter << " " << c.p0 << " " << c.p1 << " " << c.f;
    EXPECT_GE(lon, 0.0);
    EXPECT_LT(lon, 360.0);
  }
}

TEST(InterpolateLongitude, ARetrogradePositionJustBelowZeroIsZeroNot360) {
  // 1 + (-10) * 0.1 comes out a floating error below zero (0.1 is stored a
  // little above a tenth); the backward wrap would make it exactly 360.
  const double lon = InterpolateLongitude(1, 1295991, 'R', 0.1);
  EXPECT_GE(lon, 0.0);
  EXPECT_LT(lon, 360.0);
  EXPECT_NEAR(0.0, lon, 1e-12);
  // Exactly zero stays 0.0, not 360.0.
  EXPECT_EQ(0.0, InterpolateLongitude(0, 1295700, 'R', 0));
}

}  // namespace
}  // namespace kelmora
