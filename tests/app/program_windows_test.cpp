// The program's windows: the main window at once, the others and their
// commands right after its first frame, or before the first input or tick
// should one come sooner. Paints are made with QWidget::render and events
// sent directly, so nothing depends on when the platform shows a window.
#include "app/program_windows.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTimerEvent>
#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

#include "chartdata/life_events_dialog.h"
#include "chartdata/media_window.h"
#include "chartdata/orb_window.h"
#include "chartdata/personal_data_dialog.h"
#include "chartdata/stepper_window.h"
#include "chartdata/symbol_font_window.h"
#include "chartwindow/main_window.h"
#include "platform/application.h"
#include "platform/scripted_responder.h"
#include "techniques/direction_date_dialog.h"
#include "techniques/mundane_window.h"
#include "techniques/primary_direction_window.h"
#include "techniques/rectification_window.h"
#include "techniques/return_dialog.h"
#include "techniques/transit_dialog.h"
#include "tests/support/temp_drives.h"

namespace kelmora {
namespace {

// The windows after the main one, in their order.
std::vector<const void*> LaterWindows() {
  return {Form2, Form3, Form4, Form5, Form6, Form7, Form8, Form9, Form10, Form12, Form13, Form14};
}

bool NoLaterWindow() {
  for (const void* form : LaterWindows()) {
    if (form) return false;
  }
  return true;
}

bool EveryLaterWindow() {
  for (const void* form : LaterWindows()) {
    if (!form) return false;
  }
  return true;
}

// The menu commands whose windows come later: bound and enabled by the
// modules' install functions.
std::vector<platform::MenuItem*> LaterCommands() {
  return {Form1->Szemely_adatok1, Form1->Megnyitas1, Form1->Orbisok1,          Form1->Radixlepteto1,
          Form1->Primer1,         Form1->Tercier1,   Form1->Mundnhzaspontosts1};
}

class ProgramWindowsTest : public platform::TempDrivesTest {
 protected:
  // The main window's first frame.
  static void PaintMainWindow() {
    QImage image(Form1->ClientWidget()->size(), QImage::Format_RGB32);
    Form1->ClientWidget()->render(&image);
  }
  static void DeliverPostedCalls() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
  }
  static void ExpectCommandsReady() {
    for (platform::MenuItem* item : LaterCommands()) {
      EXPECT_TRUE(item->Enabled());
      EXPECT_TRUE(static_cast<bool>(item->OnClick));
    }
  }

  platform::ScriptedResponder responder;
  platform::ResponderScope scope{responder};
};

TEST_F(ProgramWindowsTest, TheOtherWindowsComeRightAfterTheMainWindowsFirstFrame) {
  {
    ProgramWindows windows;
    ASSERT_NE(Form1, nullptr);
    EXPECT_EQ(platform::MainForm(), Form1);
    EXPECT_TRUE(NoLaterWindow());
    for (platform::MenuItem* item : LaterCommands()) EXPECT_FALSE(item->Enabled());

    PaintMainWindow();
    EXPECT_TRUE(NoLaterWindow()) << "the first frame waits for no other window";
    DeliverPostedCalls();
    EXPECT_TRUE(EveryLaterWindow());
    ExpectCommandsReady();
  }
  EXPECT_EQ(Form1, nullptr);
  EXPECT_TRUE(NoLaterWindow());
}

struct FirstAction {
  const char* name;
  std::function<std::unique_ptr<QEvent>()> make;
};

TEST_F(ProgramWindowsTest, AMenuCommandRightAfterStartFindsItsWindow) {
  const FirstAction actions[] = {
      {"click",
       [] {
         return std::make_unique<QMouseEvent>(QEvent::MouseButtonPress, QPointF(10, 5),
                                              QPointF(10, 5), Qt::LeftButton, Qt::LeftButton,
                                              Qt::NoModifier);
       }},
      {"key",
       [] { return std::make_unique<QKeyEvent>(QEvent::KeyPress, Qt::Key_F10, Qt::NoModifier); }},
      {"timer tick", [] { return std::make_unique<QTimerEvent>(0); }},
  };
  for (const bool painted : {false, true}) {
    for (const FirstAction& action : actions) {
      SCOPED_TRACE(std::string(action.name) + (painted ? " after the first paint" : " before it"));
      ProgramWindows windows;
      if (painted) PaintMainWindow();
      // The user's first action reaches the main window before the call
      // posted at its first paint: every window and command is there first.
      bool readyWhenDelivered = false;
      struct Watch : QObject {
        bool* ready;
        QEvent::Type type;
        bool eventFilter(QObject*, QEvent* event) override {
          if (event->type() == type) *ready = EveryLaterWindow();
          return false;
        }
      } watch;
      const std::unique_ptr<QEvent> event = action.make();
      watch.ready = &readyWhenDelivered;
      watch.type = event->type();
      QWidget* target = Form1->ClientWidget();
      target->installEventFilter(&watch);
      QCoreApplication::sendEvent(target, event.get());
      target->removeEventFilter(&watch);
      EXPECT_TRUE(readyWhenDelivered);
      ExpectCommandsReady();
      // The posted call finds nothing left to create.
      const std::vector<const void*> created = LaterWindows();
      DeliverPostedCalls();
      EXPECT_EQ(LaterWindows(), created);
    }
  }
}

// The side buttons that open later windows show enabled in the first frame,
// and a click on one that comes before those windows exist has them created
// when its press is delivered: the click then opens its window.
TEST_F(ProgramWindowsTest, TheSideButtonsWorkFromTheFirstFrame) {
  ProgramWindows windows;
  for (platform::Button* button : {Form1->PanelButton4Leptet, Form1->PanelButton5Orbis,
                                   Form1->PanelButton6MHP, Form1->PanelButton7Tercier}) {
    EXPECT_TRUE(button->Widget()->isEnabled()) << button->Caption().toStdString();
  }
  PaintMainWindow();
  ASSERT_TRUE(NoLaterWindow());

  QWidget* leptet = Form1->PanelButton4Leptet->Widget();
  const QPointF centre = QRectF(leptet->rect()).center();
  QMouseEvent press(QEvent::MouseButtonPress, centre, leptet->mapToGlobal(centre), Qt::LeftButton,
                    Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(leptet, &press);
  EXPECT_TRUE(EveryLaterWindow());
  QMouseEvent release(QEvent::MouseButtonRelease, centre, leptet->mapToGlobal(centre),
                      Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
  QCoreApplication::sendEvent(leptet, &release);
  ASSERT_NE(Form7, nullptr);
  EXPECT_TRUE(Form7->Visible());
}

// The windows' owner ends before the main window's first frame (the program
// is ended at once): the creation it left waiting goes with it, and a later
// event creates nothing.
TEST_F(ProgramWindowsTest, NothingIsLeftWaitingWhenTheWindowsEndBeforeTheFirstFrame) {
  {
    ProgramWindows windows;
    EXPECT_TRUE(platform::FirstFrameRestPending());
  }
  EXPECT_FALSE(platform::FirstFrameRestPending());
  QWidget target;
  QKeyEvent key(QEvent::KeyPress, Qt::Key_F10, Qt::NoModifier);
  QCoreApplication::sendEvent(&target, &key);
  DeliverPostedCalls();
  EXPECT_EQ(Form1, nullptr);
  EXPECT_TRUE(NoLaterWindow());
}

}  // namespace
}  // namespace kelmora
