/*
 * Tests Form and the platform pieces around it: modal showing and closing, timer holds, the
 * default button, scripted dialogs, file filters, exception guarding, bounds, painting on the
 * backing image, border flags and the program style. Each FormTest puts a ScriptedResponder in
 * place, and the tests read back from it what the modal loop, the message, input and file dialogs,
 * and the cursor calls asked. Its answers are queued in advance and used in order. Controls are
 * made with the form as owner and parent, so the form frees them.
 */
#include "platform/form.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCloseEvent>
#include <QPlainTextEdit>
#include <QStyleFactory>
#include <QTest>
#include <QTimer>
#include <memory>
#include <stdexcept>
#include <utility>

#include "platform/application.h"
#include "platform/button.h"
#include "platform/dialogs.h"
#include "platform/edit.h"
#include "platform/memo.h"
#include "platform/program_style.h"
#include "platform/screen.h"
#include "platform/scripted_responder.h"
#include "platform/timer.h"

namespace kelmora::platform {
namespace {

class FormTest : public ::testing::Test {
 protected:
  // Members are built in declaration order and destroyed in reverse, so the scope outlives the
  // form and the responder outlives the scope.
  ScriptedResponder responder;
  ResponderScope scope{responder};
  std::unique_ptr<Form> form = std::make_unique<Form>();
};

TEST_F(FormTest, ShowModalRunsTimersAndReturnsAfterTheResponderActs) {
  // Its modal result is what ends the modal loop when it is clicked, and what ShowModal returns.
  auto* ok = new Button(form.get(), form.get());
  ok->SetModalResult(kModalOk);
  Timer timer(nullptr, 250);
  int ticks = 0;
  timer.OnTimer = [&](QObject*) { ++ticks; };
  // The test acts inside the modal loop: it presses OK once the timer has
  // fired twice.
  responder.onModalShown = [&](Form& shown) {
    EXPECT_EQ(&shown, form.get());
    EXPECT_TRUE(shown.Visible());
    // The poll is a child of the form, so it is freed with the form. At 20 ms it checks the tick
    // count from inside the modal loop and clicks OK once, then stops.
    auto* poll = new QTimer(form.get());
    QObject::connect(poll, &QTimer::timeout, [&, poll] {
      if (ticks >= 2) {
        poll->stop();
        ok->Click();
      }
    });
    poll->start(20);
  };
  // Never hang: a loop that does not end by OK ends here, and fails.
  bool watchdogFired = false;
  // Hiding the form also ends ShowModal, so a broken OK path returns here after 60 s instead of
  // hanging. watchdogFired then fails the test.
  QTimer::singleShot(60000, form.get(), [&] {
    watchdogFired = true;
    form->Hide();
  });
  EXPECT_EQ(form->ShowModal(), kModalOk);
  EXPECT_GE(ticks, 2);
  EXPECT_FALSE(watchdogFired);
  EXPECT_FALSE(form->Visible());
  // onModalShown was called exactly once, for this form.
  EXPECT_EQ(responder.modalForms.size(), 1u);
}

// A tick that comes due after the result is set, or after the form hides,
// is not run before ShowModal returns, even when the loop's last pass
// handles what is due; a close query that keeps the form open ends the hold.
TEST_F(FormTest, NoTimerTicksWhileAModalFormCloses) {
  Timer timer(nullptr, 10);
  int ticks = 0;
  timer.OnTimer = [&](QObject*) { ++ticks; };
  // The 50 ms sleep lets the timer come due, and processEvents would then run its tick unless
  // ticks are held.
  const auto letTheTimerComeDue = [&] {
    QTest::qSleep(50);
    QCoreApplication::processEvents();
  };
  bool allow = true;
  form->OnCloseQuery = [&](bool& canClose) { canClose = allow; };
  // Both ways of ending the loop are tried: setting a result and hiding the form. Each must hold
  // ticks until ShowModal returns and release them afterwards.
  for (const bool byResult : {true, false}) {
    SCOPED_TRACE(byResult);
    ticks = 0;
    responder.onModalShown = [&](Form& shown) {
      if (byResult) {
        shown.SetModalResult(kModalOk);
      } else {
        shown.Hide();
      }
      EXPECT_TRUE(TimerTicksHeld());
      letTheTimerComeDue();
      EXPECT_EQ(0, ticks);
    };
    form->ShowModal();
    EXPECT_EQ(0, ticks);
    EXPECT_FALSE(TimerTicksHeld());
    letTheTimerComeDue();
    EXPECT_GT(ticks, 0);
  }

  // Refused once: the form stays open and the timer ticks again.
  allow = false;
  int shown = 0;
  // The first result is refused by the close query, so the form stays open and the hold ends. The
  // zero-delay retry runs inside the still-running loop, checks that ticks flow again, then allows
  // the close. shown stays 1 because the loop was entered once.
  responder.onModalShown = [&](Form& dialog) {
    ++shown;
    dialog.SetModalResult(kModalOk);
    auto* retry = new QTimer(&dialog);
    retry->setSingleShot(true);
    QObject::connect(retry, &QTimer::timeout, [&] {
      EXPECT_FALSE(TimerTicksHeld());
      ticks = 0;
      letTheTimerComeDue();
      EXPECT_GT(ticks, 0);
      allow = true;
      dialog.SetModalResult(kModalOk);
    });
    retry->start(0);
  };
  EXPECT_EQ(kModalOk, form->ShowModal());
  EXPECT_EQ(1, shown);
  EXPECT_FALSE(TimerTicksHeld());
}

TEST_F(FormTest, CloseBoxHidesAModalFormWithoutRunningAButton) {
  int clicks = 0;
  auto* ok = new Button(form.get(), form.get());
  ok->OnClick = [&](QObject*) { ++clicks; };
  int closeHandlers = 0;
  form->OnClose = [&](CloseAction& action) {
    ++closeHandlers;
    EXPECT_EQ(action, CloseAction::Hide);
  };
  // The close box (QWidget::close) ends the loop with kModalCancel. OnClose sees CloseAction::Hide
  // and no button is clicked.
  responder.onModalShown = [](Form& shown) { shown.Window()->close(); };
  EXPECT_EQ(form->ShowModal(), kModalCancel);
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(closeHandlers, 1);
  EXPECT_FALSE(form->Visible());

  // A non-modal form: the close box hides it too, Esc does nothing.
  form->Show();
  // Without a modal loop, Esc is not bound to any close, so the form stays visible.
  QTest::keyClick(form->Window(), Qt::Key_Escape);
  EXPECT_TRUE(form->Visible());
  form->Window()->close();
  EXPECT_FALSE(form->Visible());
  EXPECT_EQ(clicks, 0);
}

TEST_F(FormTest, CloseQueryMayRefuse) {
  bool allow = false;
  form->OnCloseQuery = [&](bool& canClose) { canClose = allow; };
  form->Show();
  // With the query answering false, Close leaves the form shown. The same call succeeds once it
  // answers true.
  form->Close();
  EXPECT_TRUE(form->Visible());
  allow = true;
  form->Close();
  EXPECT_FALSE(form->Visible());
}

TEST_F(FormTest, EnterPressesTheDefaultButtonButNotInsideAMemo) {
  auto* edit = new Edit(form.get(), form.get());
  auto* memo = new Memo(form.get(), form.get());
  auto* ok = new Button(form.get(), form.get());
  auto* other = new Button(form.get(), form.get());
  ok->SetDefault(true);
  int okClicks = 0;
  int otherClicks = 0;
  ok->OnClick = [&](QObject*) { ++okClicks; };
  other->OnClick = [&](QObject*) { ++otherClicks; };
  form->Show();
  // Making the window active lets SetFocus give the controls keyboard focus before the key clicks.
  QApplication::setActiveWindow(form->Window());
  edit->SetFocus();
  QTest::keyClick(edit->Widget(), Qt::Key_Return);
  EXPECT_EQ(okClicks, 1);
  memo->SetFocus();
  // A memo takes Return as text, a second line, instead of pressing the default button.
  QTest::keyClick(memo->Widget(), Qt::Key_Return);
  EXPECT_EQ(okClicks, 1);
  EXPECT_EQ(memo->LineCount(), 2);  // the Enter went into the memo
  other->SetFocus();
  // A focused button presses itself on Return, not the default one.
  QTest::keyClick(other->Widget(), Qt::Key_Return);
  EXPECT_EQ(otherClicks, 1);
  EXPECT_EQ(okClicks, 1);
}

TEST_F(FormTest, AfterTheActiveControlIsClearedEnterPressesTheDefaultButton) {
  auto* ok = new Button(form.get(), form.get());
  auto* other = new Button(form.get(), form.get());
  ok->SetDefault(true);
  int okClicks = 0;
  int otherClicks = 0;
  ok->OnClick = [&](QObject*) { ++okClicks; };
  other->OnClick = [&](QObject*) { ++otherClicks; };
  form->Show();
  QApplication::setActiveWindow(form->Window());
  other->SetFocus();
  // With no control focused, Return sent to the window reaches the default button.
  form->ClearActiveControl();
  EXPECT_FALSE(other->Widget()->hasFocus());
  QTest::keyClick(form->Window(), Qt::Key_Return);
  EXPECT_EQ(okClicks, 1);
  EXPECT_EQ(otherClicks, 0);
}

TEST_F(FormTest, MessageBoxAnsweredThroughTheResponder) {
  // Answers are used front first: the first MessageBox gets No, the second Yes.
  responder.messageAnswers = {DialogResult::No, DialogResult::Yes};
  EXPECT_EQ(MessageBox(QStringLiteral("Valóban ki akar lépni?"), QStringLiteral("Kilépés"),
                       MessageButtons::YesNo, MessageIcon::Question),
            DialogResult::No);
  EXPECT_EQ(MessageBox(QStringLiteral("Valóban ki akar lépni?"), QStringLiteral("Kilépés"),
                       MessageButtons::YesNo, MessageIcon::Question),
            DialogResult::Yes);
  ASSERT_EQ(responder.messages.size(), 2u);
  EXPECT_EQ(responder.messages[0].caption, QStringLiteral("Kilépés"));
  EXPECT_EQ(responder.messages[0].buttons, MessageButtons::YesNo);

  // The input box gives the default on cancel, the text on OK.
  responder.inputAnswers = {std::nullopt, QStringLiteral("Próba")};
  EXPECT_EQ(InputBox(QStringLiteral("Nyomtatás"), QStringLiteral("Kérek egy megnevezést:"),
                     QStringLiteral("x")),
            QStringLiteral("x"));
  EXPECT_EQ(
      InputBox(QStringLiteral("Nyomtatás"), QStringLiteral("Kérek egy megnevezést:"), QString()),
      QStringLiteral("Próba"));

  // A file dialog keeps the accepted path; a cancel leaves the name alone.
  FileDialog save(FileDialog::Kind::Save);
  save.filter = QStringLiteral("Kmh files (*.kmh)|*.kmh");
  save.fileName = QStringLiteral("Minta.kmh");
  // No file answer is queued yet, so Execute fails and fileName keeps "Minta.kmh".
  EXPECT_FALSE(save.Execute());
  EXPECT_EQ(save.fileName, QStringLiteral("Minta.kmh"));
  responder.fileAnswers = {QStringLiteral("/tmp/Minta.kmh")};
  EXPECT_TRUE(save.Execute());
  EXPECT_EQ(save.fileName, QStringLiteral("/tmp/Minta.kmh"));
  EXPECT_EQ(responder.saveFiles.back().filter, QStringLiteral("Kmh files (*.kmh)|*.kmh"));
  // The pattern part after the bar is dropped because the name already shows it.
  EXPECT_EQ(ToQtFileFilter(save.filter), QStringLiteral("Kmh files (*.kmh)"));

  // The screen cursor changes are told too.
  SetScreenCursor(Cursor::HourGlass);
  SetScreenCursor(Cursor::Default);
  EXPECT_EQ(responder.cursors, std::vector<Cursor>({Cursor::HourGlass, Cursor::Default}));
}

// A filter's name is shown with its patterns once, whether or not it names
// them itself.
TEST(FileFilterTest, TheNameShowsItsPatternsOnce) {
  // Pairs of name and patterns, split at bars, become "name (patterns)" joined by ";;". Semicolons
  // between patterns become spaces. The patterns are added only when the name does not already end
  // with them: "Szöveg (*.txt)|*.doc" ends with "(*.txt)", not "(*.doc)", so "(*.doc)" is
  // appended. "Minden (régi) fájl" gets "(*.*)" too.
  const std::pair<const char*, const char*> cases[] = {
      {"Kmh files (*.kmh)|*.kmh", "Kmh files (*.kmh)"},
      {"Kmh files|*.kmh", "Kmh files (*.kmh)"},
      {"Képek (*.bmp;*.png)|*.bmp;*.png", "Képek (*.bmp *.png)"},
      {"Képek|*.bmp;*.png", "Képek (*.bmp *.png)"},
      {"Minden (régi) fájl|*.*", "Minden (régi) fájl (*.*)"},
      {"Szöveg (*.txt)|*.doc", "Szöveg (*.txt) (*.doc)"},
      {"Kmh files (*.kmh)|*.kmh|Minden fájl (*.*)|*.*", "Kmh files (*.kmh);;Minden fájl (*.*)"},
  };
  for (const auto& [filter, shown] : cases) {
    EXPECT_EQ(ToQtFileFilter(QString::fromUtf8(filter)), QString::fromUtf8(shown)) << filter;
  }
}

TEST_F(FormTest, ExceptionFromAClickReachesTheResponderAndTheProgramGoesOn) {
  // The caption is the program's name as the application object sets it,
  // not the executable's file name.
  auto* failing = new Button(form.get(), form.get());
  auto* next = new Button(form.get(), form.get());
  bool after = false;
  failing->OnClick = [&](QObject*) {
    // after stays false because the throw leaves the handler first. The exception is reported and
    // the next click still works.
    throw std::runtime_error("'12a' is not a valid integer value");
    after = true;
  };
  int nextClicks = 0;
  next->OnClick = [&](QObject*) { ++nextClicks; };
  form->Show();
  QTest::mouseClick(failing->Widget(), Qt::LeftButton);
  QTest::mouseClick(next->Widget(), Qt::LeftButton);
  EXPECT_FALSE(after);
  EXPECT_EQ(nextClicks, 1);
  ASSERT_EQ(responder.messages.size(), 1u);
  EXPECT_EQ(responder.messages[0].text, QStringLiteral("'12a' is not a valid integer value"));
  EXPECT_EQ(responder.messages[0].caption, QStringLiteral("Kelmora"));
  EXPECT_EQ(responder.messages[0].icon, MessageIcon::Error);

  // Timers and paints are guarded the same way.
  Timer timer(nullptr, 1000, false);
  // Tick runs the handler directly. Its "tick" message is messages[1], and the paint's is
  // messages[2].
  timer.OnTimer = [](QObject*) { throw std::runtime_error("tick"); };
  timer.Tick();
  form->OnPaint = [] { throw std::runtime_error("paint"); };
  form->Refresh();
  ASSERT_EQ(responder.messages.size(), 3u);
  EXPECT_EQ(responder.messages[2].text, QStringLiteral("paint"));
}

TEST_F(FormTest, BoundsAreOuterAndSettableBeforeAndAfterShowing) {
  form->SetBounds(775, 10, 200, 140);
  EXPECT_EQ(form->Left(), 775);
  EXPECT_EQ(form->Top(), 10);
  EXPECT_EQ(form->Width(), 200);
  EXPECT_EQ(form->Height(), 140);
  // Left, Top, Width and Height are the outer frame, so the client area is smaller than 200 by
  // 140.
  EXPECT_LT(form->ClientWidth(), 200);
  EXPECT_LT(form->ClientHeight(), 140);
  form->SetClientWidth(353);
  form->SetClientHeight(426);
  EXPECT_EQ(form->ClientWidth(), 353);
  EXPECT_EQ(form->ClientHeight(), 426);
  form->SetBorder(BorderStyle::Dialog);
  // Changing the border keeps the client size, not the outer size.
  EXPECT_EQ(form->ClientWidth(), 353);
  form->Show();
  form->SetLeft(100);
  form->SetWidth(300);
  EXPECT_EQ(form->Left(), 100);
  EXPECT_EQ(form->Width(), 300);
  // The backing image follows the client width after an outer resize on a shown form.
  EXPECT_EQ(form->BackingImage().width(), form->ClientWidth());
}

TEST_F(FormTest, InvalidatePaintsLaterAndRefreshAtOnce) {
  form->SetClientWidth(120);
  form->SetClientHeight(80);
  form->SetColor(Qt::white);
  int paints = 0;
  form->OnPaint = [&] {
    ++paints;
    form->GetCanvas().MoveTo(0, 40);
    form->GetCanvas().LineTo(119, 40);
  };
  form->Refresh();
  EXPECT_EQ(paints, 1);
  // Refresh runs OnPaint at once. The line at y 40 spans x 0 to 119, so pixel (60, 40) is black.
  EXPECT_EQ(form->BackingImage().pixelColor(60, 40), QColor(Qt::black));
  // Drawing from another handler stays on the image until the next paint,
  // which clears it to the window colour first.
  form->GetCanvas().MoveTo(60, 0);
  form->GetCanvas().LineTo(60, 20);
  EXPECT_EQ(form->BackingImage().pixelColor(60, 10), QColor(Qt::black));
  form->Show();
  form->Invalidate();
  form->Invalidate();
  const int before = paints;
  // The test waits up to 2 s, processing events, for the deferred paint. Two Invalidate calls may
  // merge into one paint; at most two are allowed.
  QTRY_VERIFY_WITH_TIMEOUT(paints > before, 2000);
  QCoreApplication::processEvents();
  EXPECT_LE(paints, before + 2);
  // The next paint cleared the outside drawing at (60, 10) to the white window colour, and redrew
  // its own line.
  EXPECT_EQ(form->BackingImage().pixelColor(60, 10), QColor(Qt::white));
  EXPECT_EQ(form->BackingImage().pixelColor(60, 40), QColor(Qt::black));

  // Erase clears what every handler drew and paints nothing.
  const int beforeErase = paints;
  // Erase clears the image to the colour at once without calling OnPaint, as the unchanged count
  // shows.
  form->Erase();
  EXPECT_EQ(form->BackingImage().pixelColor(60, 40), QColor(Qt::white));
  QCoreApplication::processEvents();
  EXPECT_EQ(paints, beforeErase);
}

TEST_F(FormTest, ADrawingScopeSurvivesTheImageBeingResized) {
  form->SetClientWidth(60);
  form->SetClientHeight(40);
  form->SetColor(Qt::white);
  form->Erase();
  {
    const Form::Drawing drawing(*form);
    form->GetCanvas().MoveTo(0, 10);
    form->GetCanvas().LineTo(59, 10);
    // A new size makes a new image; the next operation draws on it.
    form->SetClientWidth(120);
    form->GetCanvas().MoveTo(0, 30);
    form->GetCanvas().LineTo(119, 30);
  }
  const QImage& image = form->BackingImage();
  ASSERT_EQ(image.width(), 120);
  EXPECT_EQ(image.pixelColor(30, 10), QColor(Qt::black));
  EXPECT_EQ(image.pixelColor(100, 30), QColor(Qt::black));
  EXPECT_EQ(image.pixelColor(100, 10), QColor(Qt::white));
}

}  // namespace
}  // namespace kelmora::platform

