// The primary-direction window: its design, the menu command that opens it,
// its buttons and the timer's rebuild of the live list.
#include "techniques/primary_direction_window.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QLineEdit>
#include <QLocale>
#include <memory>

#include "chartwindow/main_window.h"
#include "chartwindow/position_panel.h"
#include "chartwindow/window_placement.h"
#include "platform/clock.h"
#include "platform/responder.h"
#include "platform/scripted_responder.h"
#include "techniques/primary_direction_commands.h"
#include "techniques/primary_direction_list.h"
#include "techniques/technique_commands.h"
#include "tests/chartwindow/tick_test_support.h"
#include "tests/support/temp_drives.h"

namespace kelmora {
namespace {

// Tests TForm12, the primary-direction window: its designed layout, Primer1Click presetting the
// spins from the clock and docking the window on the main form, the Rendben and Mégsem buttons
// switching primaryDirectionsActive and filling Memo1 from BuildPrimaryDirectionList, and the
// timer tick's hook rebuilding Memo1 only after a full recompute. One ProgramState, held in a
// TickFixture, is shared by the window and the tick, and the fixture wires the tick's rebuild hook
// to the window. A ScriptedResponder records any message shown, and the tests check that none
// appeared. The binding tests build a real TForm1 on temporary drives and check what
// BindPrimaryDirectionCommands and InstallTechniqueCommands set up. ClockAt returns a clock fixed
// at 10:00 on the given day.
std::function<QDateTime()> ClockAt(int year, int month, int day) {
  const QDateTime moment(QDate(year, month, day), QTime(10, 0, 0));
  return [moment] { return moment; };
}

// Shares one ProgramState between a TickFixture and the TForm12 under test, so a Rendben click, a
// tick's rebuild and ListFrom all read the same chart.
class PrimaryDirectionWindowTest : public testing::Test {
 protected:
  PrimaryDirectionWindowTest() {
    // The chart drawing leaves the aspect points; the fake window draws
    // nothing, so its refresh leaves them instead.
    fixture_.window.duringRefresh = [this] { ComputeAspectPoints(fixture_.state); };
    // Computed once here as well, so the state holds aspect points before any refresh has run and
    // a Rendben click or ListFrom can list at once.
    ComputeAspectPoints(fixture_.state);
    // The main form's bounds, which the docking check in the menu test measures from.
    main_.SetBounds(100, 50, 900, 700);
    // Routes the tick's rebuild hook to this window; without it a full recompute would leave Memo1
    // untouched and the tick test would see no rebuild.
    fixture_.tick.hooks.rebuildPrimaryDirectionList = [this] {
      window_->RebuildPrimaryDirectionList();
    };
  }

  // Builds the expected list straight from the shared chart, apart from the window, for comparison
  // with Memo1's lines.
  QStringList ListFrom(int year, int month, int day) const {
    return BuildPrimaryDirectionList(PrimaryDirectionChartOf(fixture_.state), year, month, day);
  }

