// The real dialogs of the program (the Qt responder's) open over a window of
// the program, the main window where none is active, and stay on top while a
// stay-on-top tool window shows, so that no tool window covers them.
#include "platform/dialog_stacking.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QTemporaryDir>
#include <memory>
#include <string>
#include <vector>

#include "platform/application.h"
#include "platform/form.h"
#include "platform/qt_responder.h"
#include "tests/support/dialog_answers.h"
#include "tests/support/home_scope.h"
#include "tests/support/responder_dialogs.h"

namespace kelmora::platform {
namespace {

// A main window and two tool windows that stay on top, one of each border
// the program's tool windows have (the stepper's and the primary-direction
// window's).
class DialogStackingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(home_.isValid());
    homeScope_ = std::make_unique<HomeScope>(home_.path());
    previousMain_ = MainForm();
    SetMainForm(&main_);
    for (Form* tool : {&stepper_, &directions_}) tool->SetStayOnTop(true);
    directions_.SetBorder(BorderStyle::Dialog);
  }
  void TearDown() override {
    SetMainForm(previousMain_);
    homeScope_.reset();
  }

  // Shows the windows named, lets their show events pass, then makes
  // `active` the active window (none for null). A dialog that closes leaves
  // none active, so each dialog gets its own arrangement.
  static void Arrange(const std::vector<Form*>& shown, Form* active) {
    for (Form* form : shown) form->Show();
    QCoreApplication::processEvents();
    QApplication::setActiveWindow(active ? active->Window() : nullptr);
  }

  struct Opened {
    bool seen = false;
    bool visible = false;
    QWidget* parent = nullptr;
    bool staysOnTop = false;
  };

  static Opened Open(const DialogKind& kind) {
    Opened opened;
    DialogAnswers answers({[&](QDialog& dialog) {
      opened.visible = dialog.isVisible();
      opened.parent = dialog.parentWidget();
      opened.staysOnTop = dialog.windowFlags().testFlag(Qt::WindowStaysOnTopHint);
    }});
    QtResponder responder;
    kind.open(responder);
    opened.seen = answers.Shown() == 1;
    return opened;
  }

  QTemporaryDir home_;
  std::unique_ptr<HomeScope> homeScope_;
  Form* previousMain_ = nullptr;
  Form main_;
  Form stepper_;
  Form directions_;
};

TEST_F(DialogStackingTest, EachDialogOpensOverAWindowOfTheProgramAboveTheToolWindows) {
  struct Situation {
    const char* name;
    std::vector<Form*> shown;
    Form* active;
    Form* parent;
    bool staysOnTop;
  };
  const Situation situations[] = {
      // The exit's save dialog: the main window is closing, and no window
      // is active once the question before it has closed.
      {"no active window", {&main_, &stepper_, &directions_}, nullptr, &main_, true},
      {"a tool window active", {&main_, &stepper_, &directions_}, &directions_, &directions_, true},
      {"the main window active", {&main_, &stepper_, &directions_}, &main_, &main_, true},
      // An error while the main window is built, or after it has hidden:
      // the dialog still shows, over the main window.
      {"the main window hidden", {&stepper_}, nullptr, &main_, true},
      // No tool window to stay above: an ordinary dialog over its window.
      {"no tool window", {&main_}, nullptr, &main_, false},
  };
  for (const Situation& situation : situations) {
    for (Form* form : {&main_, &stepper_, &directions_}) form->Hide();
    for (const DialogKind& kind : ResponderDialogKinds()) {
      SCOPED_TRACE(std::string(situation.name) + ", " + kind.name);
      Arrange(situation.shown, situation.active);
      const Opened opened = Open(kind);
      ASSERT_TRUE(opened.seen);
      EXPECT_TRUE(opened.visible);
      EXPECT_EQ(opened.parent, situation.parent->Window());
      EXPECT_EQ(opened.staysOnTop, situation.staysOnTop);
    }
  }
}

// The file dialogs, made by the responder itself, are what Qt's
// getOpenFileName and getSaveFileName showed: the proposed name selected in
// its folder, the filter chosen by its index, a save that does not ask
// before overwriting, and the full path of the accepted file.
TEST_F(DialogStackingTest, FileDialogsProposeTheNameAndFilterAndGiveTheFullPath) {
  Arrange({&main_}, &main_);
  const QString filter = QStringLiteral("Szöveg (*.txt)|*.txt|Kmh files (*.kmh)|*.kmh");
  const QString proposed = QDir(home_.path()).filePath(QStringLiteral("Névtelen.kmh"));
  for (const bool save : {false, true}) {
    SCOPED_TRACE(save ? "save" : "open");
    QFile(proposed).open(QIODevice::WriteOnly);  // an existing file, which open accepts
    QStringList selected;
    QString selectedFilter;
    QFileDialog::AcceptMode acceptMode = QFileDialog::AcceptOpen;
    QFileDialog::FileMode fileMode = QFileDialog::Directory;
    bool confirmsOverwrite = true;
    DialogAnswers answers({[&](QDialog& dialog) {
      auto& files = static_cast<QFileDialog&>(dialog);
      selected = files.selectedFiles();
      selectedFilter = files.selectedNameFilter();
      acceptMode = files.acceptMode();
      fileMode = files.fileMode();
      confirmsOverwrite = !files.testOption(QFileDialog::DontConfirmOverwrite);
      dialog.accept();
    }});
    QtResponder responder;
    const FileRequest request{filter, 2, proposed, {}};
    const std::optional<QString> path =
        save ? responder.SaveFile(request) : responder.OpenFile(request);
    ASSERT_EQ(answers.Shown(), 1u);
    EXPECT_EQ(selected, QStringList{proposed});
    EXPECT_EQ(selectedFilter, QStringLiteral("Kmh files (*.kmh)"));
    EXPECT_EQ(acceptMode, save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    EXPECT_EQ(fileMode, save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    if (save) {
      EXPECT_FALSE(confirmsOverwrite);
    }
    EXPECT_EQ(path, std::optional<QString>(proposed));
  }
}

// A misspelt kind would leave its dialog untested while the test passes.
TEST(ResponderDialogKindsTest, AKindOfNoNameFailsTheTest) {
  EXPECT_NONFATAL_FAILURE(ResponderDialogKinds({"message box", "mesage box"}), "\"mesage box\"");
  EXPECT_EQ(ResponderDialogKinds({"save dialog", "message box"}).size(), 2u);
}

}  // namespace
}  // namespace kelmora::platform
