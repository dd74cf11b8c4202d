// The personar and return commands on a stand-in main window: the dialog's
// fill, cancelling without a trace, the one cast and the way back to the radix.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "chartwindow/status_display.h"
#include "chartwindow/view_commands.h"
#include "engine/day_numbers.h"
#include "platform/form.h"
#include "platform/scripted_responder.h"
#include "techniques/derived_chart_cast.h"
#include "techniques/derived_chart_commands.h"
#include "techniques/transit_dialog.h"
#include "tests/chartwindow/tick_test_support.h"
#include "tests/support/chart_compare.h"

namespace kelmora {
namespace {

using test::TickFixture;

// Shared setup for the command tests: a cast radix chart on a TickFixture, a scripted responder
// installed for the test's lifetime, and a TForm14 dialog built on the fixture state.
class DerivedChartTest : public ::testing::Test {
 protected:
  // radixTime is set equal to chartTime, so later casts and PressClockButton have a radix moment
  // to return to.
  void SetUp() override {
    // A radix in the summer at Szeged, the clock stopped.
    fixture.state.clockRunning = false;
    fixture.state.chart.chartPlaceName = "Szeged";
    fixture.state.chart.chartTime = {1975, 6, 15, 12, 0, 0};
    fixture.state.chart.radixTime = fixture.state.chart.chartTime;
    fixture.state.chartName = QStringLiteral("Próba");
    fixture.state.chartNote = QStringLiteral("jegyzet");
    // The chart is cast only after the place, time and names are set, so it is built from them.
    test::CastChart(fixture.state);
    dialog = std::make_unique<TForm14>(fixture.state);
  }

  // Runs a command with the dialog answered by `answer` inside its loop.
  void Run(DerivedChartKind kind, int index, std::function<void(TForm14&)> answer) {
    // The answer runs when the dialog is shown modally, inside its loop; answer is captured by
    // reference, which holds while ShowDerivedChartList runs below.
    responder.onModalShown = [&answer](platform::Form& form) {
      // The responder passes the generic form, which here is the TForm14 handed to the command.
      answer(static_cast<TForm14&>(form));
    };
    // kind chooses personar or return and index the body the list is computed for; the answer
    // given inside the dialog decides whether a chart is cast.
    ShowDerivedChartList(kind, index, fixture.state, fixture.window, *dialog, mainForm);
  }