  platform::ScriptedResponder responder_;
  // Declared after responder_ and so constructed after it; any message the code shows lands in
  // responder_.messages, which the tests check stays empty.
  platform::ResponderScope responderScope_{responder_};
  test::TickFixture fixture_{{1990, 2, 10, 12, 0, 0}};
  platform::Form main_;
  // Initialised last in declaration order, so fixture_.state already exists when the window is
  // handed it.
  std::unique_ptr<TForm12> window_ = std::make_unique<TForm12>(fixture_.state);
};

// Pins the designed sizes, fonts, captions and bounds; the window starts hidden.
TEST_F(PrimaryDirectionWindowTest, Design) {
  TForm12& w = *window_;
  EXPECT_EQ(QStringLiteral("Primer direkció"), w.Caption());
  EXPECT_EQ(353, w.ClientWidth());
  EXPECT_EQ(485, w.ClientHeight());
  EXPECT_EQ(platform::BorderStyle::Dialog, w.Border());
  EXPECT_TRUE(w.StayOnTop());
  EXPECT_FALSE(w.Visible());

  struct SpinCase {
    platform::SpinEdit* spin;
    int left, width, min, max;
  };
  for (const SpinCase& c :
       {SpinCase{w.SpinEditEv1, 88, 57, 1900, 2068}, SpinCase{w.SpinEditHo1, 176, 41, 1, 12},
        SpinCase{w.SpinEditNap1, 248, 41, 1, 31}}) {
    EXPECT_EQ(c.left, c.spin->Left());
    EXPECT_EQ(c.width, c.spin->Width());
    EXPECT_EQ(c.min, c.spin->MinValue());
    EXPECT_EQ(c.max, c.spin->MaxValue());
    // Each spin starts at its own minimum, so a fresh window stands at year 1900, month 1, day 1.
    EXPECT_EQ(c.min, c.spin->Value());
    EXPECT_EQ(platform::kFontBold, c.spin->GetFont().style);
    EXPECT_EQ(-11, c.spin->GetFont().height);
  }
  struct LabelCase {
    platform::Label* label;
    int left, top;
    const char16_t* caption;
  };
  for (const LabelCase& c :
       {LabelCase{w.Label1, 16, 8, u"Kezdő év:"}, LabelCase{w.Label6, 152, 8, u"hó:"},
        LabelCase{w.Label7, 218, 8, u"nap:"}, LabelCase{w.Label8, 40, 40, u"Solar-Nap:"},
        LabelCase{w.Label2, 128, 40, u"dMC:"}, LabelCase{w.Label3, 176, 40, u"cMC:"},
        LabelCase{w.Label4, 227, 40, u"dAsc:"}, LabelCase{w.Label5, 280, 40, u"cAsc:"}}) {
    EXPECT_EQ(QString::fromUtf16(c.caption), c.label->Caption());
    EXPECT_EQ(c.left, c.label->Left());
    EXPECT_EQ(c.top, c.label->Top());
    EXPECT_EQ(-13, c.label->GetFont().height);
    EXPECT_EQ(platform::kFontBold, c.label->GetFont().style);
  }
  EXPECT_EQ(QStringLiteral("Astro Symbols"), w.Memo1->GetFont().name);
  EXPECT_EQ(-13, w.Memo1->GetFont().height);
  EXPECT_EQ(8, w.Memo1->Left());
  EXPECT_EQ(64, w.Memo1->Top());
  EXPECT_EQ(337, w.Memo1->Width());
  EXPECT_EQ(385, w.Memo1->Height());
  struct ButtonCase {
    platform::Button* button;
    int left;
    const char16_t* caption;
    bool enabled;
  };
  for (const ButtonCase& c : {ButtonCase{w.Button_Rendben1, 40, u"Rendben", true},
                              ButtonCase{w.Button_Megsem1, 136, u"Mégsem", true},
                              ButtonCase{w.Button_Pontositas1, 232, u"Pontosítás", false}}) {
    EXPECT_EQ(QString::fromUtf16(c.caption), c.button->Caption());
    EXPECT_EQ(c.left, c.button->Left());
    EXPECT_EQ(456, c.button->Top());
    EXPECT_EQ(89, c.button->Width());
    EXPECT_EQ(25, c.button->Height());
    EXPECT_EQ(c.enabled, c.button->Enabled());
  }
  EXPECT_EQ(w.Button_Rendben1, w.DefaultButton());
}

TEST_F(PrimaryDirectionWindowTest, MenuPresetsThePreviousYearAndDocksTheWindow) {
  // The default locale is saved here and restored at the end, because the loop runs under a
  // Hungarian one; only EXPECTs stand between, so a failure still reaches the restore.
  const QLocale saved;
  QLocale::setDefault(QLocale(QLocale::Hungarian, QLocale::Hungary));
  struct Case {
    int clockYear;
    int startYear;
  };
  // The start year is the clock's year minus one, held to the spin's 1900..2068: 2026 gives 2025,
  // 1900 would give 1899 and is raised to 1900, and 2071 would give 2070 and is lowered to 2068.
  for (const Case& c : {Case{2026, 2025}, Case{1900, 1900}, Case{2071, 2068}}) {
    platform::ClockScope clock(ClockAt(c.clockYear, 12, 16));
    // Dirties every control the command resets, so the expectations below prove a reset and not
    // just the design values.
    window_->SpinEditHo1->SetValue(7);
    window_->SpinEditNap1->SetValue(9);
    window_->Memo1->SetText(QStringLiteral("régi sor"));
    window_->Label8->SetCaption(QStringLiteral("x"));
    // True only in the 1900 case: the command must leave the live flag as it finds it, in either
    // state.
    fixture_.state.primaryDirectionsActive = c.clockYear == 1900;
    // Hidden before each press, so Visible afterwards proves that the command showed it.
    window_->Hide();
    // The outer size as the placement finds it.
    const int width = window_->Width();
    const int height = window_->Height();

    Primer1Click(*window_, main_);

    EXPECT_EQ(c.startYear, window_->SpinEditEv1->Value()) << c.clockYear;
    EXPECT_EQ(1, window_->SpinEditHo1->Value());
    EXPECT_EQ(1, window_->SpinEditNap1->Value());
    EXPECT_EQ(QString(), window_->Memo1->Text());
    EXPECT_EQ(QStringLiteral("Solar-Nap:"), window_->Label8->Caption());
    EXPECT_TRUE(window_->Visible());
    EXPECT_EQ(c.clockYear == 1900, fixture_.state.primaryDirectionsActive);  // untouched
    // Recomputed with the same placement helper from the main form's bounds and the outer size
    // read before the show.
    const WindowPosition expected = DockBottomRightOn(
        {main_.Left(), main_.Top(), main_.Width(), main_.Height()}, width, height, 18);
    EXPECT_EQ(expected.left, window_->Left());
    EXPECT_EQ(expected.top, window_->Top());
  }
  QLocale::setDefault(saved);
  // None of the three presses raised a message.
  EXPECT_TRUE(responder_.messages.empty());
}

// Rendben sets the live flag and lists from the date the spins hold.
TEST_F(PrimaryDirectionWindowTest, RendbenListsFromTheHeldStartDate) {
  window_->SpinEditEv1->SetValue(1989);
  // Month and day still stand at their minimum of 1, so this lists from 1989-01-01.
  window_->Button_Rendben1->Click();
  EXPECT_TRUE(fixture_.state.primaryDirectionsActive);
  const QStringList from1989 = ListFrom(1989, 1, 1);
  // Guards against two empty lists comparing equal.
  ASSERT_FALSE(from1989.isEmpty());
  EXPECT_EQ(from1989, window_->Memo1->Lines());

  // Typed beyond the bounds and never corrected: read as the bound.
  window_->SpinEditEv1->LineEdit()->setText(QStringLiteral("2078"));
  // 2078 is past the year's maximum of 2068 and 45 past the day's 31; the month stays 1, so the
  // list must match the one from 2068-01-31.
  window_->SpinEditNap1->LineEdit()->setText(QStringLiteral("45"));
  window_->Button_Rendben1->Click();
  EXPECT_EQ(ListFrom(2068, 1, 31), window_->Memo1->Lines());
  // Only the value read is held to the bound; the spin's text keeps what was typed.
  EXPECT_EQ(QStringLiteral("2078"), window_->SpinEditEv1->Text());
}

// Mégsem ends the live list and hides the window but keeps its lines; the close box only hides it
// and leaves it live.
TEST_F(PrimaryDirectionWindowTest, MegsemAndTheCloseBox) {
  window_->Show();
  window_->SpinEditEv1->SetValue(1989);
  window_->Button_Rendben1->Click();
  const QStringList lines = window_->Memo1->Lines();

  window_->Button_Megsem1->Click();
  EXPECT_FALSE(fixture_.state.primaryDirectionsActive);
  EXPECT_FALSE(window_->Visible());
  EXPECT_EQ(lines, window_->Memo1->Lines());

  window_->Show();
  window_->Button_Rendben1->Click();
  // Close after a second Rendben: the window is hidden, yet the flag that Rendben set stays true.
  window_->Close();
  EXPECT_TRUE(fixture_.state.primaryDirectionsActive);
  EXPECT_FALSE(window_->Visible());
}

// Only a tick that runs a full recompute calls the rebuild hook, and it rebuilds the hidden but
// live window without showing it.
TEST_F(PrimaryDirectionWindowTest, TheTickRebuildsAfterAFullRecomputeOnly) {
  window_->SpinEditEv1->SetValue(1989);
  window_->Button_Rendben1->Click();
  window_->Close();  // hidden, still live

  // A tick without a full recompute leaves the list alone.
  window_->Memo1->SetText(QStringLiteral("marad"));
  // Five ticks bring no full recompute here; 251 below does, and recalcPending forces one later.
  fixture_.state.clockTicks = 5;
  fixture_.Tick();
  EXPECT_EQ(QStringLiteral("marad"), window_->Memo1->Text());

  // A full recompute: the list follows the chart as just recomputed, from
  // the date in the spins now.
  window_->SpinEditEv1->SetValue(2000);
  fixture_.state.clockTicks = 251;
  fixture_.Tick();
  // Proves a full recompute actually ran; otherwise the list check below would say nothing about
  // the rebuild.
  ASSERT_FALSE(fixture_.window.refreshes.empty());
  EXPECT_EQ(ListFrom(2000, 1, 1), window_->Memo1->Lines());
  EXPECT_FALSE(window_->Visible());
  EXPECT_TRUE(fixture_.state.primaryDirectionsActive);

  // Not live: a full recompute does not touch it.
  window_->Button_Megsem1->Click();
  window_->Memo1->SetText(QStringLiteral("marad"));
  fixture_.state.recalcPending = true;
  fixture_.Tick();
  EXPECT_EQ(QStringLiteral("marad"), window_->Memo1->Text());
}

// The binding on the real main window: the menu item is enabled and opens the
// window; the timer hook is set.
class PrimaryDirectionBindingTest : public platform::TempDrivesTest {
 protected:
  // Creates the C/Kelmora folder on the temporary drives and makes it current before any form is
  // built.
  void SetUp() override {
    platform::TempDrivesTest::SetUp();
    MakeFolder(QStringLiteral("C/Kelmora"));
    ASSERT_TRUE(platform::SetCurrentFolder(QStringLiteral("C:\\Kelmora")));
  }
  // The forms are destroyed before the base class removes the temporary drives, the window before
  // the main form.
  void TearDown() override {
    window_.reset();
    form_.reset();
    platform::TempDrivesTest::TearDown();
  }
  platform::ScriptedResponder responder_;
  platform::ResponderScope responderScope_{responder_};
  // Declared before both forms, so under reverse-order member destruction the state outlives them.
  std::unique_ptr<ProgramState> state_ = std::make_unique<ProgramState>();
  std::unique_ptr<TForm1> form_;
  std::unique_ptr<TForm12> window_;
};

// With the clock in 2024 the menu item presets 2023 and docks the window with its right edge on
// the main form's.
TEST_F(PrimaryDirectionBindingTest, MenuItemOpensTheWindow) {
  platform::ClockScope clock(ClockAt(2024, 5, 7));
  form_ = std::make_unique<TForm1>(*state_);
  form_->Create();
  window_ = std::make_unique<TForm12>(*state_);
  BindPrimaryDirectionCommands(*form_, *window_);
  // The outer width before the first show, as the menu test reads it.
  const int width = window_->Width();
  EXPECT_TRUE(form_->Primer1->Enabled());
  // The binding also sets the tick's rebuild hook.
  EXPECT_TRUE(static_cast<bool>(form_->timerTick.hooks.rebuildPrimaryDirectionList));
  form_->Primer1->Click();
  EXPECT_TRUE(window_->Visible());
  EXPECT_EQ(2023, window_->SpinEditEv1->Value());
  // Right edges line up: the window's left is the main form's right edge less the width read
  // before the show.
  EXPECT_EQ(form_->Left() + form_->Width(), window_->Left() + width);
  EXPECT_TRUE(responder_.messages.empty());
}

// The module's install sets the techniques' start values.
TEST_F(PrimaryDirectionBindingTest, InstallSetsTheTechniquesStartValues) {
  platform::ClockScope clock(ClockAt(2024, 5, 7));
  form_ = std::make_unique<TForm1>(*state_);
  form_->Create();
  // Installing alone, with no window opened, writes these start values into the state.
  InstallTechniqueCommands(*form_);
  EXPECT_EQ(25, state_->rectificationOrb);
  EXPECT_EQ(45.0, state_->directionOrbDays);
  EXPECT_TRUE(state_->tertiaryMode);
}

}  // namespace
}  // namespace kelmora
