// The clock button and the four view commands.

#include "chartwindow/view_commands.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "chartwindow/status_display.h"
#include "engine/day_numbers.h"
#include "platform/clock.h"
#include "tests/chartwindow/tick_test_support.h"

namespace kelmora {
namespace {

using test::TickFixture;

template <typename Array>
bool Same(const Array& a, const Array& b) {
  return std::equal(a.begin(), a.end(), b.begin());
}

TEST(ClockButtonTest, FirstPressStopsAtTheStartUpMomentSecondStartsThirdStopsAgain) {
  platform::ClockScope clock(test::FixedClock(2026, 3, 7, 9, 5, 2));
  TickFixture f({2026, 3, 7, 8, 0, 0});  // the moment of start-up
  f.state.chartNote = QStringLiteral("jegyzet");
  f.state.radixNote = QStringLiteral("régi jegyzet");
  for (int i = 0; i < 3; ++i) f.Tick();  // the clock moves chartTime on
  ASSERT_EQ((ClockTime{2026, 3, 7, 9, 5, 2}), f.state.chart.chartTime);
  f.window.ClearLog();

  PressClockButton(f.state, f.window);
  EXPECT_FALSE(f.state.clockRunning);
  EXPECT_EQ(251, f.state.clockTicks);
  EXPECT_EQ(QStringLiteral("Most"), f.window.clockButton);
  EXPECT_EQ(QString(), f.window.panels[kNamePanel]);  // no chart entered yet
  EXPECT_EQ(QStringLiteral("régi jegyzet"), f.window.memo);
  EXPECT_EQ((ClockTime{2026, 3, 7, 8, 0, 0}), f.state.chart.chartTime);
  EXPECT_EQ(QStringLiteral("2026.03.07. 08:00:00 ZN"), f.window.panels[kDateTimePanel]);
  EXPECT_EQ((std::vector<QString>{"repaint", "clock button", "panel 2", "memo", "refresh",
                                  "panel 3", "panel 4", "panel 5", "panel 1"}),
            f.window.log);
  ASSERT_EQ(1u, f.window.refreshes.size());
  // The clock form: the date normalised, the status panels, every text, the
  // window invalidated.
  const RefreshOptions& form = f.window.refreshes[0].options;
  EXPECT_EQ(RefreshStart::kDayNumber, form.start);
  EXPECT_TRUE(form.writeDateBack);
  EXPECT_TRUE(form.showInStatusBar);
  EXPECT_EQ(RefreshTexts::kWhole, form.texts);
  EXPECT_TRUE(form.invalidate);
  EXPECT_FALSE(f.state.paintSuppressed);
  const double sunAtStop = f.state.shown.shownPlanetLongitudes[1];

  PressClockButton(f.state, f.window);
  EXPECT_TRUE(f.state.clockRunning);
  EXPECT_EQ(QStringLiteral("Vissza"), f.window.clockButton);
  EXPECT_EQ(QStringLiteral("Most"), f.window.panels[kNamePanel]);
  EXPECT_EQ(QStringLiteral("jegyzet"), f.state.radixNote);
  EXPECT_EQ(1u, f.window.refreshes.size());  // nothing recomputed

  f.Tick();
  PressClockButton(f.state, f.window);
  EXPECT_EQ((ClockTime{2026, 3, 7, 8, 0, 0}), f.state.chart.chartTime);
  EXPECT_EQ(sunAtStop, f.state.shown.shownPlanetLongitudes[1]);
  EXPECT_EQ(QStringLiteral("jegyzet"), f.window.memo);
}

TEST(ClockButtonTest, ReturnFromADerivedChartAlwaysStopsAtTheRadix) {
  for (const bool running : {true, false}) {
    TickFixture f({2001, 6, 1, 12, 0, 0});
    f.state.chart.radixTime = {1975, 3, 7, 8, 5, 9};
    f.state.previousPlaceName = "Szeged";
    f.state.chart.chartPlaceName = "Debrecen";  // the derived chart's place
    f.state.derivedChartShown = true;
    f.state.clockRunning = running;
    f.state.chartView = kDecanView;
    f.window.panels[kKindPanel] = QStringLiteral("Szolár");

    PressClockButton(f.state, f.window);
    EXPECT_FALSE(f.state.clockRunning);
    EXPECT_FALSE(f.state.derivedChartShown);
    EXPECT_EQ(QStringLiteral("Radix"), f.window.panels[kKindPanel]);
    EXPECT_EQ(QStringLiteral("Most"), f.window.clockButton);
    EXPECT_EQ((ClockTime{1975, 3, 7, 8, 5, 9}), f.state.stoppedChartTime);
    EXPECT_EQ((ClockTime{1975, 3, 7, 8, 5, 9}), f.state.chart.chartTime);
    EXPECT_EQ("Szeged", f.state.chart.chartPlaceName);
    EXPECT_EQ(QStringLiteral("Szeged"), f.window.panels[kPlacePanel]);
    EXPECT_EQ(kDecanView, f.state.chartView);
    EXPECT_EQ(1u, f.window.refreshes.size());
  }
}

TEST(ClockButtonTest, StoppedDateIsNormalisedOnlyInTheChart) {
  struct Case {
    ClockTime stopped;
    ClockTime shown;
  };
  const Case cases[] = {
      {{2001, 2, 31, 10, 0, 0}, {2001, 3, 3, 10, 0, 0}},
      {{2000, 2, 31, 10, 0, 0}, {2000, 3, 2, 10, 0, 0}},
      {{2001, 1, 32, 10, 0, 0}, {2001, 2, 1, 10, 0, 0}},
      // Clamped to 1900, 12, 32 first: the day after 31 December.
      {{1850, 13, 40, 10, 0, 0}, {1901, 1, 1, 10, 0, 0}},
  };
  for (const Case& c : cases) {
    TickFixture f;
    f.state.stoppedChartTime = c.stopped;
    PressClockButton(f.state, f.window);
    EXPECT_EQ(c.shown, f.state.chart.chartTime) << c.stopped.year;
    EXPECT_EQ(c.stopped, f.state.stoppedChartTime);
  }
}

TEST(ClockButtonTest, UnknownPlaceIsCastForBudapestButKeepsItsName) {
  TickFixture f;
  f.state.chart.chartPlaceName = "Sehollakalva";
  f.state.chart.chartLongitude = -3600;
  PressClockButton(f.state, f.window);
  EXPECT_EQ(68640, f.state.chart.chartLongitude);
  EXPECT_EQ(171000, f.state.chart.chartLatitude);
  EXPECT_EQ(QStringLiteral("Sehollakalva"), f.window.panels[kPlacePanel]);
  EXPECT_EQ(QStringLiteral("19°4'K  47°30'É"), f.window.panels[kCoordinatesPanel]);
}

TEST(ViewCommandTest, NamesCaptionsAndRefreshFormOfEachCommand) {
  struct Case {
    ViewCommand command;
    int32_t before;
    int32_t after;
    const char* button;
    const char* panel;
    bool rulerTexts;
  };
  const Case cases[] = {
      {ViewCommand::kNext, 1, 2, "Dekád", "Mundán", true},
      {ViewCommand::kNext, 2, 3, "Radix", "Dekád", true},
      {ViewCommand::kNext, 3, 1, "Mundán", "Radix", true},
      {ViewCommand::kHorizont, 1, 1, "Mundán", "Radix", true},
      {ViewCommand::kHorizont, 3, 1, "Mundán", "Radix", true},
      {ViewCommand::kMundan, 1, 2, "Dekád", "Mundán", false},
      {ViewCommand::kDekad, 2, 3, "Radix", "Dekád", false},
  };
  for (const Case& c : cases) {
    TickFixture f;
    f.state.chartView = c.before;
    f.window.panels[kNamePanel] = QStringLiteral("Most");
    const auto panelsBefore = f.window.panels;
    RunViewCommand(c.command, f.state, f.window);
    EXPECT_EQ(c.after, f.state.chartView);
    EXPECT_EQ(QString::fromUtf8(c.button), f.window.viewButton);
    EXPECT_EQ(QString::fromUtf8(c.panel), f.window.panels[kKindPanel]);
    for (int p = 1; p <= 5; ++p) EXPECT_EQ(panelsBefore[p], f.window.panels[p]);
    EXPECT_FALSE(f.state.clockRunning);
    EXPECT_EQ(QStringLiteral("Most"), f.window.clockButton);
    // The window is wiped with the paint flag up, then the chart drawn.
    EXPECT_EQ(std::vector<bool>{true}, f.window.paintFlagAtRepaint);
    EXPECT_EQ(
        (std::vector<QString>{"view button", "panel 0", "repaint", "clock button", "refresh"}),
        f.window.log);
    ASSERT_EQ(1u, f.window.refreshes.size());
    const RefreshOptions& form = f.window.refreshes[0].options;
    EXPECT_EQ(RefreshStart::kDayNumber, form.start);
    EXPECT_FALSE(form.writeDateBack);
    EXPECT_FALSE(form.showInStatusBar);
    EXPECT_EQ(c.rulerTexts ? RefreshTexts::kWhole : RefreshTexts::kDecansOnly, form.texts);
    EXPECT_FALSE(form.invalidate);
    EXPECT_FALSE(f.state.paintSuppressed);
  }
}

TEST(ViewCommandTest, DerivedChartKeepsTheClockButtonAtVissza) {
  TickFixture f;
  f.state.derivedChartShown = true;
  RunViewCommand(ViewCommand::kMundan, f.state, f.window);
  EXPECT_EQ(QStringLiteral("Vissza"), f.window.clockButton);
  EXPECT_TRUE(f.state.derivedChartShown);
}

// A chart at 00:30 zone time in winter has its UT on the day before; every
// command takes the day number afresh from the date, so none drifts a day.
TEST(ViewCommandTest, HalfPastMidnightChartShowsTheSameChartAfterEveryCommand) {
  TickFixture f({2001, 1, 15, 0, 30, 0});
  int32_t year = 2001, month = 1, day = 15;
  const int32_t utDay = DayNumberOfDate(year, month, day) - 1;

  PressClockButton(f.state, f.window);  // stop at the moment
  const auto longitudes = f.state.shown.shownPlanetLongitudes;
  const auto cusps = f.state.shown.shownHouseCusps;
  EXPECT_EQ(utDay, f.state.chart.chartDayNumber);
  EXPECT_EQ(QStringLiteral("2001.01.15. 00:30:00 ZN"), f.window.panels[kDateTimePanel]);

  for (const ViewCommand command :
       {ViewCommand::kNext, ViewCommand::kNext, ViewCommand::kMundan, ViewCommand::kDekad,
        ViewCommand::kHorizont, ViewCommand::kHorizont, ViewCommand::kNext}) {
    RunViewCommand(command, f.state, f.window);
    EXPECT_EQ(utDay, f.state.chart.chartDayNumber);
    EXPECT_EQ((ClockTime{2001, 1, 15, 0, 30, 0}), f.state.chart.chartTime);
    EXPECT_TRUE(Same(longitudes, f.state.shown.shownPlanetLongitudes));
    EXPECT_TRUE(Same(cusps, f.state.shown.shownHouseCusps));
  }
  // And the clock button once more.
  PressClockButton(f.state, f.window);
  PressClockButton(f.state, f.window);
  EXPECT_TRUE(Same(longitudes, f.state.shown.shownPlanetLongitudes));
}

}  // namespace
}  // namespace kelmora
