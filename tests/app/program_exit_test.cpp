// The program's end with its non-modal windows open: the stepper, the
// primary-direction window, the rectification window and the mundane-house
// window opened by their own commands, the main window closed as its close
// box closes it. "Nem" keeps everything as it was; "Igen" ends the loop,
// also on the way that saves the stepped chart first, whether the save
// dialog is cancelled or a file is written; the real question and save
// dialog open above the tool windows. Each case is a run of the program and
// needs a process of its own, as ctest gives it.
#include <gtest/gtest.h>

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDialog>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "app/program_windows.h"
#include "chartdata/stepper_window.h"
#include "chartwindow/main_window.h"
#include "platform/application.h"
#include "platform/qt_responder.h"
#include "platform/scripted_responder.h"
#include "techniques/mundane_window.h"
#include "techniques/primary_direction_window.h"
#include "techniques/rectification_window.h"
#include "tests/support/dialog_answers.h"
#include "tests/support/home_scope.h"
#include "tests/support/temp_drives.h"

namespace kelmora {
namespace {

using platform::DialogResult;

// What the loop returns when the bound below ends it.
constexpr int kStillRunning = 99;

// The loop's return is bounded so that a program that fails to end fails
// the test instead of hanging it. The bound starts only after the last
// answer, when nothing is left for the loop but to return.
constexpr int kBoundMs = 30000;

struct ExitCase {
  const char* name;
  bool stepped;                       // a stepper button pressed before the close
  std::optional<QString> saveAnswer;  // relative to the drives root; nullopt = cancel
};

void PrintTo(const ExitCase& c, std::ostream* os) { *os << c.name; }

// A run of the program with its windows.
class ProgramWindowsRunTest : public platform::TempDrivesTest {
 protected:
  // The close request a window manager sends for the close box.
  static void CloseByCloseBox(platform::Form& form) {
    QWindow* window = form.Window()->windowHandle();
    if (window) {
      window->close();
    } else {
      QCloseEvent close;
      QCoreApplication::sendEvent(form.Window(), &close);
    }
  }

  static std::vector<platform::Form*> OpenWindows() {
    return {Form1, Form7, Form12, Form13, Form8};
  }

  // Runs the program's loop with `scenario` as its first event (a timer
  // tick, so the windows created after the first frame are there). Returns
  // the loop's result.
  static int RunProgram(const std::function<void()>& scenario) {
    QTimer start;
    start.setSingleShot(true);
    start.setInterval(0);
    QObject::connect(&start, &QTimer::timeout, [&] {
      scenario();
      QTimer::singleShot(kBoundMs, qApp, [] { QCoreApplication::exit(kStillRunning); });
    });
    start.start();
    return platform::RunApplication();
  }

