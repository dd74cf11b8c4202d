// The rest of the start that waits for the main window's first frame: it
// runs once, after that first paint, and before any input, tick or close
// request reaches the program, whichever comes first. Paints are made with
// QWidget::render and events are sent directly, so no test depends on when
// the platform exposes a window or on the event loop's order.
#include <gtest/gtest.h>

#include <QCloseEvent>
#include <QCoreApplication>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QResizeEvent>
#include <QShowEvent>
#include <QTimerEvent>
#include <QWidget>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/application.h"
#include "platform/form.h"

namespace kelmora::platform {
namespace {

// Notes, in order, the paints of the form's client area, the rest and the
// events that a watched object receives.
class FirstFrameRestTest : public ::testing::Test {
 protected:
  FirstFrameRestTest() {
    form->SetClientWidth(120);
    form->SetClientHeight(80);
    form->OnPaint = [this] { order.push_back("paint"); };
    form->Invalidate();
  }
  ~FirstFrameRestTest() override {
    // No test leaves a rest waiting for the next one.
    EXPECT_FALSE(FirstFrameRestPending());
  }

  void Defer() {
    RunAfterFirstFrame(*form, [this] { order.push_back("rest"); });
  }
  // One paint of the client area, as the first frame makes it.
  void Paint() {
    QImage image(form->ClientWidget()->size(), QImage::Format_RGB32);
    form->ClientWidget()->render(&image);
  }
  void DeliverPostedCalls() { QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall); }

  std::unique_ptr<Form> form = std::make_unique<Form>();
  std::vector<std::string> order;
};

using Order = std::vector<std::string>;

TEST_F(FirstFrameRestTest, RunsOnceFromACallPostedAtTheFirstPaint) {
  Defer();
  DeliverPostedCalls();
  EXPECT_TRUE(order.empty()) << "nothing painted yet";
  EXPECT_TRUE(FirstFrameRestPending());

  Paint();
  // The frame goes out before the rest runs.
  EXPECT_EQ(order, Order({"paint"}));
  EXPECT_TRUE(FirstFrameRestPending());
  DeliverPostedCalls();
  EXPECT_EQ(order, Order({"paint", "rest"}));
  EXPECT_FALSE(FirstFrameRestPending());

  form->Invalidate();
  Paint();
  DeliverPostedCalls();
  EXPECT_EQ(order, Order({"paint", "rest", "paint"}));
}

// Records the events of the kinds the tests send.
class EventLog : public QObject {
 public:
  explicit EventLog(Order& order) : order_(order) {}

 protected:
  bool eventFilter(QObject* /*watched*/, QEvent* event) override {
    switch (event->type()) {
      case QEvent::KeyPress:
      case QEvent::MouseButtonPress:
      case QEvent::Timer:
      case QEvent::Close:
      case QEvent::Resize:
      case QEvent::Show:
        order_.push_back("event " + std::to_string(static_cast<int>(event->type())));
        break;
      default:
        break;
    }
    return false;
  }

 private:
  Order& order_;
};

struct ActingEvent {
  const char* name;
  std::function<std::unique_ptr<QEvent>()> make;
};

std::vector<ActingEvent> ActingEvents() {
  return {
      {"key press",
       [] { return std::make_unique<QKeyEvent>(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier); }},
      {"mouse press",
       [] {
         return std::make_unique<QMouseEvent>(QEvent::MouseButtonPress, QPointF(5, 5),
                                              QPointF(5, 5), Qt::LeftButton, Qt::LeftButton,
                                              Qt::NoModifier);
       }},
      {"timer tick", [] { return std::make_unique<QTimerEvent>(1); }},
      {"close request", [] { return std::make_unique<QCloseEvent>(); }},
  };
}

TEST_F(FirstFrameRestTest, AnInputTickOrCloseThatComesFirstFindsTheRestDone) {
  for (const bool painted : {false, true}) {
    for (const ActingEvent& acting : ActingEvents()) {
      SCOPED_TRACE(std::string(acting.name) + (painted ? " after the paint" : " before it"));
      order.clear();
      Defer();
      if (painted) Paint();
      order.clear();
      EventLog log(order);
      QWidget target;
      target.installEventFilter(&log);
      const std::unique_ptr<QEvent> event = acting.make();
      const std::string delivered = "event " + std::to_string(static_cast<int>(event->type()));
      QCoreApplication::sendEvent(&target, event.get());
      EXPECT_EQ(order, Order({"rest", delivered}));
      // The posted call, when it comes, finds nothing left to do.
      DeliverPostedCalls();
      EXPECT_EQ(order, Order({"rest", delivered}));
    }
  }
}

TEST_F(FirstFrameRestTest, ShowingAndSizingAWindowDoNotRunIt) {
  Defer();
  EventLog log(order);
  QWidget target;
  target.installEventFilter(&log);
  QShowEvent show;
  QCoreApplication::sendEvent(&target, &show);
  QResizeEvent resize(QSize(10, 10), QSize(5, 5));
  QCoreApplication::sendEvent(&target, &resize);
  EXPECT_EQ(order, Order({"event 17", "event 14"}));
  EXPECT_TRUE(FirstFrameRestPending());
  Paint();
  DeliverPostedCalls();
  EXPECT_FALSE(FirstFrameRestPending());
}

// Events that would run the rest on the GUI thread leave it waiting when
// they are delivered on another thread: the worker's events come and go
// while the rest waits, and the rest runs later, on the GUI thread alone.
// The events are made on the GUI thread, where Qt makes its input events:
// the first input event made on the worker would have Qt create its input
// devices there, children of an object of the GUI thread.
TEST_F(FirstFrameRestTest, EventsOnAnotherThreadLeaveItWaiting) {
  std::vector<std::unique_ptr<QEvent>> events;
  for (const ActingEvent& acting : ActingEvents()) events.push_back(acting.make());
  Defer();
  std::thread worker([&events] {
    QObject target;
    for (const std::unique_ptr<QEvent>& event : events) {
      QCoreApplication::sendEvent(&target, event.get());
    }
  });
  worker.join();
  EXPECT_TRUE(order.empty());
  EXPECT_TRUE(FirstFrameRestPending());
  Paint();
  DeliverPostedCalls();
  EXPECT_EQ(order, Order({"paint", "rest"}));
}

// A rest that is cancelled never runs: not from the call posted at the
// first paint, nor before an input event.
TEST_F(FirstFrameRestTest, ACancelledRestNeverRuns) {
  for (const bool painted : {false, true}) {
    SCOPED_TRACE(painted ? "cancelled after the paint" : "cancelled before it");
    order.clear();
    form->Invalidate();
    Defer();
    if (painted) Paint();
    CancelFirstFrameRest();
    EXPECT_FALSE(FirstFrameRestPending());
    if (!painted) Paint();
    DeliverPostedCalls();
    QKeyEvent key(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier);
    QWidget target;
    QCoreApplication::sendEvent(&target, &key);
    EXPECT_EQ(order, Order({"paint"}));
  }
}

}  // namespace
}  // namespace kelmora::platform
