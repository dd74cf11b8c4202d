// The house-analogy comparison over small hand-built charts.
#include "techniques/house_analogies.h"

#include <gtest/gtest.h>

#include <string>

namespace kelmora {
namespace {

// Where each body rules, as (sign, ruler slot): the texts of a ruler show in
// that sign's mundane house.
struct RulerPlace {
  int sign;
  int slot;
};
constexpr RulerPlace kRulerPlaces[11] = {{0, 0}, {5, 1},  {4, 1},  {3, 1},  {2, 1}, {1, 1},
                                         {9, 1}, {10, 1}, {11, 2}, {12, 2}, {8, 2}};

// Every cusp in the middle of its own sign (the Ascendant at 15 degrees
// Aries), every body in Pisces and in the twelfth house, no aspect, no
// group. Both columns of every house then hold the same signs, and each
// pool holds Pisces' "il" through its rulers: every house matches, and no
// angle matches the ruler of its cusp's decan (the decan four signs on).
struct Chart {
  Chart() {
    for (int h = 1; h <= 12; ++h) chart.houseCusps[h] = 30.0 * (h - 1) + 15.0;
    for (int i = 1; i <= 10; ++i) {
      shown.shownPlanetSigns[i] = 12;
      chart.planetHouses[i] = 12;
      for (int j = 1; j <= 10; ++j) {
        const char cell = i == j ? '+' : '.';
        shown.aspectGlyphs[i][j] = cell;
        shown.aspectDirections[i][j] = cell;
        shown.conjunctionGroups[i][j] = cell;
      }
    }
  }
  // Body i squares (or opposes) body j, marked in i's row.
  void Aspect(int i, int j, char glyph, char directionInRowOfI) {
    shown.aspectGlyphs[i][j] = glyph;
    shown.aspectGlyphs[j][i] = glyph;
    shown.aspectDirections[i][j] = directionInRowOfI;
    shown.aspectDirections[j][i] = directionInRowOfI == 'A' ? 'F' : 'A';
  }
  const HouseAnalogies& Compare() {
    CompareHouseAnalogies(chart, shown, out);
    return out;
  }
  const std::string& AspectPairs(int body) {
    const RulerPlace place = kRulerPlaces[body];
    return Compare().mundaneRulerAspectPairs[place.sign][place.slot];
  }

