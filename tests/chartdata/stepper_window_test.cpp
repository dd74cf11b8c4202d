// The time stepper: its window, its clicks served by the main window's tick,
// its opening from the menu and the side panel, and the exit question after
// a step.
#include <gtest/gtest.h>

#include "chartwindow/main_window_texts.h"
#include "chartwindow/status_display.h"
#include "platform/button.h"
#include "platform/label.h"
#include "tests/chartdata/settings_test_support.h"
#include "tests/chartwindow/tick_test_support.h"

namespace kelmora {
namespace {

using platform::DialogResult;

TEST(StepperWindow, LayoutOfTheWindow) {
  ProgramState state;
  TForm7 stepper(state);
  EXPECT_EQ(QStringLiteral("Léptet"), stepper.Caption());
  EXPECT_EQ(200, stepper.Width());
  EXPECT_EQ(140, stepper.Height());
  EXPECT_TRUE(stepper.StayOnTop());
  EXPECT_FALSE(stepper.Visible());
  const char* headings[] = {"Év", "Hó", "Nap", "óra", "perc", "mperc"};
  const platform::Label* labels[] = {stepper.Label1, stepper.Label2, stepper.Label3,
                                     stepper.Label4, stepper.Label5, stepper.Label6};
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(QString::fromUtf8(headings[i]), labels[i]->Caption());
    EXPECT_EQ(platform::kFontBold, labels[i]->GetFont().style);
  }
  struct Design {
    const char* caption;
    int left, top;
  };
  const Design designs[kClockStepCount] = {
      {"+", 8, 16},   {"-", 32, 16},  {"+", 72, 16},   {"-", 96, 16},
      {"+", 136, 16}, {"-", 160, 16}, {"+", 8, 56},    {"-", 32, 56},
      {"+", 72, 56},  {"-", 96, 56},  {"++", 72, 80},  {"--", 96, 80},
      {"+", 136, 56}, {"-", 160, 56}, {"++", 136, 80}, {"--", 160, 80},
  };
  for (int i = 1; i <= kClockStepCount; ++i) {
    const platform::Button* button = stepper.Buttons[i];
    EXPECT_EQ(QString::fromLatin1(designs[i - 1].caption), button->Caption()) << i;
    EXPECT_EQ(designs[i - 1].left, button->Left()) << i;
    EXPECT_EQ(designs[i - 1].top, button->Top()) << i;
    EXPECT_EQ(20, button->Width()) << i;
    EXPECT_EQ(20, button->Height()) << i;
  }
  EXPECT_EQ(QStringLiteral("Button1evp"), stepper.Buttons[1]->objectName());
  EXPECT_EQ(QStringLiteral("Button16mpercmm"), stepper.Buttons[16]->objectName());
}

TEST(StepperWindow, ClicksAreServedByOneTickWhichWritesTheCaption) {
  test::TickFixture fixture({2026, 3, 7, 9, 5, 2});
  ProgramState& state = fixture.state;
  state.chartName = QStringLiteral("Teszt Elek");
  TForm7 stepper(state);
  fixture.tick.hooks.setStepperCaption = [&](const QString& caption) {
    stepper.SetCaption(caption);
  };
  // A refresh left the UT day in the day number: the steps take the date's.
  state.chart.chartDayNumber -= 1;

  stepper.Buttons[5]->Click();   // day +
  stepper.Buttons[7]->Click();   // hour +
  stepper.Buttons[15]->Click();  // second ++
  EXPECT_TRUE(state.chartStepped);
  EXPECT_FALSE(state.clockRunning);
  EXPECT_TRUE(state.recalcPending);
  EXPECT_EQ((ClockTime{2026, 3, 8, 10, 5, 12}), state.chart.chartTime);
  EXPECT_TRUE(fixture.window.refreshes.empty());
  EXPECT_EQ(QStringLiteral("Léptet"), stepper.Caption());

  fixture.Tick();
  ASSERT_EQ(1u, fixture.window.refreshes.size());
  EXPECT_EQ((ClockTime{2026, 3, 8, 10, 5, 12}), fixture.window.refreshes[0].chartTime);
  EXPECT_FALSE(state.recalcPending);
  EXPECT_EQ(QStringLiteral("Teszt Elek"), fixture.window.panels[kNamePanel]);
  EXPECT_EQ(QStringLiteral("2026.03.08. 10:05:12"), stepper.Caption());
  EXPECT_TRUE(fixture.window.panels[kDateTimePanel].startsWith(stepper.Caption()));

  // The clock stays stopped: the next ticks neither refresh nor move it.
  fixture.Tick();
  fixture.Tick();
  EXPECT_EQ(1u, fixture.window.refreshes.size());
  EXPECT_EQ((ClockTime{2026, 3, 8, 10, 5, 12}), state.chart.chartTime);

  // A step refused at the end of the tables still stops, marks and asks.
  state.chart.chartTime = {2078, 12, 31, 12, 0, 0};
  state.chartStepped = false;
  stepper.Buttons[5]->Click();
  EXPECT_EQ((ClockTime{2078, 12, 31, 12, 0, 0}), state.chart.chartTime);
  EXPECT_TRUE(state.chartStepped);
  EXPECT_TRUE(state.recalcPending);
  fixture.Tick();
  EXPECT_EQ(2u, fixture.window.refreshes.size());
  EXPECT_EQ(QStringLiteral("2078.12.31. 12:00:00"), stepper.Caption());
}

using StepperCommandTest = test::SettingsWindowsTest;

TEST_F(StepperCommandTest, MenuAndSideButtonDockTheOneStepper) {
  TForm1& form = Start();
  EXPECT_TRUE(form.Radixlepteto1->Enabled());
  EXPECT_TRUE(form.PanelButton4Leptet->Enabled());
  const ClockTime before = state_->chart.chartTime;

  form.Radixlepteto1->Click();
  EXPECT_TRUE(stepper_->Visible());
  EXPECT_EQ(100 + 995 - 200, stepper_->Left());
  EXPECT_EQ(80, stepper_->Top());

  // Moved by the user, then "Léptet" on the side panel: placed again.
  stepper_->SetBounds(10, 10, 200, 140);
  form.PanelButton4Leptet->Click();
  EXPECT_TRUE(stepper_->Visible());
  EXPECT_EQ(895, stepper_->Left());
  EXPECT_EQ(80, stepper_->Top());
  form.PanelButton4Leptet->Click();
  EXPECT_EQ(895, stepper_->Left());

  // A main window narrower than the stepper: left edges meet.
  form.SetBounds(100, 50, 150, 717);
  form.Radixlepteto1->Click();
  EXPECT_EQ(100, stepper_->Left());
  EXPECT_EQ(200, stepper_->Width());

  // Opening changes no flag and leaves the clock running.
  EXPECT_TRUE(state_->clockRunning);
  EXPECT_FALSE(state_->chartStepped);
  EXPECT_FALSE(state_->recalcPending);
  EXPECT_EQ(before, state_->chart.chartTime);
  EXPECT_EQ(QStringLiteral("Léptet"), stepper_->Caption());
}

TEST_F(StepperCommandTest, ExitQuestionOffersToSaveAfterAStep) {
  TForm1& form = Start();
  int saves = 0;
  form.SaveChart = [&] {
    ++saves;
    return true;
  };
  responder_.messageAnswers = {DialogResult::No};
  bool canClose = true;
  form.FormCloseQuery(canClose);
  ASSERT_EQ(1u, responder_.messages.size());
  EXPECT_EQ(QStringLiteral("Kilépés"), responder_.messages[0].caption);

  stepper_->Buttons[1]->Click();  // year +
  responder_.messageAnswers = {DialogResult::No};
  form.FormCloseQuery(canClose);
  EXPECT_FALSE(canClose);
  ASSERT_EQ(2u, responder_.messages.size());
  EXPECT_EQ(QStringLiteral("Kilépés és adatok mentése"), responder_.messages[1].caption);
  EXPECT_EQ(QStringLiteral("Valóban ki akar lépni?"), responder_.messages[1].text);
  EXPECT_EQ(0, saves);

  responder_.messageAnswers = {DialogResult::Yes};
  form.FormCloseQuery(canClose);
  EXPECT_TRUE(canClose);
  EXPECT_EQ(1, saves);
}

TEST_F(StepperCommandTest, SidePanelShortcutsRunTheirMenuCommandsWhileEnabled) {
  TForm1& form = Start();
  struct Shortcut {
    platform::Button* button;
    platform::MenuItem* item;
  };
  const Shortcut shortcuts[] = {
      {form.PanelButton4Leptet, form.Radixlepteto1},
      {form.PanelButton5Orbis, form.Orbisok1},
      {form.PanelButton6MHP, form.Mundnhzaspontosts1},
      {form.PanelButton7Tercier, form.Tercier1},
  };
  for (const Shortcut& s : shortcuts) {
    SCOPED_TRACE(s.button->Caption().toStdString());
    // The command a module binds to the menu item, with the button as its
    // sender: a click runs it while the item is enabled and not otherwise;
    // the button itself stays enabled throughout.
    QObject* sender = nullptr;
    int runs = 0;
    s.item->OnClick = [&](QObject* from) {
      sender = from;
      ++runs;
    };
    s.item->SetEnabled(true);
    EXPECT_TRUE(s.button->Enabled());
    s.button->Click();
    EXPECT_EQ(1, runs);
    EXPECT_EQ(s.button, sender);
    s.item->SetEnabled(false);
    EXPECT_TRUE(s.button->Enabled());
    s.button->Click();
    EXPECT_EQ(1, runs);
  }
}

}  // namespace
}  // namespace kelmora
