// The conjunction texts and flags, the rulership of the chart, the house and
// mundane ruler sentences and the decan lists.

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>

#include "chartwindow/ruler_state.h"
#include "engine/recompute.h"
#include "tables/tables.h"

namespace kelmora {
namespace {

// A chart with no conjunctions, bodies and cusps spread over the signs.
struct ChartFixture {
  ChartState state;
  ShownChart shown;
  RulerState rulers;

  // Body i stands in house i, and the conjunction matrix has '+' on its diagonal and '.'
  // elsewhere, so no body has a partner until Group is called.
  ChartFixture() {
    const double longitudes[] = {5, 35, 65, 95, 185, 245, 305, 15, 45, 75};
    for (int i = 1; i <= 10; ++i) {
      shown.shownPlanetLongitudes[i] = longitudes[i - 1];
      state.planetHousesWork[i] = i;
      for (int j = 1; j <= 10; ++j) shown.conjunctionGroups[i][j] = i == j ? '+' : '.';
    }
    // Cusps at 2, 32, …, 332 put each house's cusp in the sign with the same number: house 4 at 92
    // is in sign 4.
    for (int h = 1; h <= 12; ++h) shown.shownHouseCusps[h] = 30.0 * (h - 1) + 2;
    // aspectMatrix is the work copy that PrepareRulership edits; conjunctionGroups keeps the shown
    // values.
    state.aspectMatrix = shown.conjunctionGroups;
  }
  // Puts the bodies into one conjunction group.
  void Group(std::initializer_list<int> bodies) {
    // Marks every pair of distinct bodies 'M' and leaves the diagonal alone. Overlapping calls
    // only add marks.
    for (int i : bodies) {
      for (int j : bodies) {
        if (i != j) shown.conjunctionGroups[i][j] = 'M';
      }
    }
    // Recopied so the work matrix always matches the groups as the last Group call left them.
    state.aspectMatrix = shown.conjunctionGroups;
  }
  // BuildRulerSentences reads the rulership table that PrepareRulership fills, so the order
  // matters.
  void Run() {
    PrepareRulership(state, shown, rulers);
    BuildRulerSentences(state, shown, rulers);
  }
};

TEST(RulershipTest, ConjunctionTextsAndFlags) {
  ChartFixture chart;
  chart.Group({kSun, kMoon, kUranus});
  chart.Group({kMercury, kVenus, kMars});
  chart.Group({kJupiter, kNeptune});
  // A stale row text for a body with no partner must be cleared, not kept.
  chart.rulers.conjunctionRowTexts[kSaturn] = QStringLiteral("stale");
  PrepareRulership(chart.state, chart.shown, chart.rulers);

  struct Expected {
    int body;
    const char* text;
    int flag;
  };
  // Each row text has one 'M' per partner. The flag is not the same for every member of a group:
  // Sun and Moon get 0, while Uranus gets 1.
  const Expected expected[] = {
      {kSun, "MM", 0},     {kMoon, "MM", 0},   {kUranus, "MM", 1},  // Uranus: its own column is "+"
      {kMercury, "MM", 1}, {kVenus, "MM", 1},  {kMars, "MM", 1},
      {kJupiter, "M", 1},  {kNeptune, "M", 1},  // one partner counts, an outer one too
      {kSaturn, "", 0},    {kPluto, "", 0},
  };
  for (const Expected& e : expected) {
    EXPECT_EQ(QString::fromLatin1(e.text), chart.rulers.conjunctionRowTexts[e.body]) << e.body;
    EXPECT_EQ(e.flag, chart.rulers.conjunctionFlags[e.body]) << e.body;
  }
  // The diagonal and the "." cells of the work matrix are emptied.
  EXPECT_EQ(0, chart.state.aspectMatrix[kSun][kSun]);
  EXPECT_EQ(0, chart.state.aspectMatrix[kSun][kSaturn]);
  EXPECT_EQ('M', chart.state.aspectMatrix[kSun][kUranus]);
  EXPECT_EQ('+', chart.shown.conjunctionGroups[kSun][kSun]);
}

TEST(RulershipTest, TheSignEachBodyRules) {
  struct Case {
    int body;
    double longitude;
    int partner;  // 0: none
    int sign;
  };
  // The cases show each body with two signs choosing by the parity of the sign it stands in.
  // Mercury at 65 (sign 3, odd) rules Gemini, and at 160 (sign 6, even) rules Virgo. One partner
  // swaps the choice. Sun and Moon always rule 5 and 4.
  const Case cases[] = {
      {kMercury, 65, 0, 3},      {kMercury, 160, 0, 6},       // alone: odd sign, even sign
      {kMercury, 65, kPluto, 6}, {kMercury, 160, kPluto, 3},  // one partner swaps the choice
      {kMercury, 45, 0, 6},      {kMercury, 45, kSun, 3},
      {kVenus, 185, 0, 7},       {kVenus, 35, 0, 2},
      {kMars, 5, 0, 1},          {kMars, 215, 0, 8},
      {kJupiter, 245, 0, 9},     {kJupiter, 335, 0, 12},
      {kSaturn, 305, 0, 11},     {kSaturn, 275, 0, 10},
      {kSun, 5, 0, 5},           {kSun, 35, kMoon, 5},
      {kMoon, 5, 0, 4},          {kMoon, 35, kSun, 4},
  };
  for (const Case& c : cases) {
    ChartFixture chart;
    chart.shown.shownPlanetLongitudes[c.body] = c.longitude;
    if (c.partner != 0) chart.Group({c.body, c.partner});
    PrepareRulership(chart.state, chart.shown, chart.rulers);
    EXPECT_EQ(c.sign, chart.rulers.rulershipTable[c.body])
        << "body " << c.body << " at " << c.longitude << " with " << c.partner;
  }
}

TEST(RulershipTest, HouseSentences) {
  ChartFixture chart;
  // Cusp 1 at 100 is sign 4. The Moon rules it and is moved to house 10, which gives the " X" in
  // the sentence and houseRulers[1] = 10.
  chart.shown.shownHouseCusps[1] = 100;  // Cancer: the Moon's
  chart.state.planetHousesWork[kMoon] = 10;
  chart.shown.shownHouseCusps[4] = 160;  // Virgo, while Mercury alone at 65 rules Gemini
  chart.shown.shownHouseCusps[7] = 310;  // Aquarius, Saturn alone at 305 rules it
  chart.state.planetHousesWork[kSaturn] = 4;
  chart.shown.shownHouseCusps[8] = 320;        // Aquarius again: the same ruler's house
  // 360 / 30 + 1 = 13, a sign no body rules, so house 12 gets the no-ruler sentence.
  chart.shown.shownHouseCusps[12] = 360;       // sign 13: nobody's
  // A ruler in house 0 counts as no ruler: house 9's cusp at 250 is Jupiter's sign, yet its
  // sentence says it has none.
  chart.state.planetHousesWork[kJupiter] = 0;  // Jupiter at 245 rules Sagittarius
  chart.shown.shownHouseCusps[9] = 250;
  chart.Run();

  const RulerState& r = chart.rulers;
  // House numbers are padded to two characters, and houses 1, 4, 7 and 10 are written in Roman
  // numerals.
  EXPECT_EQ(QStringLiteral("Az  I-es ház ura a  X-ben. "), r.houseRulerLines[1]);
  EXPECT_EQ(QStringLiteral("Az IV-es háznak nincs ura. "), r.houseRulerLines[4]);
  EXPECT_EQ(QStringLiteral("Az VII-es ház ura a IV-ben. "), r.houseRulerLines[7]);
  EXPECT_EQ(QStringLiteral("Az  8-es ház ura a IV-ben. "), r.houseRulerLines[8]);
  EXPECT_EQ(QStringLiteral("Az  9-es háznak nincs ura. "), r.houseRulerLines[9]);
  EXPECT_EQ(QStringLiteral("Az 12-es háznak nincs ura. "), r.houseRulerLines[12]);
  EXPECT_EQ(10, r.houseRulers[1]);
  EXPECT_EQ(0, r.houseRulers[12]);
  QString joined;
  for (int h = 1; h <= 12; ++h) joined += r.houseRulerLines[h];
  // The full text is the twelve sentences joined in house order with nothing between them.
  EXPECT_EQ(joined, r.houseRulerText);
  for (int h = 1; h <= 12; ++h) EXPECT_EQ(h, r.cuspSigns[h]);  // the mundane houses are the signs
}

TEST(RulershipTest, MundaneSentences) {
  {
    ChartFixture chart;
    // At 200 the Sun stands in sign 7. Mundane sentences place a ruler by the sign of its
    // longitude, not by its house, so house 5 (Leo) gets "VII".
    chart.shown.shownPlanetLongitudes[kSun] = 200;
    chart.Run();
    EXPECT_EQ(7, chart.rulers.mundaneRulers[5]);
    EXPECT_EQ(QStringLiteral("Az  5-es mundán ház ura a VII-ben. "),
              chart.rulers.mundaneRulerLines[5]);
    // Mercury alone at 65 rules Gemini, so Virgo has no ruler.
    EXPECT_EQ(QStringLiteral("Az  6-es mundán háznak nincs ura. "),
              chart.rulers.mundaneRulerLines[6]);
  }
  {
    ChartFixture chart;  // Mars at 100 with Venus alone: it rules Aries
    chart.shown.shownPlanetLongitudes[kMars] = 100;
    // Mars at 100 is in an even sign, which alone would mean Scorpio; one partner swaps this to
    // Aries, where it stands in sign 4.
    chart.Group({kMars, kVenus});
    chart.Run();
    EXPECT_EQ(QStringLiteral("Az  I-es mundán ház ura a IV-ben. "),
              chart.rulers.mundaneRulerLines[1]);
  }
  {
    ChartFixture chart;  // the same Mars alone rules Scorpio
    chart.shown.shownPlanetLongitudes[kMars] = 100;
    chart.Run();
    EXPECT_EQ(QStringLiteral("Az  I-es mundán háznak nincs ura. "),
              chart.rulers.mundaneRulerLines[1]);
    EXPECT_EQ(QStringLiteral("Az  8-es mundán ház ura a IV-ben. "),
              chart.rulers.mundaneRulerLines[8]);
  }
  {
    // A ruler at exactly 360 degrees stands in Aries, not in a sign 13.
    ChartFixture chart;
    chart.shown.shownPlanetLongitudes[kSaturn] = 360.0;  // alone, k = 12 made odd: Aquarius
    chart.Run();
    // The position wraps to 1 while the ruled sign stays 11, so the sentence reads " I".
    EXPECT_EQ(11, chart.rulers.rulershipTable[kSaturn]);
    EXPECT_EQ(1, chart.rulers.mundaneRulers[11]);
    EXPECT_EQ(QStringLiteral("Az 11-es mundán ház ura a  I-ben. "),
              chart.rulers.mundaneRulerLines[11]);
  }
}

TEST(RulershipTest, SevenSignsHaveARulerAndFiveNone) {
  // Each body i moves by offset × i degrees, and fmod keeps the result below 360. The two larger
  // offsets also pair Mercury with Jupiter, so swapped choices are covered.
  for (double offset : {0.0, 17.0, 29.5, 133.0}) {
    ChartFixture chart;
    for (int i = 1; i <= 10; ++i) {
      double& x = chart.shown.shownPlanetLongitudes[i];
      x = std::fmod(x + offset * i, 360.0);
    }
    if (offset > 20) chart.Group({kMercury, kJupiter});
    chart.Run();
    int withoutRuler = 0;
    QString joined;
    for (int h = 1; h <= 12; ++h) {
      withoutRuler += chart.rulers.mundaneRulers[h] == 0;
      EXPECT_TRUE(chart.rulers.mundaneRulerLines[h].endsWith(QStringLiteral(". ")));
      joined += chart.rulers.mundaneRulerLines[h];
    }
    // The seven ruling bodies choose from the disjoint sign pairs {3,6}, {2,7}, {1,8}, {9,12},
    // {10,11}, plus 5 and 4, so they always cover seven different signs and leave five without a
    // ruler.
    EXPECT_EQ(5, withoutRuler) << offset;
    EXPECT_EQ(joined, chart.rulers.mundaneRulerText);
  }
}

TEST(DecanTest, DecanSigns) {
  struct Case {
    double longitude;
    int sign;
  };
  // The decan sign is the sign plus 4 for each full decan, wrapped into 1 to 12. At 45.5 (Taurus,
  // second decan) that gives 2 + 4 = 6. At 350 it gives 12 + 8 − 12 = 8, and 360 wraps to Aries.
  const Case cases[] = {
      {0, 1},     {9.99, 1}, {10.0, 5}, {29.99, 9}, {30.0, 2}, {45.5, 6}, {110, 12},   {119.99, 12},
      {135.5, 9}, {250, 1},  {330, 12}, {340, 4},   {350, 8},  {355, 8},  {359.99, 8}, {360, 1},
  };
  for (const Case& c : cases) {
    ShownChart shown;
    shown.shownPlanetLongitudes[kSun] = c.longitude;
    DecanState decans;
    BuildDecanLists(shown, decans);
    EXPECT_EQ(c.sign, decans.decanSigns[kSun]) << c.longitude;
  }
}

TEST(DecanTest, DecanGlyphsInBodyOrder) {
  ShownChart shown;
  // Sagittarius, Scorpio, Pisces, Virgo; the rest on the first decans of Aries.
  const double longitudes[] = {135.5, 355.0, 110.0, 40.0, 270, 1, 2, 3, 4, 55};
  // Body i puts letter 'A' + i − 1 into the list of its decan sign, in body order. Bodies 6 to 9
  // all fall in Aries's first decan, so sign 1 collects "FGHI".
  for (int i = 1; i <= 10; ++i) shown.shownPlanetLongitudes[i] = longitudes[i - 1];
  DecanState decans;
  // Index 11 lies past the ten bodies, and the lists must leave it alone; the stale glyph for sign
  // 3 must be cleared.
  decans.decanSigns[11] = 7.5;  // the drawing's scratch stays
  decans.decanGlyphs[3] = QStringLiteral("stale");
  // A second run must give the same lists, which shows they are rebuilt rather than appended to.
  for (int run = 0; run < 2; ++run) {
    BuildDecanLists(shown, decans);
    EXPECT_EQ(QStringLiteral("A"), decans.decanGlyphs[9]);
    EXPECT_EQ(QStringLiteral("B"), decans.decanGlyphs[8]);
    EXPECT_EQ(QStringLiteral("C"), decans.decanGlyphs[12]);
    EXPECT_EQ(QStringLiteral("D"), decans.decanGlyphs[6]);
    EXPECT_EQ(QStringLiteral("FGHI"), decans.decanGlyphs[1]);
    EXPECT_EQ(QStringLiteral("EJ"),
              decans.decanGlyphs[10]);  // Mars in Capricorn, Pluto in Taurus's third decan
    EXPECT_EQ(QString(), decans.decanGlyphs[3]);
    EXPECT_EQ(7.5, decans.decanSigns[11]);
  }
}

// The text steps between the engine steps of a whole recompute.
TEST(RulershipTest, BetweenTheEngineStepsOfARealChart) {
  FillBuiltInTables();
  orbTable = defaultOrbTable;
  ChartState state;
  state.chartTime = {2000, 1, 1, 12, 0, 0};
  state.chartPlaceName = "Budapest";
  // The copy is recomputed in one call and serves as the reference for the run that is split into
  // steps.
  ChartState plainState = state;
  ShownChart shown, plainShown;
  RecomputeChart(plainState, plainShown);

  RulerState rulers;
  DecanState decans;
  // The text steps are placed between engine steps. Equal aspect directions show that they change
  // nothing the later engine steps compute.
  RunRecomputeSteps(state, shown, kDayNumberStep, kConjunctionStep);
  PrepareRulership(state, shown, rulers);
  RunRecomputeSteps(state, shown, kAspectDirectionStep, kPlanetHouseStep);
  BuildRulerSentences(state, shown, rulers);
  BuildDecanLists(shown, decans);

  for (int i = 1; i <= 10; ++i) {
    for (int j = 1; j <= 10; ++j) {
      EXPECT_EQ(plainShown.aspectDirections[i][j], shown.aspectDirections[i][j]);
      // The later steps overwrite the work matrix that PrepareRulership partly emptied, so it ends
      // equal to the aspect directions.
      EXPECT_EQ(shown.aspectDirections[i][j], state.aspectMatrix[i][j]);
    }
  }
  int letters = 0;
  for (int s = 1; s <= 12; ++s) letters += decans.decanGlyphs[s].size();
  // One letter per body, whatever signs the real chart puts them in.
  EXPECT_EQ(10, letters);
  int withoutRuler = 0;
  for (int h = 1; h <= 12; ++h) withoutRuler += rulers.mundaneRulers[h] == 0;
  EXPECT_EQ(5, withoutRuler);
  for (int h = 1; h <= 12; ++h) {
    // The cusp's sign is its longitude divided by 30, rounded down, plus one. Each of the seven
    // ruling bodies that rules that sign must report its own house as the ruler's house.
    const int sign = static_cast<int>(shown.shownHouseCusps[h] / 30) + 1;
    for (int p = 1; p <= 7; ++p) {
      if (rulers.rulershipTable[p] == sign) {
        EXPECT_EQ(state.planetHousesWork[p], rulers.houseRulers[h]);
      }
    }
  }
  EXPECT_TRUE(rulers.houseRulerText.startsWith(QStringLiteral("Az  I-es ")));
}

}  // namespace
}  // namespace kelmora
