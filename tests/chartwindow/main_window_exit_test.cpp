// The program's run: the main window created first as the main form, the
// loop running until "Kilépés" is answered Yes; No keeps it running. A
// program of its own, since ending the loop ends it for the whole process.

#include <gtest/gtest.h>

#include <QTimer>
#include <memory>

#include "chartwindow/main_window.h"
#include "platform/application.h"
#include "platform/scripted_responder.h"
#include "tables/tables.h"
#include "tests/support/temp_drives.h"

namespace kelmora {
namespace {

class ProgramRunTest : public platform::TempDrivesTest {};

TEST_F(ProgramRunTest, NoKeepsTheProgramRunningAndYesEndsIt) {
  platform::ScriptedResponder responder;
  platform::ResponderScope scope(responder);
  auto state = std::make_unique<ProgramState>();

  platform::CreateForm(Form1, *state);
  ASSERT_EQ(Form1, platform::MainForm());

  bool shownAndRunning = false;
  bool keptAfterNo = false;
  int ticksWhileRunning = 0;
  Form1->OnTimerTick = [&](TForm1&) { ++ticksWhileRunning; };
  QTimer::singleShot(600, [&] {
    shownAndRunning = Form1->Visible();
    responder.messageAnswers = {platform::DialogResult::No};
    Form1->Kilepes1->Click();
    keptAfterNo = Form1->Visible() && !platform::Terminated();
    responder.messageAnswers = {platform::DialogResult::Yes};
    Form1->Kilepes1->Click();
  });
  // A stuck loop fails the test instead of hanging it.
  QTimer::singleShot(20000, [] { platform::Terminate(); });

  EXPECT_EQ(0, platform::RunApplication());
  EXPECT_TRUE(shownAndRunning);
  EXPECT_TRUE(keptAfterNo);
  EXPECT_GE(ticksWhileRunning, 1);  // the 250 ms timer ticks once the loop runs
  EXPECT_EQ(2, responder.messages.size());
  EXPECT_FALSE(Form1->Visible());

  delete Form1;
  Form1 = nullptr;
}

}  // namespace
}  // namespace kelmora

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  kelmora::FillBuiltInTables();
  kelmora::platform::Application app(argc, argv);
  return RUN_ALL_TESTS();
}
