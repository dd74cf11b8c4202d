// The progress window of a long operation: shown only after its delay,
// placed by and kept above its owner, cancelled by "Mégsem", Esc, its close
// box or the responder.
#include "platform/long_operation.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include "platform/button.h"
#include "platform/form.h"
#include "platform/scripted_responder.h"
#include "platform/timer.h"

namespace kelmora::platform {
namespace {

class LongOperationTest : public ::testing::Test {
 protected:
  ScriptedResponder responder;
  ResponderScope scope{responder};
};

// The test's clock starts before the operation's, so while it reads less
// than the delay the operation's reads less too, whatever the machine's load.
TEST_F(LongOperationTest, QuickOperationShowsNoWindow) {
  QElapsedTimer clock;
  clock.start();
  LongOperation operation(QStringLiteral("Keresés"), QStringLiteral("..."));
  for (int i = 0; i < 1000; ++i) ASSERT_TRUE(operation.KeepGoing());
  if (clock.elapsed() < LongOperation::kDefaultShowAfterMs) {
    EXPECT_EQ(operation.Window(), nullptr);
  }
  EXPECT_EQ(responder.longOperationPolls, 1000);
}

TEST_F(LongOperationTest, WindowShowsAfterItsDelayAndLetsTimersRun) {
  Timer timer(nullptr, 10);
  int ticks = 0;
  timer.OnTimer = [&](QObject*) { ++ticks; };
  QElapsedTimer clock;
  clock.start();
  LongOperation operation(QStringLiteral("Keresés"), QStringLiteral("..."), 50);
  // Polled until the window shows (a bound only so that a fault fails
  // instead of hanging); a poll that ends before the delay by the earlier
  // clock ran wholly before it by the operation's.
  while (!operation.Window() && clock.elapsed() < 20000) {
    ASSERT_TRUE(operation.KeepGoing());
    if (clock.elapsed() < 50) {
      ASSERT_EQ(operation.Window(), nullptr);
    }
  }
  ASSERT_NE(operation.Window(), nullptr);
  EXPECT_GE(clock.elapsed(), 50);
  EXPECT_TRUE(operation.Window()->Visible());
  EXPECT_TRUE(operation.Window()->Window()->isModal());
  EXPECT_EQ(operation.CancelButton()->Caption(), QStringLiteral("Mégsem"));
  while (ticks == 0 && clock.elapsed() < 20000) ASSERT_TRUE(operation.KeepGoing());
  EXPECT_GT(ticks, 0);
}

TEST_F(LongOperationTest, CancelButtonAndCloseBoxCancel) {
  for (const bool closeBox : {false, true}) {
    LongOperation operation(QStringLiteral("Keresés"), QStringLiteral("..."), 0);
    ASSERT_TRUE(operation.KeepGoing());
    ASSERT_NE(operation.Window(), nullptr);
    if (closeBox) {
      operation.Window()->Window()->close();
    } else {
      operation.CancelButton()->Click();
    }
    EXPECT_FALSE(operation.KeepGoing());
    EXPECT_TRUE(operation.Cancelled());
    EXPECT_FALSE(operation.KeepGoing());
  }
}

TEST_F(LongOperationTest, EscCancelsLikeTheCancelButton) {
  LongOperation operation(QStringLiteral("Keresés"), QStringLiteral("..."), 0);
  ASSERT_TRUE(operation.KeepGoing());
  ASSERT_NE(operation.Window(), nullptr);
  QTest::keyClick(operation.Window()->Window(), Qt::Key_Escape);
  EXPECT_TRUE(operation.Cancelled());
  EXPECT_FALSE(operation.KeepGoing());
}

// The window stands where its owner's placement puts it, placed before it
// shows, and stays above the owner.
TEST_F(LongOperationTest, AnOwnedWindowIsPlacedAndStaysAboveItsOwner) {
  Form owner;
  owner.SetBounds(400, 300, 500, 400);
  owner.Show();
  bool visibleWhenPlaced = true;
  LongOperation operation(QStringLiteral("Keresés"), QStringLiteral("..."), 0);
  operation.SetOwner(owner, [&](Form& window) {
    visibleWhenPlaced = window.Visible();
    window.SetLeft(owner.Left() + 7);
    window.SetTop(owner.Top() + 9);
  });
  ASSERT_TRUE(operation.KeepGoing());
  Form* window = operation.Window();
  ASSERT_NE(window, nullptr);
  EXPECT_FALSE(visibleWhenPlaced);
  EXPECT_EQ(window->Left(), 407);
  EXPECT_EQ(window->Top(), 309);
  EXPECT_EQ(window->Owner(), &owner);
  ASSERT_NE(window->Window()->windowHandle(), nullptr);
  EXPECT_EQ(window->Window()->windowHandle()->transientParent(), owner.Window()->windowHandle());
  EXPECT_FALSE(window->StayOnTop());
}

TEST_F(LongOperationTest, ResponderCancelsAtAChosenPoll) {
  responder.onLongOperationPoll = [](int poll) { return poll < 3; };
  LongOperation operation(QStringLiteral("Keresés"), QStringLiteral("..."));
  EXPECT_TRUE(operation.KeepGoing());
  EXPECT_TRUE(operation.KeepGoing());
  EXPECT_FALSE(operation.KeepGoing());
  EXPECT_FALSE(operation.KeepGoing());
  EXPECT_EQ(responder.longOperationPolls, 3);  // a cancelled operation asks no more
}

}  // namespace
}  // namespace kelmora::platform
