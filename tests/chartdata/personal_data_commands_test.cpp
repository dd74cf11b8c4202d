// "Új" and "Személyi adatok" with the dialog driven through the scripted
// responder, ApplyEnteredChart on the fake window, the time standard across
// the clock, the stepper and an opened chart, and the commands on the real
// main window.

#include "chartdata/personal_data_commands.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <chrono>
#include <memory>
#include <thread>

#include "chartdata/apply_entered_chart.h"
#include "chartdata/chartdata_commands.h"
#include "chartdata/chartdata_state.h"
#include "chartwindow/main_window.h"
#include "chartwindow/status_display.h"
#include "chartwindow/timer_tick.h"
#include "chartwindow/window_placement.h"
#include "platform/clock.h"
#include "tests/chartdata/personal_data_test_support.h"
#include "tests/support/temp_drives.h"

namespace kelmora::test {
namespace {

using CommandTest = PersonalDataTest;

// Clicks the dialog's own buttons, so each script goes through the same handlers that a user's
// click would reach.
void PressOk(TForm2& d) { d.Button_Rendben1->Click(); }
void PressCancel(TForm2& d) { d.Button_Megsem1->Click(); }

// "Új" sets its own values over whatever the previous chart held. The name becomes "Új képlet" and
// the note becomes empty. The radio group shows no item (-1), while the dialog's timeStandard is
// already kZone. The place list is filled with 3138 names, from "Aba" to "Zubogy".
TEST_F(CommandTest, NewChartPresetsTheDialogAndCentresIt) {
  state.chartName = QStringLiteral("Régi");
  state.chartNote = QStringLiteral("jegyzet");
  dialog->Memo_Jegyzet1->SetText(QStringLiteral("régi jegyzet"));
  // The outer size the placement reads, before the window shows.
  const WindowPosition place = CentreOn({-1, -3, 995, 717}, dialog->Width(), dialog->Height());
  RunNew([&](TForm2& d) {
    EXPECT_EQ(QStringLiteral("Új képlet"), d.EditNev1->Text());
    EXPECT_TRUE(d.Memo_Jegyzet1->Text().isEmpty());
    EXPECT_EQ(-1, d.RadioGroupIdovalaszto1->ItemIndex());
    EXPECT_EQ(TimeStandard::kZone, d.timeStandard);
    EXPECT_EQ(3138, d.ComboBoxHelyseg1->Count());
    EXPECT_EQ(QStringLiteral("Aba"), d.ComboBoxHelyseg1->Item(0));
    EXPECT_EQ(QStringLiteral("Zubogy"), d.ComboBoxHelyseg1->Item(3137));
    EXPECT_EQ(QStringLiteral("Budapest"), d.ComboBoxHelyseg1->Text());
    const int fields[] = {
        d.SpinEditEv1->Value(),      d.SpinEditHo1->Value(),       d.SpinEditNap1->Value(),
        d.SpinEditOra1->Value(),     d.SpinEditPerc1->Value(),     d.SpinEditMperc1->Value(),
        d.SpinEditIdozona1->Value(), d.SpinEditHosszFok1->Value(), d.SpinEditHosszPerc1->Value(),
        d.SpinEditSzelFok1->Value(), d.SpinEditSzelPerc1->Value(), d.SpinEditNyariidosz1->Value()};
    // The preset is 2024-07-01 12:00:00 in zone 1, with summer hour 1 in July, at Budapest's 19°4'
    // and 47°30'.
    const int expected[] = {2024, 7, 1, 12, 0, 0, 1, 19, 4, 47, 30, 1};
    for (int i = 0; i < 12; ++i) EXPECT_EQ(expected[i], fields[i]) << i;
    EXPECT_EQ(place.left, d.Left());
    EXPECT_EQ(place.top, d.Top());
    PressCancel(d);
  });
  // Only one modal showing is recorded, so the preset ran without a second dialog appearing.
  EXPECT_EQ(1u, responder.modalForms.size());
  // Cancelled: nothing applied.
  EXPECT_TRUE(window.refreshes.empty());
  // The clock running before "Új" still runs after a cancel, because nothing was applied to stop
  // it.
  EXPECT_TRUE(state.clockRunning);
  EXPECT_EQ(QStringLiteral("Régi"), state.chartName);

  // Winter, and a second opening lists every place once again.
  state.enteredDate = {2024, 1, 15};
  // On 15 January the summer field drops to 0. The count of 3138 again shows that the second
  // opening refills the list rather than adding to it, which would give 6276.
  RunNew([&](TForm2& d) {
    EXPECT_EQ(0, d.SpinEditNyariidosz1->Value());
    EXPECT_EQ(3138, d.ComboBoxHelyseg1->Count());
    PressCancel(d);
  });
}

// Stored values outside the spin bounds are shown held to those bounds. 2070 shows as 2068 and
// 1850 as 1900, day 32 shows as 31, and 24:60 as 23:59. The summer hour is tested on the stored
// date, not the held one. 2070-07-01 gives 1. January 32 is 1 February and gives 0.
TEST_F(CommandTest, NewChartPresetShowsStoredValuesHeldToTheFields) {
  struct Case {
    DateNumbers entered;
    TimeNumbers time;
    const char* place;
    int year, day, hour, minute, summerTime;
  };
  const Case cases[] = {
      // 2070 shows as 2068, the summer-time test takes 2070-07-01.
      {{2070, 7, 1}, {12, 0, 0}, "Budapest", 2068, 1, 12, 0, 1},
      // Day 32 shows as 31, the test takes 1 February (winter).
      {{2000, 1, 32}, {12, 0, 0}, "Budapest", 2000, 31, 12, 0, 0},
      {{1850, 3, 15}, {24, 60, 0}, "Sehol", 1900, 15, 23, 59, 0},
  };
  for (const Case& c : cases) {
    state.enteredDate = c.entered;
    state.enteredTime = c.time;
    state.chart.chartPlaceName = c.place;
    RunNew([&](TForm2& d) {
      EXPECT_EQ(c.year, d.SpinEditEv1->Value());
      EXPECT_EQ(c.day, d.SpinEditNap1->Value());
      EXPECT_EQ(c.hour, d.SpinEditOra1->Value());
      EXPECT_EQ(c.minute, d.SpinEditPerc1->Value());
      EXPECT_EQ(c.summerTime, d.SpinEditNyariidosz1->Value());
      EXPECT_EQ(QString::fromUtf8(c.place), d.ComboBoxHelyseg1->Text());
      EXPECT_EQ(19, d.SpinEditHosszFok1->Value());  // an unknown place: Budapest's values
      PressCancel(d);
    });
    // A cancelled preset leaves the person's data as they were.
    EXPECT_EQ(c.entered.year, state.enteredDate.year);
    EXPECT_EQ(c.entered.day, state.enteredDate.day);
  }
}

// The edit preset shows the stored chart as it is, and "Sehol" keeps its own coordinates. Zone 14
// is held to 12, summer 2 to 1, and the year 2075 to 2068. The longitude 68670″ is 19°4'30″, so
// the fields show 19 and 4. The latitude -5400″ is -1°30', shown as -2 degrees plus 30 minutes.
TEST_F(CommandTest, PersonalDataPresetShowsTheChartWithoutLookingAnythingUp) {
  state.chartName = QStringLiteral("Kovács");
  state.chartNote = QStringLiteral("egy\nkettő");
  state.chart.chartPlaceName = "Sehol";
  state.chart.chartTimeZone = 14;
  state.chart.chartDaylightSaving = 2;
  state.chart.chartLongitude = 68670;
  state.chart.chartLatitude = -5400;
  state.enteredDate = {2075, 3, 10};
  state.timeStandardIndex = 2;
  RunEdit([&](TForm2& d) {
    EXPECT_EQ(2, d.RadioGroupIdovalaszto1->ItemIndex());
    EXPECT_EQ(TimeStandard::kGreenwich, d.timeStandard);
    EXPECT_EQ(QStringLiteral("Kovács"), d.EditNev1->Text());
    EXPECT_EQ(QStringLiteral("egy\nkettő"), d.Memo_Jegyzet1->Text());
    EXPECT_EQ(QStringLiteral("Sehol"), d.ComboBoxHelyseg1->Text());
    EXPECT_EQ(12, d.SpinEditIdozona1->Value());
    EXPECT_EQ(1, d.SpinEditNyariidosz1->Value());
    EXPECT_EQ(19, d.SpinEditHosszFok1->Value());
    EXPECT_EQ(4, d.SpinEditHosszPerc1->Value());
    EXPECT_EQ(-2, d.SpinEditSzelFok1->Value());  // -1°30' as -2 degrees with 30 minutes
    EXPECT_EQ(30, d.SpinEditSzelPerc1->Value());
    EXPECT_EQ(2068, d.SpinEditEv1->Value());
    PressOk(d);
  });
  const ChartState& chart = state.chart;
  EXPECT_EQ(12, chart.chartTimeZone);
  EXPECT_EQ(1, chart.chartDaylightSaving);
  // 68670 comes back as 68640 (19·3600 + 4·60): the 30 arc-seconds the fields cannot show are
  // lost.
  EXPECT_EQ(68640, chart.chartLongitude);
  EXPECT_EQ(-5400, chart.chartLatitude);  // a negative coordinate survives
  // 12:00:00 GMT in zone 12 (the bound) is midnight of the next day.
  EXPECT_EQ((ClockTime{2068, 3, 11, 0, 0, 0}), chart.chartTime);
}

TEST_F(CommandTest, RendbenAppliesTheChartInItsOrder) {
  state.chartNote = QStringLiteral("régi");
  RunNew([&](TForm2& d) {
    Type(d, {TimeStandard::kZone, 1975, 3, 7, 8, 5, 9});
    d.EditNev1->SetText(QStringLiteral("Teszt"));
    d.Memo_Jegyzet1->SetText(QStringLiteral("új jegyzet"));
    PressOk(d);
  });
  // ApplyEnteredChart writes to the fake window in this order. The memo comes first, then the
  // clock and view buttons, then panels 0 and 2. A repaint follows, then panels 3, 4, 5 and 1. A
  // single refresh comes last. The test pins this whole sequence.
  const std::vector<QString> expectedLog = {"memo",    "clock button", "view button", "panel 0",
                                            "panel 2", "repaint",      "panel 3",     "panel 4",
                                            "panel 5", "panel 1",      "refresh"};
  EXPECT_EQ(expectedLog, window.log);
  EXPECT_EQ(QStringLiteral("új jegyzet"), window.memo);
  EXPECT_EQ(QStringLiteral("Most"), window.clockButton);
  EXPECT_EQ(QStringLiteral("Mundán"), window.viewButton);
  EXPECT_EQ(QStringLiteral("Radix"), window.panels[kKindPanel]);
  // The name and place panels carry one trailing space after the text.
  EXPECT_EQ(QStringLiteral("Teszt "), window.panels[kNamePanel]);
  EXPECT_EQ(QStringLiteral("1975.03.07. 08:05:09 ZN"), window.panels[kDateTimePanel]);
  EXPECT_EQ(QStringLiteral("Budapest "), window.panels[kPlacePanel]);
  EXPECT_EQ(QStringLiteral("19°4'K  47°30'É"), window.panels[kCoordinatesPanel]);
  EXPECT_TRUE(window.panels[kArmcPanel].startsWith(QStringLiteral("ARMC:  ")));
  ASSERT_EQ(1u, window.refreshes.size());
  // The refresh starts at the house cusps and has invalidate set.
  EXPECT_EQ(RefreshStart::kHouseCusps, window.refreshes[0].options.start);
  EXPECT_TRUE(window.refreshes[0].options.invalidate);

  // Zone time is taken as typed. So chartTime, radixTime and stoppedChartTime all equal the
  // entered 1975-03-07 08:05:09, and the clock is stopped.
  EXPECT_FALSE(state.clockRunning);
  EXPECT_EQ(kRadixView, state.chartView);
  const ClockTime entered{1975, 3, 7, 8, 5, 9};
  EXPECT_EQ(entered, state.chart.chartTime);
  EXPECT_EQ(entered, state.chart.radixTime);
  EXPECT_EQ(entered, state.stoppedChartTime);
  EXPECT_EQ(QStringLiteral("új jegyzet"), state.radixNote);
}

TEST_F(CommandTest, StatusPanelsShowTheDataAsTyped) {
  struct Case {
    TypedEntry typed;
    const char* dateTime;
    const char* coordinates;
  };
  const Case cases[] = {
      {{TimeStandard::kLocalMean, 2005, 11, 23, 12, 0, 0},
       "2005.11.23. 12:00:00 LMT",
       "19°4'K  47°30'É"},
      {{TimeStandard::kGreenwich, 1990, 2, 31, 14, 30, 45, -4, 30, 0},
       "1990.02.31. 14:30:45 GMT",
       "-3°-30'Ny  47°30'É"},
      {{TimeStandard::kZone, 2000, 1, 1, 10, 10, 10, 0, 0, 1, 0, 0, 0},
       "2000.01.01. 10:10:10 ZN",
       "0°0'0°0'"},
  };
  for (const Case& c : cases) {
    RunEdit([&](TForm2& d) {
      Type(d, c.typed);
      PressOk(d);
    });
    EXPECT_EQ(QString::fromUtf8(c.dateTime), window.panels[kDateTimePanel]);
    EXPECT_EQ(QString::fromUtf8(c.coordinates), window.panels[kCoordinatesPanel]);
  }
}

// The zone time 00:30 is kept as the clock time in both chartTime and radixTime. The day number,
// however, is that of 9 January, the day in UT.
TEST_F(CommandTest, ZoneTimeJustAfterMidnightCastsOnTheUtDay) {
  RunNew([&](TForm2& d) {
    Type(d, {TimeStandard::kZone, 2001, 1, 10, 0, 30, 0});
    PressOk(d);
  });
  EXPECT_EQ((ClockTime{2001, 1, 10, 0, 30, 0}), state.chart.chartTime);
  EXPECT_EQ((ClockTime{2001, 1, 10, 0, 30, 0}), state.chart.radixTime);
  EXPECT_EQ(DayOf(2001, 1, 9), state.chart.chartDayNumber);
}

// After one accepted "Rendben", editing and then using the close box counts as a cancel. The flag
// is set, the window gets no calls and no refresh, and the chart keeps the first entry, including
// its UT day number.
TEST_F(CommandTest, TheCloseBoxCancelsAfterAnEarlierRendben) {
  RunNew([&](TForm2& d) {
    Type(d, {TimeStandard::kZone, 2001, 1, 10, 0, 30, 0});
    PressOk(d);
  });
  const ChartState accepted = state.chart;
  window.ClearLog();
  window.refreshes.clear();
  RunEdit([&](TForm2& d) {
    Type(d, {TimeStandard::kZone, 1999, 5, 5, 5, 5, 5});
    d.Close();
  });
  EXPECT_TRUE(state.personalDataCancelled);
  EXPECT_TRUE(window.log.empty());
  EXPECT_TRUE(window.refreshes.empty());
  EXPECT_EQ(accepted.chartTime, state.chart.chartTime);
  EXPECT_EQ(accepted.chartDayNumber, state.chart.chartDayNumber);  // still the UT day
  EXPECT_EQ(2001, state.enteredDate.year);
}

// "Mégsem" leaves every variable alone, even after a change of standard, date and place.
// timeStandardIndex stays 0 although item 2 was clicked, because the group's choice is only
// committed by "Rendben".
TEST_F(CommandTest, MegsemAfterAPlaceChangeLeavesEveryVariable) {
  state.clockRunning = false;
  const ChartState before = state.chart;
  const DateNumbers enteredDate = state.enteredDate;
  RunEdit([&](TForm2& d) {
    d.RadioGroupIdovalaszto1->ClickItem(2);
    d.SpinEditNap1->SetValue(31);
    d.SpinEditHo1->SetValue(4);
    d.ComboBoxHelyseg1->Pick(0);  // "Aba"
    PressCancel(d);
  });
  EXPECT_TRUE(window.log.empty());
  EXPECT_EQ(before.chartPlaceName, state.chart.chartPlaceName);
  EXPECT_EQ(before.chartLongitude, state.chart.chartLongitude);
  EXPECT_EQ(before.chartLatitudeLetter, state.chart.chartLatitudeLetter);
  EXPECT_EQ(before.chartDayNumber, state.chart.chartDayNumber);
  EXPECT_EQ(before.chartTime, state.chart.chartTime);
  EXPECT_EQ(enteredDate.month, state.enteredDate.month);
  EXPECT_EQ(0, state.timeStandardIndex);  // the choice in the group is not committed
}

// A chart entered in LMT or GMT; then the clock runs, or the stepper asks for
// a refresh, or a chart is opened; an unchanged "Rendben" gives the chart
// time of the chart entered (or opened) again.
TEST_F(CommandTest, AnUnchangedRendbenKeepsTheChartTimeWhateverRanBetween) {
  // Two standards times three interludes gives six runs. Each run first enters 1980-06-15 00:10
  // and keeps the chart time that results. It then lets one interlude change the state, and
  // expects an unchanged "Rendben" to restore that time.
  enum class Between { kClock, kStepper, kChartOpened };
  for (TimeStandard standard : {TimeStandard::kLocalMean, TimeStandard::kGreenwich}) {
    for (Between between : {Between::kClock, Between::kStepper, Between::kChartOpened}) {
      SCOPED_TRACE(testing::Message()
                   << static_cast<int>(standard) << "/" << static_cast<int>(between));
      RunEdit([&](TForm2& d) {
        Type(d, {standard, 1980, 6, 15, 0, 10, 0});
        PressOk(d);
      });
      ClockTime expected = state.chart.chartTime;
      ASSERT_EQ(static_cast<int>(standard), state.timeStandardIndex);

      // A fixed clock makes the ticks cast a known "now" instead of the real time.
      platform::ClockScope clock(FixedClock(2024, 7, 1, 12, 0, 0));
      switch (between) {
        case Between::kClock:
          state.clockRunning = true;
          for (int i = 0; i < 3; ++i) fixture.Tick();
          break;
        case Between::kStepper:
          // The stepper's share: the chart is moved on three days and recalcPending asks the next
          // tick for a refresh.
          state.chart.chartTime.day += 3;
          state.recalcPending = true;
          fixture.Tick();
          break;
        case Between::kChartOpened:
          // The open command's part: the file's zone time as the entered time.
          expected = {1991, 2, 3, 4, 5, 6};
          state.chart.chartTime = expected;
          state.enteredDate = {1991, 2, 3};
          state.enteredTime = {4, 5, 6};
          state.timeStandardLabel = QStringLiteral("ZN");
          state.timeStandardIndex = 0;
          break;
      }
      // After every interlude the label reads "ZN". The unchanged "Rendben" must still reproduce
      // the expected time from the fields.
      ASSERT_EQ(QStringLiteral("ZN"), state.timeStandardLabel);
      AcceptUnchanged();
      EXPECT_EQ(expected, state.chart.chartTime);
      EXPECT_FALSE(state.clockRunning);
    }
  }
}

// Item 1 and the typed kLocalMean choose LMT, and two ticks behind the dialog do not reset that
// choice. Picking the last place gives summer hour 0 under LMT. The handler is then called
// directly for "Budapest".
TEST_F(CommandTest, TheChosenStandardHoldsWhileTheClockTicksBehindTheDialog) {
  platform::ClockScope clock(FixedClock(2024, 7, 1, 12, 0, 0));
  RunNew([&](TForm2& d) {
    d.RadioGroupIdovalaszto1->ClickItem(1);
    Type(d, {TimeStandard::kLocalMean, 2000, 6, 15, 12, 0, 0});
    fixture.Tick();
    fixture.Tick();
    d.ComboBoxHelyseg1->Pick(d.ComboBoxHelyseg1->Count() - 1);  // no summer hour in LMT
    EXPECT_EQ(0, d.SpinEditNyariidosz1->Value());
    d.ComboBoxHelyseg1->SetText(QStringLiteral("Budapest"));
    d.ComboBoxHelyseg1Change(d.ComboBoxHelyseg1);
    PressOk(d);
  });
  // 19°4' is 76.27 min of time, that is 1h16m16s. So 12:00 LMT is 10:43:44 UT, and zone 1 makes it
  // 11:43:44.
  EXPECT_EQ((ClockTime{2000, 6, 15, 11, 43, 44}), state.chart.chartTime);
  EXPECT_TRUE(window.panels[kDateTimePanel].endsWith(QStringLiteral("LMT")));
  EXPECT_EQ(QStringLiteral("LMT"), state.timeStandardLabel);
}

// 31 April casts 1 May. A second, unchanged "Rendben" casts 1 May 12:00 again rather than a later
// day, while the entered day stays 31.
TEST_F(CommandTest, AnEntryOf31AprilCastsFirstMayAgain) {
  RunNew([&](TForm2& d) {
    Type(d, {TimeStandard::kZone, 2001, 4, 31, 12, 0, 0});
    PressOk(d);
  });
  AcceptUnchanged();
  EXPECT_EQ(31, state.enteredDate.day);
  EXPECT_EQ((ClockTime{2001, 5, 1, 12, 0, 0}), state.chart.chartTime);
}

// The commands on the real main window, bound by the module's install.
class MainWindowCommandTest : public platform::TempDrivesTest {
 protected:
  // The clock is fixed only while the main window is created. Form2 is pointed at the dialog so
  // the commands reach it.
  void SetUp() override {
    platform::TempDrivesTest::SetUp();
    MakeFolder(QStringLiteral("C/Kelmora"));
    ASSERT_TRUE(platform::SetCurrentFolder(QStringLiteral("C:\\Kelmora")));
    platform::ClockScope clock(FixedClock(2024, 5, 7, 9, 5, 3));
    form = std::make_unique<TForm1>(state);
    form->Create();
    Form2 = dialog.get();
  }
  // Form2 is cleared first so it does not point at the dialog while the fixture's members are
  // destroyed.
  void TearDown() override {
    Form2 = nullptr;
    form.reset();
    platform::TempDrivesTest::TearDown();
  }