namespace kelmora::platform {
namespace {

TEST_F(FormTest, SingleBorderWithAMinimizeBox) {
  form->SetBorder(BorderStyle::Single);
  const Qt::WindowFlags plain = form->Window()->windowFlags();
  EXPECT_FALSE(plain.testFlag(Qt::WindowMinimizeButtonHint));
  EXPECT_FALSE(plain.testFlag(Qt::WindowMaximizeButtonHint));
  const int width = form->Width();
  // Adding the minimize box keeps the close button, adds no maximize button and leaves the outer
  // width unchanged.
  form->SetMinimizeBox(true);
  const Qt::WindowFlags boxed = form->Window()->windowFlags();
  EXPECT_TRUE(boxed.testFlag(Qt::WindowMinimizeButtonHint));
  EXPECT_FALSE(boxed.testFlag(Qt::WindowMaximizeButtonHint));
  EXPECT_TRUE(boxed.testFlag(Qt::WindowCloseButtonHint));
  EXPECT_EQ(form->Width(), width);
}

// The program's style reads the menu bar's overflow icon late, and then it
// is the platform style's own.
TEST(ProgramStyleTest, TheMenuOverflowIconIsThePlatformStylesOwn) {
  ProgramStyle style;
  // A fresh style of the same name as the base gives the reference icon. Each of the 16, 24 and 32
  // pixel images must match.
  std::unique_ptr<QStyle> plain(QStyleFactory::create(style.baseStyle()->name()));
  ASSERT_TRUE(plain);
  const QIcon late = style.standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton);
  const QIcon own = plain->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton);
  ASSERT_FALSE(late.isNull());
  EXPECT_EQ(own.availableSizes(), late.availableSizes());
  for (const int size : {16, 24, 32}) {
    EXPECT_TRUE(own.pixmap(size).toImage() == late.pixmap(size).toImage()) << size;
  }
}

}  // namespace
}  // namespace kelmora::platform
