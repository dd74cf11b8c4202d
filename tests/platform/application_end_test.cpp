// The end of the program: closing the main form leaves the application's
// loop and every modal loop running inside it, without asking the other
// forms, which refuse a close request that does not come through their own
// close. A program of its own: the loop ends once per process.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTimer>

#include "platform/application.h"
#include "platform/form.h"
#include "platform/scripted_responder.h"

namespace kelmora::platform {
namespace {

// What the loop returns when the bound below ends it.
constexpr int kStillRunning = 99;
// Started once the main form has closed, so that a loop that fails to end
// fails the test instead of hanging it.
constexpr int kBoundMs = 30000;

TEST(ApplicationEndTest, ClosingTheMainFormInsideAModalLoopWithOtherFormsOpenEndsEveryLoop) {
  ScriptedResponder responder;
  ResponderScope scope(responder);
  Form* mainForm = nullptr;
  CreateForm(mainForm);
  Form other1;
  Form other2;
  Form dialog;

  bool othersShown = false;
  bool modalReturned = false;
  bool closedInsideModal = false;
  responder.onModalShown = [&](Form& shown) {
    closedInsideModal = &shown == &dialog;
    mainForm->Close();
    QTimer::singleShot(kBoundMs, qApp, [] { QCoreApplication::exit(kStillRunning); });
  };
  QTimer start;
  start.setSingleShot(true);
  start.setInterval(0);
  QObject::connect(&start, &QTimer::timeout, [&] {
    other1.Show();
    other2.Show();
    othersShown = other1.Visible() && other2.Visible();
    dialog.ShowModal();
    modalReturned = true;
  });
  start.start();

  EXPECT_EQ(RunApplication(), 0) << "the loop went on after the main form closed";
  EXPECT_TRUE(othersShown);
  EXPECT_TRUE(closedInsideModal);
  EXPECT_TRUE(modalReturned);
  EXPECT_TRUE(Terminated());
  EXPECT_FALSE(mainForm->Visible());
  delete mainForm;
}

}  // namespace
}  // namespace kelmora::platform
