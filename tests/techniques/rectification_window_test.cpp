// The rectification window: its design, the spin's orb, its buttons, the
// "Pontosítás" opener, the timer's rebuild, and the life-events dialog it
// opens beside itself.
#include "techniques/rectification_window.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <memory>
#include <vector>

#include "chartdata/apply_entered_chart.h"
#include "chartdata/life_event_edits.h"
#include "chartdata/life_events_dialog.h"
#include "chartdata/stepper_window.h"
#include "chartwindow/main_window.h"
#include "chartwindow/position_panel.h"
#include "chartwindow/window_placement.h"
#include "platform/responder.h"
#include "platform/scripted_responder.h"
#include "techniques/primary_direction_window.h"
#include "techniques/rectification_commands.h"
#include "techniques/rectification_listing.h"
#include "tests/chartwindow/tick_test_support.h"
#include "tests/support/temp_drives.h"

namespace kelmora {
namespace {

// Tests TForm13, the rectification window, and the life-events dialog it opens. SpinEdit1's text,
// held to 1..99, becomes rectificationOrb and at once relists the three memos from
// BuildRectificationListing's names, hits and times. Button_Pontositas1Click also sets
// rectificationActive, clears primaryDirectionsActive, narrows the window to 369 and places it
// under the stepper, and Mégsem reverses both flags. On a full-recompute tick the rectification
// hook runs before the primary-direction hook, and only while rectificationActive is set. The
// binding tests point the program-wide Form1, Form7 and Form10 at test-owned forms and check the
// dialog's backup, its row cap, and the Sun's house of an event entered after stepping into summer
// time.
LifeEvent Event(const QString& name, int32_t year, int32_t month, int32_t day) {
  LifeEvent event;
  event.name = name;
  event.time.year = year;
  event.time.month = month;
  event.time.day = day;
  event.time.hour = 12;
  event.place = QStringLiteral("Budapest");
  event.longitudeDegrees = 19;
  event.longitudeMinutes = 3;
  event.latitudeDegrees = 47;
  event.latitudeMinutes = 30;
  return event;
}

// One state, shared by the tick fixture and the window, with three named events and a stored orb
// of 25.
class RectificationWindowTest : public testing::Test {
 protected:
  RectificationWindowTest() {
    // As in the primary-direction tests, the fake window's refresh stands in for the chart drawing
    // and leaves the aspect points.
    fixture_.window.duringRefresh = [this] { ComputeAspectPoints(fixture_.state); };
    ComputeAspectPoints(fixture_.state);
    // Stored orb 25, the value the design test finds in the spin.
    fixture_.state.rectificationOrb = 25;
    main_.SetBounds(100, 50, 900, 700);
    events_.present = true;
    events_.events[1] = Event(QStringLiteral("Iskola"), 1987, 9, 1);
    events_.events[2] = Event(QStringLiteral("Érettségi"), 1999, 6, 5);
    events_.events[3] = Event(QStringLiteral("Házasság"), 2006, 5, 19);
    events_.count = 3;
  }

  RectificationListing ListingAt(int32_t orb) const {
    return BuildRectificationListing(RectificationChartOf(fixture_.state), events_, orb);
  }
  // Compares all three memos with a listing built apart from the window; the ASSERT ends only this
  // helper, not the calling test.
  void ExpectListingAt(int32_t orb) const {
    const RectificationListing listing = ListingAt(orb);
    ASSERT_FALSE(listing.names.isEmpty());
    EXPECT_EQ(listing.names, window_->Memo1->Lines()) << orb;
    EXPECT_EQ(listing.hits, window_->Memo2->Lines()) << orb;
    EXPECT_EQ(listing.times, window_->Memo3->Lines()) << orb;
  }
  // Writes a sentinel into each memo, so a later check can tell whether anything relisted.
  void MarkMemos() const {
    for (platform::Memo* memo : {window_->Memo1, window_->Memo2, window_->Memo3}) {
      memo->SetText(QStringLiteral("marad"));
    }
  }
  bool MemosMarked() const {
    return window_->Memo1->Text() == QStringLiteral("marad") &&
           window_->Memo2->Text() == QStringLiteral("marad") &&
           window_->Memo3->Text() == QStringLiteral("marad");
  }

