// The timer tick: its gates, its refresh cadence, the clock update's texts
// and an error inside a tick.

#include <gtest/gtest.h>

#include <stdexcept>

#include "chartwindow/status_display.h"
#include "chartwindow/view_commands.h"
#include "engine/day_numbers.h"
#include "platform/clock.h"
#include "platform/scripted_responder.h"
#include "platform/timer.h"
#include "tests/chartwindow/tick_test_support.h"

namespace kelmora {
namespace {

using platform::ClockScope;
using test::FixedClock;
using test::TickFixture;

TEST(TimerTickTest, RunningClockRefreshesOnTick251AndEvery251Ticks) {
  ClockScope clock(FixedClock(2026, 3, 7, 9, 5, 2));
  TickFixture f;
  std::vector<int> refreshTicks;
  for (int i = 1; i <= 753; ++i) {
    const size_t before = f.window.refreshes.size();
    f.Tick();
    if (f.window.refreshes.size() != before) refreshTicks.push_back(i);
  }
  EXPECT_EQ((std::vector<int>{251, 502, 753}), refreshTicks);
  EXPECT_EQ(0, f.state.clockTicks);
  // The tick's refresh: every ruler text, the window invalidated.
  EXPECT_EQ(RefreshStart::kHouseCusps, f.window.refreshes[0].options.start);
  EXPECT_EQ(RefreshTexts::kWhole, f.window.refreshes[0].options.texts);
  EXPECT_TRUE(f.window.refreshes[0].options.invalidate);
  EXPECT_EQ(251, f.window.refreshes[0].clockTicks);  // reset only after the refresh
}

TEST(TimerTickTest, StoppedClockTicksOnlyScroll) {
  TickFixture f;
  f.state.clockRunning = false;
  f.state.clockTicks = 251;
  f.window.panels[kDateTimePanel] = QStringLiteral("1990.05.15. 14:30:00 ZN");
  f.window.memo = QStringLiteral("jegyzet");
  const ClockTime before = f.state.chart.chartTime;
  for (int i = 0; i < 10; ++i) f.Tick();
  EXPECT_TRUE(f.window.refreshes.empty());
  EXPECT_EQ(251, f.state.clockTicks);
  EXPECT_EQ(before, f.state.chart.chartTime);
  EXPECT_EQ(QStringLiteral("jegyzet"), f.window.memo);
  // Only the caption was written (the short panels stand still).
  for (const QString& entry : f.window.log) EXPECT_EQ(QStringLiteral("caption"), entry);
}

TEST(TimerTickTest, ARequestIsServedOnceByTheNextTickAndClearedBeforeTheRefresh) {
  for (const bool stepper : {true, false}) {
    TickFixture f({1990, 5, 15, 14, 30, 0});
    f.state.clockRunning = false;
    f.state.chartName = QStringLiteral("Kovács Éva");
    std::vector<QString> stepperCaptions;
    f.tick.hooks.setStepperCaption = [&](const QString& t) { stepperCaptions.push_back(t); };
    (stepper ? f.state.recalcPending : f.state.mundaneSearchDone) = true;
    f.window.panels[kNamePanel] = QStringLiteral("Most");

    f.Tick();
    ASSERT_EQ(1u, f.window.refreshes.size());
    EXPECT_FALSE(f.window.refreshes[0].recalcPending);
    EXPECT_FALSE(f.window.refreshes[0].mundaneSearchDone);
    EXPECT_FALSE(f.state.recalcPending || f.state.mundaneSearchDone);
    EXPECT_EQ(0, f.state.clockTicks);
    EXPECT_EQ(QStringLiteral("1990.05.15. 14:30:00 ZN"), f.window.panels[kDateTimePanel]);
    if (stepper) {
      EXPECT_EQ(QStringLiteral("Kovács Éva"), f.window.panels[kNamePanel]);
      EXPECT_EQ(std::vector<QString>{QStringLiteral("1990.05.15. 14:30:00")}, stepperCaptions);
    } else {
      // The mundane-house window's request alone leaves panel 2 and the stepper.
      EXPECT_EQ(QStringLiteral("Most"), f.window.panels[kNamePanel]);
      EXPECT_TRUE(stepperCaptions.empty());
    }

    f.window.ClearLog();
    f.Tick();
    EXPECT_EQ(1u, f.window.refreshes.size());
    EXPECT_EQ(std::vector<QString>{QStringLiteral("caption")}, f.window.log);
  }
}

TEST(TimerTickTest, FirstTickAfterTheClockButtonStartsTheClockRefreshesAtOnce) {
  ClockScope clock(FixedClock(2026, 3, 7, 9, 5, 2));
  TickFixture f({1990, 5, 15, 14, 30, 0});
  PressClockButton(f.state, f.window);  // stops
  PressClockButton(f.state, f.window);  // starts
  ASSERT_TRUE(f.state.clockRunning);
  const size_t before = f.window.refreshes.size();
  f.Tick();
  ASSERT_EQ(before + 1, f.window.refreshes.size());
  EXPECT_EQ(252, f.window.refreshes.back().clockTicks);
  EXPECT_EQ((ClockTime{2026, 3, 7, 9, 5, 2}), f.window.refreshes.back().chartTime);
  EXPECT_EQ(0, f.state.clockTicks);
  f.Tick();
  EXPECT_EQ(before + 1, f.window.refreshes.size());
  EXPECT_EQ(1, f.state.clockTicks);
}

TEST(TimerTickTest, RequestMeetingTheRunningClockShowsThePresentMoment) {
  ClockScope clock(FixedClock(2026, 3, 7, 9, 5, 2));
  TickFixture f({1990, 5, 15, 14, 30, 0});
  f.state.mundaneSearchDone = true;
  f.Tick();
  ASSERT_EQ(1u, f.window.refreshes.size());
  EXPECT_EQ((ClockTime{2026, 3, 7, 9, 5, 2}), f.window.refreshes[0].chartTime);
  EXPECT_FALSE(f.state.mundaneSearchDone);
}

TEST(TimerTickTest, ClockUpdateWritesTheStatusPanelsInOrderAndEmptiesTheMemo) {
  ClockScope clock(FixedClock(2026, 3, 7, 9, 5, 2));
  TickFixture f;
  f.window.memo = QStringLiteral("beírt szöveg");
  f.state.timeStandardLabel = QStringLiteral("LMT");
  f.Tick();
  EXPECT_EQ((std::vector<QString>{"panel 2", "panel 3", "panel 4", "panel 5", "panel 1"}),
            f.window.PanelWrites());
  EXPECT_EQ(QStringLiteral("Most"), f.window.panels[kNamePanel]);
  EXPECT_EQ(QStringLiteral("2026.03.07. 09:05:02 ZN"), f.window.panels[kDateTimePanel]);
  EXPECT_EQ(QStringLiteral("Budapest"), f.window.panels[kPlacePanel]);
  EXPECT_EQ(QStringLiteral("19°4'K  47°30'É"), f.window.panels[kCoordinatesPanel]);
  EXPECT_TRUE(f.window.panels[kArmcPanel].startsWith(QStringLiteral("ARMC:  ")));
  EXPECT_EQ(QString(), f.window.memo);
  EXPECT_EQ(QStringLiteral("ZN"), f.state.timeStandardLabel);
  EXPECT_EQ(1, f.state.clockTicks);
  EXPECT_TRUE(f.window.refreshes.empty());
}

TEST(TimerTickTest, HalfPastMidnightInWinterCountsTheUtDayBefore) {
  ClockScope clock(FixedClock(2026, 1, 10, 0, 30, 0));
  TickFixture f;
  f.Tick();
  int32_t year = 2026, month = 1, day = 10;
  EXPECT_EQ(DayNumberOfDate(year, month, day) - 1, f.state.chart.chartDayNumber);
  EXPECT_EQ((ClockTime{2026, 1, 10, 0, 30, 0}), f.state.chart.chartTime);
  EXPECT_EQ(QStringLiteral("2026.01.10. 00:30:00 ZN"), f.window.panels[kDateTimePanel]);
}

TEST(TimerTickTest, ClockPastTheTableIsClampedTo2078) {
  ClockScope clock(FixedClock(2080, 6, 1, 12, 0, 0));
  TickFixture f;
  f.Tick();
  EXPECT_EQ(2078, f.state.chart.chartTime.year);
  EXPECT_TRUE(f.window.panels[kDateTimePanel].startsWith(QStringLiteral("2078.")));
}

TEST(TimerTickTest, LiveWindowHooksRunInTheirPhases) {
  ClockScope clock(FixedClock(2026, 3, 7, 9, 5, 2));
  TickFixture f;
  std::vector<QString> calls;
  f.tick.hooks.refreshMundaneComparison = [&] { calls.push_back("mundane"); };
  f.tick.hooks.rebuildRectificationListing = [&] { calls.push_back("rectification"); };
  f.tick.hooks.rebuildPrimaryDirectionList = [&] { calls.push_back("primary"); };
  f.window.duringRefresh = [&] { calls.push_back("refresh"); };
  f.state.mundaneWindowOpen = true;
  f.state.rectificationActive = true;
  f.state.primaryDirectionsActive = true;
  f.Tick();  // no refresh: the lists wait for one
  EXPECT_EQ(std::vector<QString>{"mundane"}, calls);
  calls.clear();
  f.state.recalcPending = true;
  f.Tick();
  EXPECT_EQ((std::vector<QString>{"mundane", "refresh", "rectification", "primary"}), calls);
}

// A failing tick shows one message box; ticks that fire while it is up (the
// box's own loop keeps the timer running) do nothing; the next tick after it
// runs normally from the start.
TEST(TimerTickTest, AnErrorIsShownOnceAndTicksWaitWhileItsBoxIsUp) {
  platform::ScriptedResponder responder;
  platform::ResponderScope scope(responder);
  TickFixture f;
  platform::Timer timer(nullptr, kTimerInterval, false);
  timer.OnTimer = [&](QObject*) { RunTimerTick(f.tick); };

  int ticksInsideBox = 0;
  responder.onMessageBox = [&](const platform::MessageRequest&) {
    // Only inside the first box, so that a missing guard shows as more boxes.
    if (responder.messages.size() == 1) {
      for (int i = 0; i < 5; ++i) timer.Tick();
    }
    ticksInsideBox = f.window.captionChanges;
    return platform::DialogResult::Ok;
  };
  {
    // The clock gives no date the program can read: the clock update fails.
    ClockScope broken([] { return QDateTime(); });
    f.state.recalcPending = true;
    timer.Tick();
  }
  ASSERT_EQ(1u, responder.messages.size());
  EXPECT_EQ(platform::MessageIcon::Error, responder.messages[0].icon);
  EXPECT_EQ(1, ticksInsideBox);  // the failing tick's own caption only
  EXPECT_TRUE(f.state.recalcPending);
  EXPECT_TRUE(f.window.refreshes.empty());

  ClockScope clock(FixedClock(2026, 3, 7, 9, 5, 2));
  timer.Tick();
  EXPECT_EQ(1u, responder.messages.size());
  EXPECT_EQ(1u, f.window.refreshes.size());
  EXPECT_FALSE(f.state.recalcPending);

  // An error inside the refresh: shown once too, the requests already cleared.
  f.window.duringRefresh = [] { throw std::runtime_error("rajzolási hiba"); };
  f.state.recalcPending = true;
  timer.Tick();
  ASSERT_EQ(2u, responder.messages.size());
  EXPECT_EQ(QStringLiteral("rajzolási hiba"), responder.messages[1].text);
  EXPECT_FALSE(f.state.recalcPending);
  EXPECT_FALSE(f.tick.tickRunning);
}

}  // namespace
}  // namespace kelmora
