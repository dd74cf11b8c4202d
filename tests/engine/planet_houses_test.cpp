#include "engine/planet_houses.h"

#include <gtest/gtest.h>

namespace kelmora {
namespace {

HouseCusps ExampleCusps() { return {{92, 122, 152, 182, 212, 242, 272, 302, 332, 2, 32, 62}}; }

BodyLongitudes ExampleBodies() { return {{90, 358.5, 356, 1, 86, 120, 118, 87, 29, 200}}; }

TEST(AssignPlanetHouses, TheWorkedExample) {
  const HouseCusps cusps = ExampleCusps();
  const BodyLongitudes bodies = ExampleBodies();
  const int32_t houses[] = {1, 10, 9, 10, 12, 2, 1, 1, 11, 4};
  const double raised[] = {90, 358.5, 356, 361, 446, 120, 118, 87, 389, 200};

  ChartState main;
  AssignPlanetHouses(main, bodies, cusps, main.planetHouses);
  ChartState mundane;
  mundane.planetHousesWork[3] = 7;
  MhpAssignPlanetHouses(mundane, bodies, cusps, mundane.planetHouses);
  for (int k = 1; k <= 10; ++k) {
    EXPECT_EQ(houses[k - 1], main.planetHouses[k]) << k;
    EXPECT_EQ(houses[k - 1], main.planetHousesWork[k]) << k;
    EXPECT_EQ(raised[k - 1], main.separationSource[k]) << k;
    EXPECT_EQ(houses[k - 1], mundane.planetHouses[k]) << k;
    EXPECT_EQ(raised[k - 1], mundane.separationSource[k]) << k;
  }
  EXPECT_EQ(7, mundane.planetHousesWork[3]);
  EXPECT_EQ(0, mundane.planetHousesWork[1]);
}

TEST(AssignPlanetHouses, BoundariesOutOfOrder) {
  HouseCusps cusps = ExampleCusps();
  cusps[12] = 91;  // house 12 one degree wide: its interval runs from 88 to 447
  const BodyLongitudes bodies = {{90, 358.5, 87.5, 1, 86, 120, 118, 87, 29, 200}};
  const int32_t houses[] = {12, 12, 1, 12, 12, 12, 12, 1, 12, 12};
  ChartState state;
  AssignPlanetHouses(state, bodies, cusps, state.planetHouses);
  for (int k = 1; k <= 10; ++k) EXPECT_EQ(houses[k - 1], state.planetHouses[k]) << k;
}

// A body that no interval holds takes the house whose boundary it passed last
// going round the circle, in both variants and whatever the previous houses.
TEST(AssignPlanetHouses, EveryBodyGetsAHouseWhenTheAscendantRunsPast360) {
  HouseCusps cusps = ExampleCusps();
  cusps[1] = 380;  // reference 375: bodies below 15 degrees match no interval
  const BodyLongitudes bodies = {{10, 0, 15, 30, 100, 1.5, 14.999, 3, 200, 359.99}};
  // 10, 0, 1.5, 3 and 14.999 match no interval; they lie past the MC's
  // boundary (357) and before cusp 11's (29): house 10. 15 opens house 1; 30
  // lies in both house 1's and house 11's interval and ends in 11; 100, 200
  // and 359.99 (raised to 719.99) lie in house 12's interval, tried last.
  const int32_t houses[] = {10, 10, 1, 11, 12, 10, 10, 10, 12, 12};
  for (bool mundane : {false, true}) {
    ChartState state;
    for (int k = 1; k <= 10; ++k) state.planetHousesWork[k] = 6;
    (mundane ? MhpAssignPlanetHouses : AssignPlanetHouses)(state, bodies, cusps,
                                                           state.planetHouses);
    for (int k = 1; k <= 10; ++k)
      EXPECT_EQ(houses[k - 1], state.planetHouses[k]) << "body " << k << " mundane " << mundane;
  }
}

TEST(AssignPlanetHouses, ABodyAt360WithTheAscendantAt5) {
  HouseCusps cusps = ExampleCusps();
  cusps[1] = 5;  // boundary and reference exactly 0
  BodyLongitudes bodies = ExampleBodies();
  bodies[1] = 360.0;
  bodies[2] = 0.0;
  ChartState state;
  AssignPlanetHouses(state, bodies, cusps, state.planetHouses);
  EXPECT_EQ(1, state.planetHouses[1]);
  EXPECT_EQ(1, state.planetHouses[2]);
  for (int k = 1; k <= 10; ++k) {
    EXPECT_GE(state.planetHouses[k], 1);
    EXPECT_LE(state.planetHouses[k], 12);
  }
}

TEST(AssignPlanetHouses, BoundaryWrapsBelowZero) {
  // An angular cusp at 4.5 opens its house at 359.5, another cusp at 2 at 359.
  HouseCusps cusps = {{4.5, 32, 62, 92, 122, 152, 184.5, 212, 242, 272, 302, 332}};
  const BodyLongitudes bodies = {{359.5, 359.49, 0, 4, 31, 28.999, 184, 179.5, 179.49, 300}};
  const int32_t houses[] = {1, 12, 1, 1, 2, 1, 7, 7, 6, 11};
  ChartState state;
  AssignPlanetHouses(state, bodies, cusps, state.planetHouses);
  for (int k = 1; k <= 10; ++k) EXPECT_EQ(houses[k - 1], state.planetHouses[k]) << k;
}

}  // namespace
}  // namespace kelmora