  platform::ScriptedResponder responder_;
  platform::ResponderScope responderScope_{responder_};
  test::TickFixture fixture_{{1980, 2, 10, 7, 45, 0}};
  platform::Form main_;
  LifeEventTable events_;
  // Built last, after fixture_ and events_, since it is handed both.
  std::unique_ptr<TForm13> window_ = std::make_unique<TForm13>(fixture_.state, events_);
};

TEST_F(RectificationWindowTest, Design) {
  TForm13& w = *window_;
  EXPECT_EQ(QStringLiteral("Pontosítás"), w.Caption());
  EXPECT_EQ(722, w.Width());
  EXPECT_EQ(491, w.Height());
  EXPECT_EQ(platform::BorderStyle::Sizeable, w.Border());
  EXPECT_TRUE(w.StayOnTop());
  EXPECT_FALSE(w.Visible());

  struct ControlCase {
    platform::Control* control;
    int left, top;
    const char16_t* name;  // the font face; empty: the window's
    int fontHeight;
    bool bold;
    bool visible;
  };
  // Label6 and the three Elemzés buttons are laid out but hidden.
  const ControlCase controls[] = {
      {w.Button_Rendben1, 16, 410, u"MS Sans Serif", -13, true, true},
      {w.Button_Megsem1, 112, 410, u"MS Sans Serif", -13, true, true},
      {w.Button_Eletesemenyek1, 208, 410, u"MS Sans Serif", -13, true, true},
      {w.Memo1, 8, 56, u"MS Sans Serif", -13, true, true},
      {w.Memo2, 184, 56, u"Astro Symbols", -13, false, true},
      {w.Memo3, 352, 56, u"Astro Symbols", -13, false, true},
      {w.Label1, 16, 8, u"MS Sans Serif", -13, true, true},
      {w.SpinEdit1, 206, 7, u"MS Sans Serif", -11, true, true},
      {w.Label2, 216, 40, u"MS Sans Serif", -11, false, true},
      {w.Label3, 248, 40, u"MS Sans Serif", -11, false, true},
      {w.Label4, 280, 40, u"MS Sans Serif", -11, false, true},
      {w.Label5, 312, 40, u"MS Sans Serif", -11, false, true},
      {w.Label6, 16, 32, u"MS Sans Serif", -11, true, false},
      {w.Button_Elemzes1, 120, 30, u"MS Sans Serif", -13, true, false},
      {w.Button_Elemzesp1, 148, 30, u"MS Sans Serif", -16, true, false},
      {w.Button_Elemzesm2, 176, 30, u"MS Sans Serif", -16, true, false},
  };
  for (const ControlCase& c : controls) {
    EXPECT_EQ(c.left, c.control->Left()) << c.left << "," << c.top;
    EXPECT_EQ(c.top, c.control->Top()) << c.left << "," << c.top;
    EXPECT_EQ(QString::fromUtf16(c.name), c.control->GetFont().name) << c.left << "," << c.top;
    EXPECT_EQ(c.fontHeight, c.control->GetFont().height) << c.left << "," << c.top;
    EXPECT_EQ(c.bold, c.control->GetFont().style == platform::kFontBold) << c.left << "," << c.top;
    EXPECT_EQ(c.visible, c.control->Visible()) << c.left << "," << c.top;
  }
  struct SizeCase {
    platform::Control* control;
    int width, height;
  };
  for (const SizeCase& c :
       {SizeCase{w.Memo1, 177, 345}, SizeCase{w.Memo2, 169, 345}, SizeCase{w.Memo3, 353, 345},
        SizeCase{w.SpinEdit1, 41, 22}, SizeCase{w.Button_Rendben1, 89, 25},
        SizeCase{w.Button_Eletesemenyek1, 137, 25}}) {
    EXPECT_EQ(c.width, c.control->Width());
    EXPECT_EQ(c.height, c.control->Height());
  }
  EXPECT_EQ(QStringLiteral("Direkciós hatótávolság:   0,"), w.Label1->Caption());
  EXPECT_EQ(QStringLiteral("dMc"), w.Label2->Caption());
  EXPECT_EQ(QStringLiteral("cMc"), w.Label3->Caption());
  EXPECT_EQ(QStringLiteral("dAsc"), w.Label4->Caption());
  EXPECT_EQ(QStringLiteral("cAsc"), w.Label5->Caption());
  EXPECT_EQ(QStringLiteral("Rendben"), w.Button_Rendben1->Caption());
  EXPECT_EQ(QStringLiteral("Mégsem"), w.Button_Megsem1->Caption());
  EXPECT_EQ(QStringLiteral("Életesemények"), w.Button_Eletesemenyek1->Caption());
  EXPECT_EQ(w.Button_Rendben1, w.DefaultButton());
  // Until the first listing, the memos keep their design text.
  EXPECT_EQ(QStringLiteral("Memo1"), w.Memo1->Text());
  EXPECT_EQ(QStringLiteral("Memo3"), w.Memo3->Text());
  EXPECT_EQ(1, w.SpinEdit1->MinValue());
  EXPECT_EQ(99, w.SpinEdit1->MaxValue());
  // The spin opens at 25 within 1..99.
  EXPECT_EQ(25, w.SpinEdit1->Value());
}

TEST_F(RectificationWindowTest, TheOrbIsTheSpinsValueHeldToItsBounds) {
  struct Case {
    const char* typed;
    int32_t orb;
  };
  // Typed text is read as the spin's value held to 1..99; text that is not a number, empty text
  // included, reads as 1.
  for (const Case& c : {Case{"50", 50}, Case{"150", 99}, Case{"-5", 1}, Case{"", 1}, Case{"abc", 1},
                        Case{"7", 7}}) {
    // Each typed text lists at once.
    window_->SpinEdit1->LineEdit()->setText(QString::fromLatin1(c.typed));
    EXPECT_EQ(c.orb, fixture_.state.rectificationOrb) << c.typed;
    ExpectListingAt(c.orb);
    // "Rendben" reads the same.
    MarkMemos();
    window_->Button_Rendben1->Click();
    EXPECT_EQ(c.orb, fixture_.state.rectificationOrb) << c.typed;
    ExpectListingAt(c.orb);
  }
  // Neither typing nor Rendben sets rectificationActive or shows the window.
  EXPECT_FALSE(fixture_.state.rectificationActive);
  EXPECT_FALSE(window_->Visible());
}

TEST_F(RectificationWindowTest, OpenerFlagsListingAndGeometry) {
  fixture_.state.primaryDirectionsActive = true;
  // Shown once, so that the outer sizes count the real frame.
  window_->Show();
  // A height of 400, which the opener keeps.
  window_->SetHeight(400);
  struct Case {
    int mainLeft, mainWidth, stepperHeight;
    const char* typed;  // left in the spin before the press
    int32_t orb;
  };
  for (const Case& c :
       {Case{100, 900, 140, "25", 25}, Case{100, 300, 200, "150", 99}, Case{-40, 800, 90, "", 1}}) {
    main_.SetBounds(c.mainLeft, 50, c.mainWidth, 700);
    // Reset to 722 before each press; the opener narrows it to 369.
    window_->SetWidth(722);  // widened by the user
    window_->SpinEdit1->LineEdit()->setText(QString::fromLatin1(c.typed));
    MarkMemos();

    // The stepper's height is passed in, and the window goes under it.
    Button_Pontositas1Click(*window_, main_, c.stepperHeight);

    EXPECT_TRUE(fixture_.state.rectificationActive);
    EXPECT_FALSE(fixture_.state.primaryDirectionsActive);
    EXPECT_EQ(c.orb, fixture_.state.rectificationOrb) << c.typed;
    // The spin's text is rewritten to the held value: "150" becomes "99" and "" becomes "1".
    EXPECT_EQ(QString::number(c.orb), window_->SpinEdit1->Text());
    ExpectListingAt(c.orb);
    EXPECT_EQ(369, window_->Width());
    EXPECT_EQ(400, window_->Height());
    // The right edge sits on the main form's: 100 + 900 − 369 = 631, and −40 + 800 − 369 = 391.
    EXPECT_EQ(c.mainLeft + c.mainWidth - 369, window_->Left());
    // 50 + 140 + 30 = 220 in the first case.
    EXPECT_EQ(50 + c.stepperHeight + 30, window_->Top());
    EXPECT_TRUE(window_->Visible());
  }
  // A main window 300 wide: the left edge 69 pixels left of the main window's.
  main_.SetBounds(100, 50, 300, 700);
  Button_Pontositas1Click(*window_, main_, 140);
  EXPECT_EQ(31, window_->Left());

  // No events: three empty memos, the window still shown.
  events_.count = 0;
  window_->Hide();
  Button_Pontositas1Click(*window_, main_, 140);
  EXPECT_EQ(QString(), window_->Memo1->Text());
  EXPECT_EQ(QString(), window_->Memo2->Text());
  EXPECT_EQ(QString(), window_->Memo3->Text());
  EXPECT_TRUE(window_->Visible());
  EXPECT_TRUE(responder_.messages.empty());
}

TEST_F(RectificationWindowTest, MegsemHandsTheTimerBack) {
  // Mégsem after the opener ends rectification and turns primaryDirectionsActive back on, though
  // this test never set it.
  Button_Pontositas1Click(*window_, main_, 140);
  window_->Button_Megsem1->Click();
  EXPECT_FALSE(fixture_.state.rectificationActive);
  EXPECT_TRUE(fixture_.state.primaryDirectionsActive);
  EXPECT_FALSE(window_->Visible());
  ExpectListingAt(25);  // the lines stay
}

TEST_F(RectificationWindowTest, TheTickRebuildsAfterAFullRecomputeOnly) {
  std::vector<char> order;
  // Records each hook's run in order; only the rectification hook rebuilds anything.
  fixture_.tick.hooks.rebuildRectificationListing = [this, &order] {
    order.push_back('r');
    window_->RebuildFromStoredOrb();
  };
  fixture_.tick.hooks.rebuildPrimaryDirectionList = [&order] { order.push_back('p'); };
  const QRect before(window_->Left(), window_->Top(), window_->Width(), window_->Height());
  fixture_.state.rectificationActive = true;
  fixture_.state.primaryDirectionsActive = true;
  // The stored orb 40 differs from the spin's 25, so the spin text checked below shows that the
  // rebuild took the stored orb.
  fixture_.state.rectificationOrb = 40;

  // A tick without a full recompute leaves the memos alone.
  MarkMemos();
  // A count that brings no full recompute.
  fixture_.state.clockTicks = 5;
  fixture_.Tick();
  EXPECT_TRUE(MemosMarked());
  EXPECT_TRUE(order.empty());

  // A full recompute: the spin from the stored orb, then the listing of the
  // chart just recomputed, before the primary-direction list; the window is
  // neither shown, moved nor resized.
  fixture_.state.clockTicks = 251;
  fixture_.Tick();
  ASSERT_FALSE(fixture_.window.refreshes.empty());
  // Rectification first, then the primary list.
  EXPECT_EQ((std::vector<char>{'r', 'p'}), order);
  EXPECT_EQ(QStringLiteral("40"), window_->SpinEdit1->Text());
  ExpectListingAt(40);
  EXPECT_FALSE(window_->Visible());
  EXPECT_EQ(before, QRect(window_->Left(), window_->Top(), window_->Width(), window_->Height()));

  // After the close box: still rebuilt.
  window_->Show();
  // The close box hides the window but keeps rectificationActive, so the next forced recompute
  // still relists.
  window_->Close();
  MarkMemos();
  fixture_.state.recalcPending = true;
  fixture_.Tick();
  ExpectListingAt(40);

  // After "Mégsem": no more.
  window_->Button_Megsem1->Click();
  MarkMemos();
  order.clear();
  fixture_.state.recalcPending = true;
  fixture_.Tick();
  EXPECT_TRUE(MemosMarked());
  EXPECT_EQ((std::vector<char>{'p'}), order);
}

// The binding on the real main window, with the stepper and the life-events
// dialog the program creates.
class RectificationBindingTest : public platform::TempDrivesTest {
 protected:
  // Builds every form the binding reaches before binding, on a current folder in the temporary
  // drives.
  void SetUp() override {
    platform::TempDrivesTest::SetUp();
    MakeFolder(QStringLiteral("C/Kelmora"));
    ASSERT_TRUE(platform::SetCurrentFolder(QStringLiteral("C:\\Kelmora")));
    form_ = std::make_unique<TForm1>(*state_);
    form_->Create();
    // Program-wide pointers set to the test's forms; TearDown nulls them before the forms are
    // destroyed.
    Form1 = form_.get();
    stepper_ = std::make_unique<TForm7>(*state_);
    Form7 = stepper_.get();
    lifeEventsDialog_ = std::make_unique<TForm10>(events_);
    Form10 = lifeEventsDialog_.get();
    primary_ = std::make_unique<TForm12>(*state_);
    window_ = std::make_unique<TForm13>(*state_, events_);
    BindRectificationCommands(*form_, *primary_, *window_);
  }
  // Pointers are cleared first, then the forms are destroyed, dependents before the main form, and
  // only then are the drives removed.
  void TearDown() override {
    Form10 = nullptr;
    Form7 = nullptr;
    Form1 = nullptr;
    window_.reset();
    primary_.reset();
    lifeEventsDialog_.reset();
    stepper_.reset();
    form_.reset();
    platform::TempDrivesTest::TearDown();
  }
  platform::ScriptedResponder responder_;
  platform::ResponderScope responderScope_{responder_};
  std::unique_ptr<ProgramState> state_ = std::make_unique<ProgramState>();
  LifeEventTable events_;
  std::unique_ptr<TForm1> form_;
  std::unique_ptr<TForm7> stepper_;
  std::unique_ptr<TForm10> lifeEventsDialog_;
  std::unique_ptr<TForm12> primary_;
  std::unique_ptr<TForm13> window_;
};

TEST_F(RectificationBindingTest, PontositasOpensTheWindowUnderTheStepper) {
  // Disabled by design; the binding enables it.
  EXPECT_TRUE(primary_->Button_Pontositas1->Enabled());
  EXPECT_TRUE(static_cast<bool>(form_->timerTick.hooks.rebuildRectificationListing));
  // A stepper height of 190: the window's top must be the main form's top + 190 + 30.
  stepper_->SetHeight(190);
  primary_->Show();
  primary_->Button_Pontositas1->Click();
  EXPECT_TRUE(window_->Visible());
  // The primary-direction window stays open beside it.
  EXPECT_TRUE(primary_->Visible());
  EXPECT_TRUE(state_->rectificationActive);
  EXPECT_EQ(form_->Left() + form_->Width(), window_->Left() + 369);
  EXPECT_EQ(form_->Top() + stepper_->Height() + 30, window_->Top());
  EXPECT_TRUE(responder_.messages.empty());
}

TEST_F(RectificationBindingTest, LifeEventsBesideTheWindow) {
  state_->chartName = QStringLiteral("Kovács Anna");
  // Five rows counted, the third without a name; 25 counted in all below.
  for (int n = 1; n <= 5; ++n) {
    LifeEvent event = Event(QStringLiteral("E%1").arg(n), 1990 + n, 3, 4);
    // Zone 1 without summer time, so the rows below show noon as 11:00 in Greenwich time.
    event.zone = 1;
    event.summerTime = 0;
    events_.events[n] = event;
  }
  events_.events[3].name.clear();
  events_.count = 5;
  events_.present = true;
  // Snapshot of the table as it stands when the dialog opens.
  const LifeEventTable atOpen = events_;

  window_->Button_Eletesemenyek1->Click();
  TForm10& dialog = *lifeEventsDialog_;
  EXPECT_TRUE(dialog.Visible());
  // Opened modeless: nothing is recorded in responder_.modalForms.
  EXPECT_FALSE(dialog.IsModal());
  EXPECT_TRUE(responder_.modalForms.empty());
  EXPECT_EQ(QStringLiteral("Életesemények: Kovács Anna"), dialog.Caption());
  // Centred by the outer size it had before its first show; the real frame
  // may differ from the assumed one by a few pixels.
  const WindowPosition centred =
      CentreOn({form_->Left(), form_->Top(), form_->Width(), form_->Height()}, dialog.Width(),
               dialog.Height());
  EXPECT_NEAR(centred.left, dialog.Left(), 16);
  EXPECT_NEAR(centred.top, dialog.Top(), 16);
  // The rows in Greenwich time: 12:00 at zone 1 is 11:00 UT.
  EXPECT_EQ(QStringLiteral("E1"), dialog.eventRowLabels[1][2]->Caption());
  // Column 7 holds the hour in Greenwich time: 12 − zone 1 = 11.
  EXPECT_EQ(QStringLiteral("11:"), dialog.eventRowLabels[1][7]->Caption());

  // Rows past the empty name are backed up too: "Mégsem" brings them back.
  events_.events[4].name = QStringLiteral("átírva");
  events_.events[5].time.year = 2050;
  dialog.Button_Megsem2->Click();
  EXPECT_FALSE(dialog.Visible());
  // The count is as it was at open.
  EXPECT_EQ(5, events_.count);
  for (int n = 1; n <= 5; ++n) EXPECT_EQ(atOpen.events[n], events_.events[n]) << n;

  // A count past the table: 20 rows.
  for (int n = 1; n <= kMaxLifeEvents; ++n) {
    events_.events[n] = Event(QStringLiteral("S%1").arg(n), 1970 + n, 1, 2);
  }
  // A count of 25 again: opening holds it to 20 and records that in countAtOpen, and Mégsem
  // restores 20, not 25.
  events_.count = 25;
  window_->Button_Eletesemenyek1->Click();
  EXPECT_EQ(QStringLiteral("S20"), dialog.eventRowLabels[20][2]->Caption());
  EXPECT_EQ(20, events_.countAtOpen);
  dialog.Button_Megsem2->Click();
  EXPECT_EQ(20, events_.count);
  EXPECT_TRUE(responder_.messages.empty());
}

// The Sun's house of an event entered from here is measured from the birth
// as it was entered, also after the stepper has moved the chart into summer
// time (which rewrites the chart's summer hour, zone and coordinates).
TEST_F(RectificationBindingTest, EventsMeasureFromTheBirthNotTheSteppedChart) {
  ProgramState& s = *state_;
  s.chartName = QStringLiteral("Téli");
  s.enteredDate = {1980, 1, 15};
  s.enteredTime = {12, 0, 0};
  s.timeStandardLabel = QStringLiteral("ZN");
  s.chart.chartTime = {1980, 1, 15, 12, 0, 0};
  s.chart.chartPlaceName = "Budapest";
  s.chart.chartTimeZone = 1;
  s.chart.chartDaylightSaving = 0;
  // Coordinates in arcseconds: 19°04' and 47°30'.
  s.chart.chartLongitude = 19 * 3600 + 4 * 60;
  s.chart.chartLatitude = 47 * 3600 + 30 * 60;
  // Applies the entered winter chart, zone 1 without summer time.
  ApplyEnteredChart(s, form_->windowPort);

  // Five month steps forward, from 15 January to 15 June.
  for (int i = 0; i < 5; ++i) {
    stepper_->Buttons[static_cast<int>(ClockStep::kMonthUp) + 1]->Click();
  }
  // A timer tick carries the steps into the chart, which lands in summer time.
  form_->Timer1Timer(nullptr);
  ASSERT_EQ((ClockTime{1980, 6, 15, 12, 0, 0}), s.chart.chartTime);
  ASSERT_EQ(1, s.chart.chartDaylightSaving);

  window_->Button_Eletesemenyek1->Click();
  TForm10& dialog = *lifeEventsDialog_;
  dialog.Edit_Eletesemenyek1->SetText(QStringLiteral("Esemény"));
  dialog.SpinEditEv1->SetValue(1985);
  dialog.SpinEditHo1->SetValue(6);
  dialog.SpinEditNap1->SetValue(1);
  dialog.Button_Rendben1->Click();
  ASSERT_EQ(1, events_.count);
  const LifeEvent& entered = events_.events[1];
  // The event entered through the dialog carries summer time 1.
  EXPECT_EQ(1, entered.summerTime);

  // The birth as entered; the case is one where an hour of summer time moves
  // the Sun's house.
  BirthData birth;
  birth.time = {1980, 1, 15, 12, 0, 0};
  birth.zone = 1;
  birth.summerTime = 0;
  BirthData stepped = birth;
  stepped.summerTime = 1;
  const int32_t house = SolarReturnHouseOfEvent(entered, NatalSunArcsec(birth));
  // Guards that an hour of summer time does change the house here; otherwise the next check could
  // not tell the two births apart.
  ASSERT_NE(house, SolarReturnHouseOfEvent(entered, NatalSunArcsec(stepped)));
  EXPECT_EQ(house, entered.solarReturnHouse);
  // The dialog's column 15 shows that house's padded label.
  EXPECT_EQ(houseLabelsPadded[house], dialog.eventRowLabels[1][15]->Caption());
  EXPECT_TRUE(responder_.messages.empty());
}

}  // namespace
}  // namespace kelmora