  ProgramState state;
  ChartDataState data;
  std::unique_ptr<TForm1> form;
  // Members initialise in declaration order. So state exists before the dialog that takes it, and
  // the responder exists before the scope that installs it.
  std::unique_ptr<TForm2> dialog = std::make_unique<TForm2>(state);
  platform::ScriptedResponder responder;
  platform::ResponderScope responderScope{responder};
};

// The menu items are disabled until InstallChartDataCommands binds the commands.
TEST_F(MainWindowCommandTest, TheMenuCommandsOpenTheDialogAndApplyTheChart) {
  EXPECT_FALSE(form->Uj1->Enabled());
  InstallChartDataCommands(*form, data);
  EXPECT_TRUE(form->Uj1->Enabled());
  EXPECT_TRUE(form->Szemely_adatok1->Enabled());

  // The dialog is centred on the main window's own left, top, width and height.
  const WindowPosition place = CentreOn({form->Left(), form->Top(), form->Width(), form->Height()},
                                        dialog->Width(), dialog->Height());
  responder.onModalShown = [&](platform::Form& shown) {
    ASSERT_EQ(dialog.get(), &shown);
    EXPECT_EQ(QStringLiteral("Új képlet"), dialog->EditNev1->Text());
    Type(*dialog, {TimeStandard::kGreenwich, 1980, 12, 31, 23, 30, 0});
    PressOk(*dialog);
  };
  form->Uj1->Click();
  EXPECT_FALSE(state.clockRunning);
  // 23:30 GMT on 31 December becomes 00:30 zone time on New Year's Day 1981. The status panel
  // keeps the typed GMT figures.
  EXPECT_EQ((ClockTime{1981, 1, 1, 0, 30, 0}), state.chart.chartTime);
  EXPECT_EQ(QStringLiteral("1980.12.31. 23:30:00 GMT"),
            form->StatusBar1->PanelText(kDateTimePanel));
  EXPECT_EQ(QStringLiteral("Új képlet "), form->StatusBar1->PanelText(kNamePanel));
  EXPECT_EQ(QStringLiteral("Radix"), form->StatusBar1->PanelText(kKindPanel));
  EXPECT_EQ(QStringLiteral("Most"), form->PanelButton2_Most->Caption());
  EXPECT_EQ(place.left, dialog->Left());
  EXPECT_EQ(place.top, dialog->Top());

  // The second command opens with the committed GMT index 2. An unchanged "Rendben" leaves the
  // chart time as it was.
  responder.onModalShown = [&](platform::Form&) {
    EXPECT_EQ(2, dialog->RadioGroupIdovalaszto1->ItemIndex());
    PressOk(*dialog);
  };
  form->Szemely_adatok1->Click();
  EXPECT_EQ((ClockTime{1981, 1, 1, 0, 30, 0}), state.chart.chartTime);
  EXPECT_EQ(2u, responder.modalForms.size());
}

// The running clock's tick comes due after "Rendben" and before the modal
// loop ends, and the loop's last pass handles what is due: the tick waits,
// so the entered chart is the one on screen afterwards.
TEST_F(MainWindowCommandTest, ATickDueAtTheClosingLeavesTheEnteredChart) {
  // The clock is running when the dialog opens, so its timer can come due while the modal loop is
  // still going.
  InstallChartDataCommands(*form, data);
  ASSERT_TRUE(state.clockRunning);
  responder.onModalShown = [&](platform::Form&) {
    Type(*dialog, {TimeStandard::kGreenwich, 1980, 12, 31, 23, 30, 0});
    PressOk(*dialog);
    // Sleeping two timer intervals makes a tick due, and processEvents lets it run before the
    // modal loop ends.
    std::this_thread::sleep_for(std::chrono::milliseconds(2 * kTimerInterval));
    QCoreApplication::processEvents();
  };
  form->Uj1->Click();
  // "Rendben" has already stopped the clock, so the due tick leaves the entered chart and its
  // panel text in place.
  EXPECT_FALSE(state.clockRunning);
  EXPECT_EQ((ClockTime{1981, 1, 1, 0, 30, 0}), state.chart.chartTime);
  EXPECT_EQ((ClockTime{1981, 1, 1, 0, 30, 0}), state.chart.radixTime);
  EXPECT_EQ(QStringLiteral("1980.12.31. 23:30:00 GMT"),
            form->StatusBar1->PanelText(kDateTimePanel));
}

}  // namespace
}  // namespace kelmora::test
