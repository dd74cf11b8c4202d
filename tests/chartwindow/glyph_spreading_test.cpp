// Spreading of the planet glyphs: the listed cases of close and equal
// longitudes, the closing pair across 0 Aries, and an end on every input.

#include "chartwindow/glyph_spreading.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "chartwindow/text_tables.h"

namespace kelmora {
namespace {

BodyLetters AllDirect() {
  BodyLetters m{};
  for (char& c : m) c = 'D';
  return m;
}

BodyLongitudes Longitudes(std::initializer_list<double> values) {
  BodyLongitudes l{};
  int i = 1;
  for (double v : values) l[i++] = v;
  return l;
}

// The display longitude of body p.
double ShownAt(const DisplaySlots& spread, int body) {
  return spread[FindSlotOfBody(spread, planetGlyphLetters[body])].displayLongitude;
}

std::string LettersInSlotOrder(const DisplaySlots& spread) {
  std::string s;
  for (const DisplaySlot& slot : spread) s += slot.glyphLetter;
  return s;
}

struct SpreadCase {
  const char* name;
  BodyLongitudes longitudes;
  int pushes;
  std::vector<std::pair<int, double>> shown;  // body, display longitude
};

TEST(GlyphSpreadingTest, ListedCases) {
  const SpreadCase cases[] = {
      {"all at least 6 apart",
       Longitudes({10, 50, 90, 130, 170, 210, 250, 290, 330, 355}),
       0,
       {{1, 10}, {9, 330}, {10, 355}}},
      {"exactly 6 apart",
       Longitudes({100, 106, 10, 50, 150, 200, 250, 290, 320, 340}),
       0,
       {{1, 100}, {2, 106}}},
      {"5.9 apart",
       Longitudes({100, 105.9, 10, 50, 150, 200, 250, 290, 320, 340}),
       1,
       {{1, 98}, {2, 107.9}}},
      {"two equal",
       Longitudes({100, 100, 10, 50, 150, 200, 250, 290, 320, 340}),
       2,
       {{1, 96}, {2, 104}}},
      {"pair across 0 Aries",
       Longitudes({359, 1, 50, 90, 130, 170, 210, 250, 290, 320}),
       1,
       {{1, 357}, {2, 3}}},
      {"three close",
       Longitudes({100, 101, 102, 10, 50, 150, 200, 250, 290, 320}),
       6,
       {{1, 94}, {3, 100}, {2, 109}}},
      {"cluster over 0 Aries",
       Longitudes({0.5, 1.0, 359.8, 50, 90, 130, 170, 210, 250, 290}),
       6,
       {{1, 0.5}, {2, 7.0}, {3, 353.8}}},
  };
  for (const SpreadCase& c : cases) {
    SCOPED_TRACE(c.name);
    int pushes = -1;
    const DisplaySlots spread =
        SpreadPlanetGlyphs(c.longitudes, planetGlyphLetters, AllDirect(), &pushes);
    EXPECT_EQ(c.pushes, pushes);
    for (auto [body, expected] : c.shown) EXPECT_NEAR(expected, ShownAt(spread, body), 1e-9);
  }
}

TEST(GlyphSpreadingTest, SlotsStandInAscendingOrder) {
  const DisplaySlots spread =
      SpreadPlanetGlyphs(Longitudes({100, 100, 10, 50, 150, 200, 250, 290, 320, 340}),
                         planetGlyphLetters, AllDirect());
  EXPECT_EQ("CDABEFGHIJ", LettersInSlotOrder(spread));
  for (int k = 1; k < 10; ++k)
    EXPECT_LT(spread[k].displayLongitude, spread[k + 1].displayLongitude);
}

TEST(GlyphSpreadingTest, BodyAtZeroIsShownAt360WithItsOwnLabels) {
  BodyLetters motion = AllDirect();
  motion[1] = 'R';
  const DisplaySlots spread = SpreadPlanetGlyphs(
      Longitudes({0, 36, 72, 108, 144, 180, 216, 252, 288, 324}), planetGlyphLetters, motion);
  EXPECT_EQ('A', spread[10].glyphLetter);
  EXPECT_EQ(360, spread[10].displayLongitude);
  EXPECT_EQ('R', spread[10].motionLetter);
  EXPECT_EQ(0, spread[10].degreeInSign);
  EXPECT_EQ(0, spread[10].minutes);
  EXPECT_EQ(36, spread[1].displayLongitude);
}

TEST(GlyphSpreadingTest, TenEqualLongitudes) {
  struct {
    double at;
    int pushes;  // -1: not checked
    const char* letters;
    double spread[10];
  } cases[] = {
      {180, 220, "ACFJIBEHDG", {152, 158, 164, 170, 176, 184, 190, 196, 202, 208}},
      {359, -1, "HFIGDCAJBE", {3, 9, 15, 21, 27, 331, 337, 343, 349, 355}},
      {0, -1, "BEHDGACFJI", {4, 10, 16, 22, 28, 332, 338, 344, 350, 356}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.at);
    BodyLongitudes l{};
    for (double& v : l) v = c.at;
    int pushes = 0;
    const DisplaySlots spread = SpreadPlanetGlyphs(l, planetGlyphLetters, AllDirect(), &pushes);
    if (c.pushes >= 0) {
      EXPECT_EQ(c.pushes, pushes);
    }
    EXPECT_LT(pushes, kMaxGlyphPushes);
    EXPECT_EQ(c.letters, LettersInSlotOrder(spread));
    for (int k = 1; k <= 10; ++k) {
      EXPECT_DOUBLE_EQ(c.spread[k - 1], spread[k].displayLongitude) << "slot " << k;
      // Degree and minutes stay those of the true place.
      EXPECT_DOUBLE_EQ(c.at - 30 * static_cast<int>(c.at / 30), spread[k].degreeInSign);
    }
  }
}

TEST(GlyphSpreadingTest, DegreeAndMinutesOfTheTruePlace) {
  const DisplaySlots spread =
      SpreadPlanetGlyphs(Longitudes({37.0983, 10, 50, 90, 130, 170, 210, 250, 290, 330}),
                         planetGlyphLetters, AllDirect());
  const DisplaySlot& sun = spread[FindSlotOfBody(spread, 'A')];
  EXPECT_NEAR(7.0983, sun.degreeInSign, 1e-12);
  EXPECT_NEAR(5.898, sun.minutes, 1e-9);
}

// Clustered random charts all end with every neighbour gap at least 6
// degrees, far below the push limit.
TEST(GlyphSpreadingTest, EveryInputComesToAnEnd) {
  std::mt19937 random(7);
  std::uniform_real_distribution<double> centre(0, 360), spread(0, 25);
  int most = 0;
  for (int run = 0; run < 3000; ++run) {
    BodyLongitudes l{};
    const double c = centre(random), width = spread(random);
    for (double& v : l) {
      v = c + std::uniform_real_distribution<double>(0, width)(random);
      if (v >= 360) v -= 360;
    }
    int pushes = 0;
    const DisplaySlots spread = SpreadPlanetGlyphs(l, planetGlyphLetters, AllDirect(), &pushes);
    ASSERT_LT(pushes, kMaxGlyphPushes);
    most = std::max(most, pushes);
    for (int k = 1; k <= 10; ++k) {
      double gap = k < 10 ? spread[k + 1].displayLongitude - spread[k].displayLongitude
                          : spread[1].displayLongitude + 360 - spread[10].displayLongitude;
      while (gap < 0) gap += 360;
      while (gap >= 360) gap -= 360;
      EXPECT_GE(gap, 6 - 1e-9) << "run " << run << " slot " << k;
    }
  }
  EXPECT_LT(most, kMaxGlyphPushes / 10);
}

}  // namespace
}  // namespace kelmora