  TickFixture fixture;
  platform::ScriptedResponder responder;
  // Declared after responder, so it is constructed after the responder it installs and destroyed
  // before it.
  platform::ResponderScope scope{responder};
  platform::Form mainForm;
  std::unique_ptr<TForm14> dialog;
};

// Cancels every time and checks only what the command filled in before showing the dialog.
TEST_F(DerivedChartTest, FillsTheDialogForEachKind) {
  Run(DerivedChartKind::kPersonar, 3, [](TForm14& d) { d.Button_Megsem1->Click(); });
  EXPECT_EQ(dialog->Caption(), QStringLiteral("Hold personar"));
  EXPECT_EQ(dialog->Label1->Caption(), QStringLiteral("Nap-áthaladások:"));
  EXPECT_EQ(dialog->Datum_bekero1->Caption(), QStringLiteral("Kezdő dátum:"));
  // The three date fields join without padding: 1975, 6 and 14 give "1975614".
  EXPECT_EQ(dialog->Edit1->Text() + dialog->Edit2->Text() + dialog->Edit3->Text(),
            QStringLiteral("1975614"));
  EXPECT_EQ(dialog->ListBox1->Count(), 13);
  EXPECT_EQ(dialog->ComboBoxHelyseg1->Text(), QStringLiteral("Szeged"));
  EXPECT_EQ(dialog->RadioGroupIdovalaszto1->ItemIndex(), 2);

  Run(DerivedChartKind::kReturn, 4, [](TForm14& d) { d.Button_Megsem1->Click(); });
  EXPECT_EQ(dialog->Caption(), QStringLiteral("Vénusz revolució"));
  EXPECT_EQ(dialog->Label1->Caption(), QStringLiteral("Visszatérések:"));
  EXPECT_EQ(dialog->ComboBoxHelyseg1->Count(), 3138);
  EXPECT_GT(dialog->ListBox1->Count(), 13);

  // Budapest's coordinates, also for a place the atlas does not hold.
  fixture.state.chart.chartPlaceName = "Sehol";
  Run(DerivedChartKind::kReturn, 1, [](TForm14& d) { d.Button_Megsem1->Click(); });
  EXPECT_EQ(dialog->ComboBoxHelyseg1->Text(), QStringLiteral("Sehol"));
  // The longitude 19°4' and latitude 47°30' come back also for a place name missing from the
  // atlas.
  EXPECT_EQ(dialog->SpinEditHosszFok1->Value(), 19);
  EXPECT_EQ(dialog->SpinEditHosszPerc1->Value(), 4);
  EXPECT_EQ(dialog->SpinEditSzelFok1->Value(), 47);
  EXPECT_EQ(dialog->SpinEditSzelPerc1->Value(), 30);
}

// Each of the three answers, run for both kinds, must leave the chart, the shown chart, the flag
// and the previous place unchanged.
TEST_F(DerivedChartTest, CancellingLeavesNoTrace) {
  // Copies taken before any run, so every run is compared with the starting state.
  const ChartState chartBefore = fixture.state.chart;
  const ShownChart shownBefore = fixture.state.shown;
  const std::function<void(TForm14&)> answers[] = {
      [](TForm14& d) { d.Button_Megsem1->Click(); },
      // A place typed, then "Mégsem": nothing of it reaches the chart.
      [](TForm14& d) {
        // Clears the text, then picks the first atlas row, so the place fields change before the
        // cancel.
        d.ComboBoxHelyseg1->SetText(QString());
        d.ComboBoxHelyseg1->Pick(0);
        d.Button_Megsem1->Click();
      },
      // The close box cancels, also after an earlier "Rendben".
      [](TForm14& d) { d.Close(); },
  };
  // kind 0 runs personar and kind 1 runs return.
  for (int kind = 0; kind < 2; ++kind) {
    for (const auto& answer : answers) {
      Run(kind ? DerivedChartKind::kReturn : DerivedChartKind::kPersonar, 2, answer);
      EXPECT_TRUE(test::SameChartState(fixture.state.chart, chartBefore));
      EXPECT_TRUE(test::SameShownChart(fixture.state.shown, shownBefore));
      EXPECT_FALSE(fixture.state.derivedChartShown);
      EXPECT_TRUE(fixture.state.previousPlaceName.empty());
    }
  }
  // None of the six runs may ask the window to refresh.
  EXPECT_TRUE(fixture.window.refreshes.empty());
}

// A radix past the end of the search leaves the list empty, so Rendben casts nothing and the
// window is not refreshed.
TEST_F(DerivedChartTest, AnEmptyListCastsNothing) {
  fixture.state.chart.radixTime = {2078, 6, 1, 12, 0, 0};  // past the search's end
  Run(DerivedChartKind::kPersonar, 3, [](TForm14& d) { d.Button_Rendben1->Click(); });
  EXPECT_EQ(dialog->ListBox1->Count(), 0);
  EXPECT_FALSE(fixture.state.derivedChartShown);
  EXPECT_TRUE(fixture.window.refreshes.empty());
}

// Selecting row 3 and typing Budapest before Rendben casts that hit there. Szeged is kept as the
// place to return to, and the panels and buttons are filled.
TEST_F(DerivedChartTest, CastsTheChosenRowAtTheChosenPlace) {
  QStringList lines;
  Run(DerivedChartKind::kReturn, kSun, [&lines](TForm14& d) {
    // The rows are copied inside the answer, because the cast is checked against row 3's text
    // afterwards.
    lines = d.ListBox1->Items();
    d.ListBox1->Select(2);
    d.ComboBoxHelyseg1->SetText(QStringLiteral("Budapest"));
    d.Button_Rendben1->Click();
  });
  ASSERT_GE(lines.size(), 3);
  EXPECT_TRUE(fixture.state.derivedChartShown);
  EXPECT_EQ(fixture.state.chart.chartPlaceName, "Budapest");
  EXPECT_EQ(fixture.state.previousPlaceName, "Szeged");
  EXPECT_EQ(fixture.window.panels[kKindPanel], QStringLiteral("Szolár"));
  // The name panel holds the chart name followed by one space.
  EXPECT_EQ(fixture.window.panels[kNamePanel], QStringLiteral("Próba "));
  EXPECT_EQ(fixture.window.clockButton, QStringLiteral("Vissza"));
  EXPECT_EQ(fixture.window.viewButton, QStringLiteral("Mundán"));
  EXPECT_EQ(fixture.window.memo, QStringLiteral("jegyzet"));
  // Row 3 is cast: one hour later in zone time, no summer hour.
  const QString hit = lines[2];
  const ClockTime& t = fixture.state.chart.chartTime;
  // The first eleven characters of a row are a "YYYY.MM.DD." date, matched with the cast's zone
  // date.
  EXPECT_EQ(hit.left(11), QStringLiteral("%1.%2.%3.")
                              .arg(t.year)
                              .arg(t.month, 2, 10, QLatin1Char('0'))
                              .arg(t.day, 2, 10, QLatin1Char('0')));
  // Characters 12 and 13 are the row's hour; the cast's hour is one later, with no summer hour
  // added.
  EXPECT_EQ(hit.mid(12, 2).toInt() + 1, t.hour);
  EXPECT_EQ(fixture.state.chart.chartDaylightSaving, 0);
  EXPECT_EQ(fixture.state.chart.chartLongitude, 68640);  // the atlas value, no offset
  // A cast asks for exactly one refresh.
  ASSERT_EQ(fixture.window.refreshes.size(), 1u);

  // A second cast over it keeps the radix place for the clock button.
  Run(DerivedChartKind::kPersonar, 1, [](TForm14& d) {
    d.ComboBoxHelyseg1->SetText(QStringLiteral("Debrecen"));
    d.Button_Rendben1->Click();
  });
  // The second cast does not overwrite the saved place with Budapest, so the clock button still
  // leads back to Szeged.
  EXPECT_EQ(fixture.state.previousPlaceName, "Szeged");
  EXPECT_EQ(fixture.window.panels[kKindPanel], QStringLiteral("Asc pers"));

  // Returns to the radix: the flag is cleared and the place, kind panel and time are restored.
  PressClockButton(fixture.state, fixture.window);
  EXPECT_FALSE(fixture.state.derivedChartShown);
  EXPECT_EQ(fixture.state.chart.chartPlaceName, "Szeged");
  EXPECT_EQ(fixture.window.panels[kKindPanel], QStringLiteral("Radix"));
  EXPECT_EQ(fixture.state.chart.chartTime, fixture.state.chart.radixTime);
}

// With no row selected, Rendben casts the first row.
TEST_F(DerivedChartTest, RendbenWithoutAClickCastsTheFirstHit) {
  QString first;
  Run(DerivedChartKind::kPersonar, 2, [&first](TForm14& d) {
    first = d.ListBox1->Item(0);
    d.Button_Rendben1->Click();
  });
  ASSERT_TRUE(fixture.state.derivedChartShown);
  EXPECT_EQ(first.mid(12, 2).toInt() + 1, fixture.state.chart.chartTime.hour % 24);
}

// A body that stands exactly on a table value at the radix (the radix at
// 0h UT, or before the table's first day, where the cast holds the first
// record) gives the radix moment as its own first return.
TEST_F(DerivedChartTest, TheRadixMomentIsItsOwnFirstReturn) {
  // Two radix moments, each with the first line the return list must show for every body tried.
  const struct {
    ClockTime radix;
    const char* firstLine;
  } cases[] = {
      {{1961, 1, 5, 1, 0, 0}, "1961.01.05. 00:00:00 GMT"},
      {{1900, 1, 1, 0, 30, 0}, "1900.01.01. 00:00:00 GMT"},
  };
  fixture.state.chart.chartPlaceName = "Budapest";
  for (const auto& c : cases) {
    fixture.state.chart.radixTime = c.radix;
    for (int body : {kSun, kMoon, kMercury}) {
      QString first;
      Run(DerivedChartKind::kReturn, body, [&first](TForm14& d) {
        first = d.ListBox1->Item(0);
        d.Button_Megsem1->Click();
      });
      // Compared as whole text, so the time and the GMT suffix must match too.
      EXPECT_EQ(first.toStdString(), c.firstLine) << c.firstLine << " body " << body;
    }
  }
}

// CastDerivedChart turns a UT hit into a zone time one hour ahead, while the day number and
// fraction keep the UT moment: 2010-12-31 23:30 UT shows as 2011-01-01 00:30, yet the day is the
// 31st with fraction 84600/86400.
TEST(DerivedChartCastTest, ZoneTimeOfTheHit) {
  struct Case {
    ClockTime ut;
    const char* place;
    ClockTime zoneTime;
    int32_t utDay;  // the day of month of the UT day the day number names
    double fraction;
    const char* panel;
  };
  // The second case gives hour 24, which rolls over to the 6th at fraction 0; the third uses an
  // unknown place and still shows the coordinates 19°4'K 47°30'É.
  const Case cases[] = {
      {{2010, 12, 31, 23, 30, 0},
       "Budapest",
       {2011, 1, 1, 0, 30, 0},
       31,
       84600.0 / 86400,
       "2011.01.01. 00:30:00 ZN"},
      {{2000, 3, 5, 24, 0, 0}, "Budapest", {2000, 3, 6, 1, 0, 0}, 6, 0, "2000.03.06. 01:00:00 ZN"},
      {{2000, 7, 1, 12, 0, 0}, "Sehol", {2000, 7, 1, 13, 0, 0}, 1, 0.5, "2000.07.01. 13:00:00 ZN"},
  };
  for (const Case& c : cases) {
    TickFixture f;
    // The clock starts out running, so the test can check that the cast stops it.
    f.state.clockRunning = true;
    CastDerivedChart(f.state, f.window, QStringLiteral("Lunár"), c.ut, QString::fromUtf8(c.place));
    const ChartState& chart = f.state.chart;
    EXPECT_EQ(chart.chartTime, c.zoneTime) << c.panel;
    EXPECT_EQ(chart.chartDaylightSaving, 0);
    EXPECT_FALSE(f.state.clockRunning);
    int32_t y = 0, m = 0, d = 0;
    // Converts the stored day number back to a date to read its day of month.
    DateOfDayNumber(chart.chartDayNumber, y, m, d);
    EXPECT_EQ(d, c.utDay) << c.panel;
    EXPECT_DOUBLE_EQ(chart.chartDayFraction, c.fraction) << c.panel;
    EXPECT_EQ(f.window.panels[kDateTimePanel], QString::fromUtf8(c.panel));
    EXPECT_EQ(f.window.panels[kPlacePanel], QString::fromUtf8(c.place));
    EXPECT_EQ(f.window.panels[kCoordinatesPanel], QStringLiteral("19°4'K  47°30'É"));
  }
}

// View commands that recompute a cast chart keep daylight saving at 0 and the same sidereal time,
// and ticks with the clock stopped leave the chart as it is.
TEST(DerivedChartCastTest, ARecomputeOfTheCastKeepsItsStandardTime) {
  TickFixture f;
  f.state.clockRunning = false;
  CastDerivedChart(f.state, f.window, QStringLiteral("Szolár"), {2000, 7, 1, 12, 0, 0},
                   QStringLiteral("Budapest"));
  // This is the ARMC shown right after the cast, which the recompute below must reproduce.
  EXPECT_EQ(f.window.panels[kArmcPanel], QStringLiteral("ARMC:  07:55:38"));
  RunViewCommand(ViewCommand::kNext, f.state, f.window);
  RunViewCommand(ViewCommand::kHorizont, f.state, f.window);
  EXPECT_EQ(f.state.chart.chartDaylightSaving, 0);
  EXPECT_EQ(f.state.chart.siderealHour, 7);
  EXPECT_EQ(f.state.chart.siderealMinute, 55);
  // siderealSecond is truncated to whole seconds before the comparison.
  EXPECT_EQ(static_cast<int>(f.state.chart.siderealSecond), 38);
  // Ticks with the clock stopped leave the cast on screen.
  for (int i = 0; i < 10; ++i) f.Tick();
  // The cast's zone time, one hour after the 12:00 UT passed to CastDerivedChart.
  EXPECT_EQ(f.state.chart.chartTime, (ClockTime{2000, 7, 1, 13, 0, 0}));
}

}  // namespace
}  // namespace kelmora
