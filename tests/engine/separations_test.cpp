#include "engine/separations.h"

#include <gtest/gtest.h>

namespace kelmora {
namespace {

BodyLongitudes Longitudes(std::initializer_list<double> values) {
  BodyLongitudes l{};
  int k = 1;
  for (double v : values) l[k++] = v;
  return l;
}

TEST(ComputePlanetSeparations, FoldsToTheShorterArc) {
  struct Case {
    double a, b, separation;
  } const cases[] = {
      {350, 10, 20},
      {0, 180, 180},
      {0, 180.5, 179.5},
      {42.25, 42.25, 0},
      {359.75, 0.25, 0.5},
      // The difference rounded once to extended precision and then to a
      // double; rounded straight to a double it would come out one unit in
      // the last place away.
      {0x1.6a7abc3cc1722p+7, 0x1.cb2f0198a4801p-5, 178.81633530092591},
      {0x1.18c5e5159ab2fp+8, 0x1.543c2d0163ffap-7, 79.237356349665674},
  };
  for (const Case& c : cases) {
    ChartState state;
    ComputePlanetSeparations(state, Longitudes({c.a, c.b}));
    EXPECT_EQ(c.separation, state.planetSeparations[1][2]) << c.a << " " << c.b;
    EXPECT_EQ(c.separation, state.planetSeparations[2][1]) << c.a << " " << c.b;
  }
}

TEST(ComputePlanetSeparations, WritesDecadesSymmetricSeparationsAndItsCopy) {
  const BodyLongitudes in = Longitudes({0, 9.99, 10.0, 359.99, 29.99, 30.0, 123.4, 200, 271, 45});
  ChartState state;
  state.planetSigns[1] = 77;  // the main routine leaves the signs alone
  ComputePlanetSeparations(state, in);
  const double decades[] = {0, 0, 10, 350, 20, 30, 120, 200, 270, 40};
  for (int i = 1; i <= 10; ++i) {
    EXPECT_EQ(decades[i - 1], state.planetDecades[i]) << i;
    EXPECT_EQ(in[i], state.separationSource[i]);
    EXPECT_EQ(0.0, state.planetSeparations[i][i]);
    for (int j = 1; j <= 10; ++j) {
      EXPECT_EQ(state.planetSeparations[i][j], state.planetSeparations[j][i]);
      EXPECT_GE(state.planetSeparations[i][j], 0.0);
      EXPECT_LE(state.planetSeparations[i][j], 180.0);
    }
  }
  EXPECT_EQ(77.0, state.planetSigns[1]);
  EXPECT_EQ(0.0, state.planetSigns[2]);

  ChartState mundane;
  MhpComputePlanetSeparations(mundane, in);
  const double signs[] = {1, 1, 1, 12, 1, 2, 5, 7, 10, 2};
  for (int i = 1; i <= 10; ++i) {
    EXPECT_EQ(signs[i - 1], mundane.planetSigns[i]) << i;
    EXPECT_EQ(state.planetDecades[i], mundane.planetDecades[i]);
    EXPECT_EQ(state.separationSource[i], mundane.separationSource[i]);
    for (int j = 1; j <= 10; ++j)
      EXPECT_EQ(state.planetSeparations[i][j], mundane.planetSeparations[i][j]);
  }
}

}  // namespace
}  // namespace kelmora