  // Opens the stepper, steps the chart a year on, and opens the
  // primary-direction, rectification and mundane-house windows.
  static void OpenToolWindows(bool step) {
    ASSERT_NE(Form7, nullptr);
    Form1->PanelButton4Leptet->Click();    // "Léptet"
    if (step) Form7->Buttons[1]->Click();  // a year on
    Form1->Primer1->Click();               // Progressziók > Primer direkció
    Form12->Button_Pontositas1->Click();   // "Pontosítás"
    Form1->PanelButton6MHP->Click();       // "MHP"
  }
};

class ProgramExitTest : public ProgramWindowsRunTest,
                        public ::testing::WithParamInterface<ExitCase> {
 protected:
  platform::ScriptedResponder responder;
  platform::ResponderScope scope{responder};
};

TEST_P(ProgramExitTest, NoKeepsEveryWindowAndYesEndsTheProgramWhateverIsOpen) {
  if (platform::Terminated()) {
    GTEST_SKIP() << "the program has already ended in this process; run each case alone";
  }
  const ExitCase& c = GetParam();
  const QString title =
      c.stepped ? QStringLiteral("Kilépés és adatok mentése") : QStringLiteral("Kilépés");
  ProgramWindows windows;

  bool allOpened = false;
  bool keptAfterNo = false;
  const int result = RunProgram([&] {
    OpenToolWindows(c.stepped);
    allOpened = true;
    for (platform::Form* form : OpenWindows()) allOpened = allOpened && form->Visible();

    responder.messageAnswers = {DialogResult::No};
    CloseByCloseBox(*Form1);
    keptAfterNo = !platform::Terminated() && responder.saveFiles.empty();
    for (platform::Form* form : OpenWindows()) keptAfterNo = keptAfterNo && form->Visible();

    responder.messageAnswers = {DialogResult::Yes};
    if (c.saveAnswer) responder.fileAnswers = {Native(*c.saveAnswer)};
    CloseByCloseBox(*Form1);
  });

  EXPECT_EQ(result, 0) << "the loop went on after the program ended";
  EXPECT_TRUE(allOpened);
  EXPECT_TRUE(keptAfterNo);
  EXPECT_TRUE(platform::Terminated());
  ASSERT_EQ(responder.messages.size(), 2u);
  for (const platform::MessageRequest& message : responder.messages) {
    EXPECT_EQ(message.caption, title);
    EXPECT_EQ(message.text, QStringLiteral("Valóban ki akar lépni?"));
  }
  EXPECT_EQ(responder.saveFiles.size(), c.stepped ? 1u : 0u);
  if (c.saveAnswer) {
    const QFileInfo saved(Native(*c.saveAnswer));
    EXPECT_TRUE(saved.exists());
    EXPECT_GT(saved.size(), 0);
    EXPECT_EQ(saved.size() % 628, 0);  // whole chart records
  }
}

INSTANTIATE_TEST_SUITE_P(ExitPaths, ProgramExitTest,
                         ::testing::Values(ExitCase{"Exit", false, std::nullopt},
                                           ExitCase{"SaveCancelled", true, std::nullopt},
                                           ExitCase{"Saved", true, QStringLiteral("mentett.kmh")}),
                         [](const ::testing::TestParamInfo<ExitCase>& info) {
                           return std::string(info.param.name);
                         });

// The real question and save dialog of the exit, with the tool windows open
// (all of them stay on top): both open over a window of the program and
// stay on top too. The save dialog opens as the main window closes, when no
// window is active: over the main window.
TEST_F(ProgramWindowsRunTest, TheExitsDialogsOpenAboveTheToolWindows) {
  if (platform::Terminated()) {
    GTEST_SKIP() << "the program has already ended in this process; run each case alone";
  }
  QTemporaryDir home;  // where the file dialog keeps its settings
  ASSERT_TRUE(home.isValid());
  platform::HomeScope homeScope(home.path());
  ProgramWindows windows;
  struct Seen {
    QString title;
    QWidget* parent = nullptr;
    bool staysOnTop = false;
    bool saves = false;
  };
  Seen question, save;
  const auto look = [](QDialog& dialog, Seen& seen) {
    seen.title = dialog.windowTitle();
    seen.parent = dialog.parentWidget();
    seen.staysOnTop = dialog.windowFlags().testFlag(Qt::WindowStaysOnTopHint);
    auto* files = qobject_cast<QFileDialog*>(&dialog);
    seen.saves = files && files->acceptMode() == QFileDialog::AcceptSave;
  };
  platform::QtResponder realDialogs;
  platform::ResponderScope scope(realDialogs);
  platform::DialogAnswers answers({
      [&](QDialog& dialog) {
        look(dialog, question);
        if (auto* box = qobject_cast<QMessageBox*>(&dialog)) box->button(QMessageBox::Yes)->click();
      },
      [&](QDialog& dialog) { look(dialog, save); },  // cancelled
  });
  std::vector<QWidget*> programWindows;
  const int result = RunProgram([&] {
    OpenToolWindows(true);
    for (platform::Form* form : OpenWindows()) programWindows.push_back(form->Window());
    CloseByCloseBox(*Form1);
  });

  EXPECT_EQ(result, 0);
  EXPECT_TRUE(platform::Terminated());
  ASSERT_EQ(answers.Shown(), 2u);
  EXPECT_EQ(question.title, QStringLiteral("Kilépés és adatok mentése"));
  EXPECT_NE(std::find(programWindows.begin(), programWindows.end(), question.parent),
            programWindows.end());
  EXPECT_TRUE(question.staysOnTop);
  EXPECT_TRUE(save.saves);
  EXPECT_EQ(save.parent, Form1->Window());
  EXPECT_TRUE(save.staysOnTop);
}

}  // namespace
}  // namespace kelmora
