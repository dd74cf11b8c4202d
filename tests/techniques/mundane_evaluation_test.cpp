// The mundane-house evaluation on the second chart: the moment, the place,
// the date's normalisation, the UT day, repeatability, and a chart on screen
// that no evaluation writes.
#include "techniques/mundane_evaluation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "chartwindow/chart_drawing.h"
#include "chartwindow/program_state.h"
#include "chartwindow/ruler_state.h"
#include "engine/day_numbers.h"
#include "engine/daylight_saving.h"
#include "engine/numeric.h"
#include "engine/recompute.h"
#include "platform/recording_canvas.h"
#include "tables/tables.h"
#include "tests/support/chart_compare.h"

namespace kelmora {
namespace {

// This compares raw bytes, so it only suits plain arrays and structs of trivial types. Any padding
// bytes take part in the comparison.
template <class T>
bool Same(const T& a, const T& b) {
  return std::memcmp(&a, &b, sizeof a) == 0;
}

// The character tables are compared as whole blocks. The string tables are compared cell by cell,
// over houses 1 to 12 and ruler columns 1 and 2.
void ExpectSameAnalogies(const HouseAnalogies& a, const HouseAnalogies& b) {
  EXPECT_TRUE(Same(a.horizonCuspSignLetters, b.horizonCuspSignLetters));
  EXPECT_TRUE(Same(a.horizonRulerLetters, b.horizonRulerLetters));
  EXPECT_TRUE(Same(a.mundaneRulerSignLetters, b.mundaneRulerSignLetters));
  EXPECT_TRUE(Same(a.horizonRulerSignLetters, b.horizonRulerSignLetters));
  EXPECT_TRUE(Same(a.houseMatchFlags, b.houseMatchFlags));
  EXPECT_EQ(a.mundaneMatchState, b.mundaneMatchState);
  for (int h = 1; h <= 12; ++h) {
    EXPECT_EQ(a.mundaneHouseOccupants[h], b.mundaneHouseOccupants[h]);
    EXPECT_EQ(a.horizonHouseOccupants[h], b.horizonHouseOccupants[h]);
    for (int r = 1; r <= 2; ++r) {
      EXPECT_EQ(a.mundaneRulerHouseLabels[h][r], b.mundaneRulerHouseLabels[h][r]);
      EXPECT_EQ(a.horizonRulerHouseLabels[h][r], b.horizonRulerHouseLabels[h][r]);
      EXPECT_EQ(a.mundaneRulerConjunctions[h][r], b.mundaneRulerConjunctions[h][r]);
      EXPECT_EQ(a.horizonRulerConjunctions[h][r], b.horizonRulerConjunctions[h][r]);
      EXPECT_EQ(a.mundaneRulerAspectPairs[h][r], b.mundaneRulerAspectPairs[h][r]);
      EXPECT_EQ(a.horizonRulerAspectPairs[h][r], b.horizonRulerAspectPairs[h][r]);
    }
  }
}

class MundaneEvaluationTest : public testing::Test {
 protected:
  // The orb table is shared program state. Each test resets it to the defaults so an earlier test
  // cannot change the aspects found.
  void SetUp() override { orbTable = defaultOrbTable; }
};

TEST_F(MundaneEvaluationTest, SameMomentGivesTheSameResultsWhateverCameBefore) {
  ClockTime moment{1987, 6, 14, 16, 42, 10};
  MundaneState fresh;
  EvaluateHouseAnalogies(fresh, moment, "Budapest");

  MundaneState used;
  ClockTime other{2031, 11, 2, 3, 7, 55};
  // The first evaluation, with a different place and moment, leaves state behind. Evaluating the
  // same moment afterwards must give exactly what a fresh state gives.
  EvaluateHouseAnalogies(used, other, "Szeged");
  EvaluateHouseAnalogies(used, moment, "Budapest");
  EXPECT_TRUE(test::SameShownChart(fresh.shown, used.shown));
  ExpectSameAnalogies(fresh.analogies, used.analogies);
  EXPECT_TRUE(Same(fresh.chart.aspectMatrix, used.chart.aspectMatrix));
  EXPECT_TRUE(Same(fresh.chart.aspectSeparations, used.chart.aspectSeparations));

  // The work matrix ends holding the direction marks; the letters stay in
  // aspectGlyphs with "+" on the diagonal.
  EXPECT_TRUE(Same(used.chart.aspectMatrix, used.shown.aspectDirections));
  // Only the diagonal is checked here: the aspect letters and the direction marks must sit in
  // separate tables.
  for (int i = 1; i <= 10; ++i) EXPECT_EQ(used.shown.aspectGlyphs[i][i], '+');
}

TEST_F(MundaneEvaluationTest, VerdictOnlyGivesTheSameFlagsAndVerdict) {
  MundaneState full;
  MundaneState quick;
  ClockTime moment{1955, 7, 21, 5, 25, 30};
  EvaluateHouseAnalogies(full, moment, "Budapest");
  // The quick state is evaluated in full first, so its text tables hold known contents. The
  // verdict-only passes must leave those contents untouched.
  EvaluateHouseAnalogies(quick, moment, "Budapest");
  const std::string occupants = quick.analogies.mundaneHouseOccupants[1];
  std::vector<std::string> verdicts;
  const int32_t first = full.chart.chartDayNumber;
  // The loop runs 40 days, with hours 0, 5, 10, 15 and 20 on each, giving 200 comparisons of the
  // verdict-only pass against the full pass.
  for (int32_t day = first; day < first + 40; ++day) {
    for (int32_t hour = 0; hour < 24; hour += 5) {
      EvaluateHouseAnalogiesAt(full, day, hour, 17, 3);
      EvaluateHouseAnalogiesAt(quick, day, hour, 17, 3, AnalogyRows::kVerdictOnly);
      EXPECT_EQ(quick.analogies.mundaneMatchState, full.analogies.mundaneMatchState);
      EXPECT_TRUE(Same(quick.analogies.houseMatchFlags, full.analogies.houseMatchFlags));
      verdicts.push_back(full.analogies.mundaneMatchState);
    }
  }
  EXPECT_EQ(quick.analogies.mundaneHouseOccupants[1], occupants);  // texts left alone
  // The moments cover more than one verdict.
  EXPECT_NE(std::count(verdicts.begin(), verdicts.end(), verdicts[0]),
            static_cast<long>(verdicts.size()));
}

TEST_F(MundaneEvaluationTest, PlaceNotInTheAtlasEvaluatesBudapest) {
  MundaneState mundane;
  // These values are set beforehand to show they get overwritten. "Sehol" is not in the atlas, so
  // the evaluation falls back to Budapest: zone 1, 47°30' N (171000 arcseconds) and 19°04' E
  // (68640).
  mundane.chart.chartLatitude = 180000;
  mundane.chart.chartLongitude = 72000;
  mundane.chart.chartTimeZone = 2;
  ClockTime moment{2001, 3, 4, 5, 6, 7};
  EvaluateHouseAnalogies(mundane, moment, "Sehol");
  EXPECT_EQ(mundane.chart.chartTimeZone, 1);
  EXPECT_EQ(mundane.chart.chartLatitude, 171000);
  EXPECT_EQ(mundane.chart.chartLongitude, 68640);
  EXPECT_EQ(mundane.chart.chartLatitudeLetter, 'N');
  EXPECT_EQ(mundane.chart.chartLongitudeLetter, 'E');

  MundaneState budapest;
  EvaluateHouseAnalogies(budapest, moment, "Budapest");
  EXPECT_TRUE(test::SameShownChart(mundane.shown, budapest.shown));
}

TEST_F(MundaneEvaluationTest, DateIsNormalisedInPlace) {
  struct DateCase {
    ClockTime given;
    ClockTime normalised;
  };
  // The first two cases roll an overflowing day into the next month. The last two show how years
  // outside the accepted range are moved: 2090 becomes 2078, and 1850 becomes 1900.
  const DateCase cases[] = {
      {{2000, 1, 32, 10, 0, 0}, {2000, 2, 1, 10, 0, 0}},
      {{1999, 4, 31, 23, 59, 59}, {1999, 5, 1, 23, 59, 59}},
      {{2090, 6, 15, 12, 0, 0}, {2078, 6, 15, 12, 0, 0}},
      {{1850, 6, 15, 12, 0, 0}, {1900, 6, 15, 12, 0, 0}},
  };
  for (const DateCase& test : cases) {
    MundaneState mundane;
    ClockTime chartTime = test.given;
    EvaluateHouseAnalogies(mundane, chartTime, "Budapest");
    EXPECT_EQ(chartTime, test.normalised);
    ClockTime copy = test.normalised;
    // The day number must be that of the normalised date, not of the date as given.
    EXPECT_EQ(mundane.chart.chartDayNumber, DayNumberOfDate(copy.year, copy.month, copy.day));
  }
}

TEST_F(MundaneEvaluationTest, AtCastsTheDayItIsGiven) {
  ClockTime moment{1975, 9, 30, 8, 15, 45};
  MundaneState expected;
  EvaluateHouseAnalogies(expected, moment, "Debrecen");

  MundaneState mundane;
  ClockTime elsewhere{2010, 1, 1, 0, 0, 0};
  // This first evaluation sets the place to Debrecen. The call taking a day number then casts only
  // the given day and time, at that place.
  EvaluateHouseAnalogies(mundane, elsewhere, "Debrecen");
  ClockTime date = moment;
  const int32_t day = DayNumberOfDate(date.year, date.month, date.day);
  EvaluateHouseAnalogiesAt(mundane, day, 8, 15, 45);
  EXPECT_TRUE(test::SameShownChart(expected.shown, mundane.shown));
  ExpectSameAnalogies(expected.analogies, mundane.analogies);
  EXPECT_EQ(mundane.chart.chartDayNumber, day);
}

TEST_F(MundaneEvaluationTest, HalfPastMidnightFallsOnTheUtDayBefore) {
  struct NightCase {
    ClockTime moment;
    int32_t summer;
    double fraction;
  };
  // Budapest is in zone 1. At 00:30 local in January, UT is 23:30 of the previous day: 84600 of
  // 86400 seconds. In July, summer time adds an hour, giving 22:30 UT, or 81000 seconds.
  const NightCase cases[] = {
      {{2003, 1, 15, 0, 30, 0}, 0, 84600.0 / 86400.0},  // 23:30 UT
      {{2003, 7, 15, 0, 30, 0}, 1, 81000.0 / 86400.0},  // 22:30 UT
  };
  for (const NightCase& test : cases) {
    MundaneState mundane;
    ClockTime chartTime = test.moment;
    EvaluateHouseAnalogies(mundane, chartTime, "Budapest");
    ClockTime date = test.moment;
    const int32_t day = DayNumberOfDate(date.year, date.month, date.day);
    EXPECT_EQ(mundane.chart.chartDayNumber, day);
    // The chart's own day number stays the local date. Only the UT day number steps back by one.
    EXPECT_EQ(mundane.chart.mundaneUtDayNumber, day - 1);
    EXPECT_EQ(mundane.chart.chartDaylightSaving, test.summer);
    EXPECT_DOUBLE_EQ(mundane.chart.chartDayFraction, test.fraction);

    // The same longitudes as the main engine's cast of that moment.
    ChartState main;
    // The main engine casts the same local moment from scratch. Its planet longitudes must match
    // the mundane cast byte for byte.
    main.chartTime = test.moment;
    main.chartPlaceName = "Budapest";
    ShownChart shown;
    RecomputeChart(main, shown);
    EXPECT_TRUE(Same(main.planetLongitudes, mundane.chart.planetLongitudes));
  }
}

TEST_F(MundaneEvaluationTest, TheChartOnScreenIsNotWritten) {
  // A chart entered with typed coordinates and summer hour for a place the
  // atlas lacks, drawn as the main window draws it.
  ProgramState state;
  state.chart.chartTime = {1990, 1, 32, 14, 20, 0};
  // Running the steps from the day number through the date rolls 32 January over before the typed
  // coordinates are set.
  RunRecomputeSteps(state.chart, state.shown, kDayNumberStep, kDateStep);
  state.chart.chartPlaceName = "Sehol";
  state.chart.chartTimeZone = 1;
  state.chart.chartDaylightSaving = 1;
  // These typed coordinates are 46° N (165600 arcseconds) and 21° E (75600). They differ from the
  // Budapest fallback the evaluation uses.
  state.chart.chartLatitude = 165600;
  state.chart.chartLongitude = 75600;
  state.chart.chartLatitudeLetter = 'N';
  state.chart.chartLongitudeLetter = 'E';
  RunRecomputeSteps(state.chart, state.shown, kSiderealTimeStep, kPlanetHouseStep);
  // Putting back the unnormalised date lets the test see that only the date is rewritten in place.
  state.chart.chartTime.day = 32;  // as a stepper leaves it, not yet normalised
  state.chart.chartTime.month = 1;
  BuildDecanLists(state.shown, state.decans);
  state.geometry = {100 * kPi / 180, 1000, 700, 400, 350, 300};
  const ChartState chartBefore = state.chart;
  const ShownChart shownBefore = state.shown;

  MundaneState mundane;
  // The screen chart's time is passed by reference. That is how its date gets normalised to 1
  // February, while its other fields must stay as they were.
  EvaluateHouseAnalogies(mundane, state.chart.chartTime, state.chart.chartPlaceName);
  EvaluateHouseAnalogiesAt(mundane, mundane.chart.chartDayNumber + 3, 1, 2, 3);

  EXPECT_EQ(state.chart.chartTime, (ClockTime{1990, 2, 1, 14, 20, 0}));
  EXPECT_TRUE(test::SameChartState(chartBefore, state.chart, false));
  EXPECT_TRUE(test::SameShownChart(shownBefore, state.shown));

  platform::RecordingCanvas canvas;
  DrawChart(canvas, state);
  // The mundane evaluation puts "+" on the diagonal of its aspect letters. If a "+" were drawn,
  // those tables would have reached the chart on screen.
  for (const platform::CanvasOperation& op : canvas.Operations()) {
    EXPECT_NE(op.text, QStringLiteral("+"));
  }
}

}  // namespace
}  // namespace kelmora