  ChartState chart;
  ShownChart shown;
  HouseAnalogies out;
};

TEST(HouseAnalogiesTest, RowsOfOneAndTwoRulerSigns) {
  Chart c;
  c.chart.planetHouses[kMars] = 1;
  c.chart.planetHouses[kPluto] = 7;
  const HouseAnalogies& a = c.Compare();

  // Aries: Mars alone.
  EXPECT_EQ(a.signRulerLetters[1][1], 'E');
  EXPECT_EQ(a.signRulerLetters[1][2], ' ');
  EXPECT_EQ(a.mundaneRulerSignLetters[1][1], 'l');
  EXPECT_EQ(a.mundaneRulerSignLetters[1][2], ' ');
  EXPECT_EQ(a.mundaneRulerHouseLabels[1][1], "I");
  EXPECT_EQ(a.mundaneRulerHouseLabels[1][2], " ");
  EXPECT_EQ(a.mundaneRulerConjunctions[1][1], " ");
  EXPECT_EQ(a.mundaneRulerConjunctions[1][2], " ");
  EXPECT_EQ(a.mundaneRulerAspectPairs[1][1], "");
  EXPECT_EQ(a.mundaneRulerAspectPairs[1][2], " ");
  // Scorpio: Mars and Pluto, in both columns.
  EXPECT_EQ(a.signRulerLetters[8][2], 'J');
  EXPECT_EQ(a.mundaneRulerHouseLabels[8][2], "VII");
  EXPECT_EQ(a.horizonCuspSignLetters[8], 'h');
  EXPECT_EQ(a.horizonRulerLetters[8][1], 'E');
  EXPECT_EQ(a.horizonRulerLetters[8][2], 'J');
  EXPECT_EQ(a.horizonRulerSignLetters[8][2], 'l');
  EXPECT_EQ(a.horizonRulerHouseLabels[8][2], "VII");
  EXPECT_EQ(a.horizonRulerAspectPairs[8][2], "");
  // Occupants: a blank, then the bodies in body order.
  EXPECT_EQ(a.mundaneHouseOccupants[12], " ABCDEFGHIJ");
  EXPECT_EQ(a.mundaneHouseOccupants[1], " ");
  EXPECT_EQ(a.horizonHouseOccupants[1], " E");
  EXPECT_EQ(a.horizonHouseOccupants[7], " J");
  EXPECT_EQ(a.horizonHouseOccupants[12], " ABCDFGHI");
  // Every call rewrites the same table and the houses go to the shown copy.
  EXPECT_EQ(c.shown.shownPlanetHouses[kPluto], 7);
  EXPECT_EQ(c.Compare().signRulerLetters[12][2], 'I');
}

TEST(HouseAnalogiesTest, ConjunctionGroupsName) {
  Chart c;
  c.shown.conjunctionGroups[kSun][kMoon] = 'M';
  c.shown.conjunctionGroups[kMoon][kSun] = 'M';
  c.shown.conjunctionGroups[kSun][kSaturn] = 'M';
  c.shown.conjunctionGroups[kSaturn][kSun] = 'M';
  const HouseAnalogies& a = c.Compare();
  EXPECT_EQ(a.mundaneRulerConjunctions[5][1], " BG");  // the Sun rules Leo
  EXPECT_EQ(a.mundaneRulerConjunctions[4][1], " A");   // the Moon rules Cancer
  EXPECT_EQ(a.mundaneRulerConjunctions[3][1], " ");    // Mercury is in no group
}

struct AspectCase {
  const char* name;
  int giver;
  int receiver;
  char glyph;
  char directionInGiversRow;
  const char* received;
};

TEST(HouseAnalogiesTest, AspectRules) {
  const AspectCase cases[] = {
      {"Sun squares Moon", kSun, kMoon, 'R', 'A', "BE"},
      {"Sun opposes Moon", kSun, kMoon, 'W', 'A', "BE"},
      {"Moon ahead of the Sun", kSun, kMoon, 'R', 'F', ""},
      {"a trine gives nothing", kSun, kMoon, 'S', 'A', ""},
      {"Moon squares Sun", kMoon, kSun, 'R', 'A', "AD"},
      {"Venus squares Mars", kVenus, kMars, 'R', 'A', "BE"},
      {"Mars squares Venus", kMars, kVenus, 'W', 'A', "AD"},
      {"Mercury squares Saturn", kMercury, kSaturn, 'R', 'A', "F"},
      {"Mercury never Jupiter", kMercury, kJupiter, 'R', 'A', ""},
      {"Jupiter never Mercury", kJupiter, kMercury, 'R', 'A', ""},
      {"Saturn never Uranus", kSaturn, kUranus, 'W', 'A', ""},
      {"Uranus never Saturn", kUranus, kSaturn, 'R', 'A', ""},
      {"Neptune never Mercury", kNeptune, kMercury, 'R', 'A', ""},
      {"Neptune squares Sun", kNeptune, kSun, 'R', 'A', "C"},
      {"Pluto gives nothing", kPluto, kSun, 'R', 'A', ""},
      {"Pluto gives nothing to Venus", kPluto, kVenus, 'R', 'A', ""},
      {"Venus marked in her row", kVenus, kPluto, 'R', 'A', "BE"},
      {"Venus marked in Pluto's row", kPluto, kVenus, 'W', 'A', ""},
      {"Mars marked in his row", kMars, kPluto, 'R', 'A', "AD"},
  };
  for (const AspectCase& test : cases) {
    SCOPED_TRACE(test.name);
    Chart c;
    c.Aspect(test.giver, test.receiver, test.glyph, test.directionInGiversRow);
    EXPECT_EQ(c.AspectPairs(test.receiver), test.received);
  }
}

TEST(HouseAnalogiesTest, PlutosOwnRowReplacesVenusAndMars) {
  struct PlutoCase {
    const char* name;
    int body;
    char bodyRow;
    char plutoRow;
    const char* received;
  };
  const PlutoCase cases[] = {
      {"Venus row only", kVenus, 'A', 'F', "BE"}, {"Pluto row only", kVenus, 'F', 'A', "E"},
      {"both rows", kVenus, 'A', 'A', "E"},       {"Mars row only", kMars, 'A', 'F', "AD"},
      {"Mars, Pluto row", kMars, 'F', 'A', "D"},  {"Mars, both rows", kMars, 'A', 'A', "D"},
  };
  for (const PlutoCase& test : cases) {
    SCOPED_TRACE(test.name);
    Chart c;
    c.shown.aspectGlyphs[test.body][kPluto] = 'R';
    c.shown.aspectGlyphs[kPluto][test.body] = 'R';
    c.shown.aspectDirections[test.body][kPluto] = test.bodyRow;
    c.shown.aspectDirections[kPluto][test.body] = test.plutoRow;
    EXPECT_EQ(c.AspectPairs(kPluto), test.received);
  }
}

TEST(HouseAnalogiesTest, SameRuleTwiceIsHeldTwice) {
  Chart c;
  c.Aspect(kSun, kMoon, 'R', 'A');
  c.Aspect(kVenus, kMoon, 'W', 'A');
  c.Aspect(kJupiter, kMoon, 'R', 'A');
  EXPECT_EQ(c.AspectPairs(kMoon), "BEBEC");
}

TEST(HouseAnalogiesTest, VerdictTwoWhenNoAngleMatchesItsDecan) {
  Chart c;
  const HouseAnalogies& a = c.Compare();
  for (int h = 1; h <= 12; ++h) EXPECT_EQ(a.houseMatchFlags[h], '1') << h;
  EXPECT_EQ(a.mundaneMatchState, "2");
}

TEST(HouseAnalogiesTest, OneUnmatchedHouseGivesZero) {
  // Leo's ruler, the Sun, in Leo and the fourth house; Capricorn on the
  // fifth cusp, whose ruler Saturn stands in Pisces: Leo holds "de", the
  // fifth horizon house "ijkl". The blanks of the texts never match.
  Chart c;
  c.shown.shownPlanetSigns[kSun] = 5;
  c.chart.planetHouses[kSun] = 4;
  c.chart.houseCusps[5] = 285;
  const HouseAnalogies& a = c.Compare();
  for (int h = 1; h <= 12; ++h) EXPECT_EQ(a.houseMatchFlags[h], h == 5 ? '0' : '1') << h;
  EXPECT_EQ(a.mundaneMatchState, "0");

  // The Sun receiving Mercury's "il" from a square makes it match again.
  c.Aspect(kMercury, kSun, 'R', 'A');
  EXPECT_EQ(c.Compare().houseMatchFlags[5], '1');
  EXPECT_EQ(c.out.mundaneMatchState, "2");
}

TEST(HouseAnalogiesTest, DecanOfTheAngles) {
  // The Ascendant's mundane pool holds "ahil"; a cusp matches when the
  // decan's sign is ruled by Mars (Aries, Scorpio) or Jupiter (Sagittarius,
  // Pisces).
  struct DecanCase {
    double ascendant;
    const char* verdict;
  };
  const DecanCase cases[] = {
      {5, "1"},       // Aries, first decan: Aries
      {9.999, "1"},   //
      {10, "2"},      // exactly 10 degrees: the second decan, Leo
      {19.999, "2"},  //
      {20, "1"},      // exactly 20 degrees: the third decan, Sagittarius
      {95, "2"},      // Cancer, first decan: Cancer
      {105, "1"},     // 15 Cancer: Scorpio (4 + 4)
      {115, "1"},     // 25 Cancer: Pisces (4 + 8 = 12)
      {345, "2"},     // 15 Pisces: Cancer (12 + 4 = 16, less 12)
      {355, "1"},     // 25 Pisces: Scorpio (12 + 8 = 20, less 12)
      {365, "1"},     // past the circle: 5 degrees Aries
      {370, "2"},     // past the circle: 10 degrees Aries
  };
  for (const DecanCase& test : cases) {
    SCOPED_TRACE(test.ascendant);
    Chart c;
    c.chart.houseCusps[1] = test.ascendant;
    EXPECT_EQ(c.Compare().mundaneMatchState, test.verdict);
  }
}

TEST(HouseAnalogiesTest, CuspPastTheCircleTakesItsSign) {
  Chart c;
  c.chart.houseCusps[1] = 365;
  c.chart.houseCusps[7] = 545;  // 185: Libra
  const HouseAnalogies& a = c.Compare();
  EXPECT_EQ(a.horizonCuspSignLetters[1], 'a');
  EXPECT_EQ(a.horizonRulerLetters[1][1], 'E');
  EXPECT_EQ(a.horizonCuspSignLetters[7], 'g');
}

TEST(HouseAnalogiesTest, OneMatchingAngleIsEnough) {
  Chart c;
  c.chart.houseCusps[10] = 275;  // Capricorn, first decan: "jk" is in its pool
  EXPECT_EQ(c.Compare().mundaneMatchState, "1");
}

}  // namespace
}  // namespace kelmora
