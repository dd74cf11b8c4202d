#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "tables/tables.h"

namespace kelmora {
namespace {

TEST(OrbTables, StartUpCopyIsBitEqualAndSecondFillKeepsEdits) {
  FillBuiltInTables();
  EXPECT_EQ(0, std::memcmp(&orbTable, &defaultOrbTable, sizeof(OrbTable)));

  const double edited = orbTable[3][1];
  orbTable[3][1] = 20.5;
  FillBuiltInTables();
  EXPECT_EQ(20.5, orbTable[3][1]);
  EXPECT_EQ(15.0, defaultOrbTable[3][1]);
  orbTable[3][1] = edited;
}

TEST(OrbTables, AxisRowsLeaveOutTheMinorAspects) {
  for (int axis : {1, 2})
    for (int column : {2, 3, 7, 8}) {
      EXPECT_EQ(0.0, defaultOrbTable[axis][column]);
      EXPECT_FALSE(std::signbit(defaultOrbTable[axis][column]));
    }
}

// The pair orb of two bodies is the mean of their rows; an axis aspect takes
// the mean of the axis row and the body's row.
TEST(OrbTables, PairOrbs) {
  struct Case {
    int rowA, rowB, column;
    double orb;
  };
  const Case cases[] = {
      {3, 4, 1, 13.5},   // Sun-Moon conjunction
      {3, 12, 9, 11.5},  // Sun-Pluto opposition
      {8, 9, 5, 8.0},    // Jupiter-Saturn square
      {3, 7, 6, 7.5},    // Sun-Mars trine
      {5, 6, 2, 2.0},    // Mercury-Venus semi-sextile
      {1, 3, 1, 10.0},   // Ascendant-Sun conjunction
      {2, 4, 9, 8.5},    // MC-Moon opposition
  };
  for (const Case& c : cases)
    EXPECT_EQ(c.orb, (defaultOrbTable[c.rowA][c.column] + defaultOrbTable[c.rowB][c.column]) / 2)
        << c.rowA << "/" << c.rowB << " column " << c.column;
}

}  // namespace
}  // namespace kelmora
