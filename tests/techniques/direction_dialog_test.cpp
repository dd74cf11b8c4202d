// The tertiary-direction and solar-ingress date dialog and its two commands:
// the date wraps, the presets, the verdicts, the result line and the chart
// on screen left as it was.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <cstring>

#include "chartwindow/chart_window_port.h"
#include "chartwindow/program_state.h"
#include "engine/crossing_search.h"
#include "engine/recompute.h"
#include "platform/button.h"
#include "platform/form.h"
#include "platform/label.h"
#include "platform/recording_canvas.h"
#include "platform/responder.h"
#include "platform/scripted_responder.h"
#include "platform/spin_edit.h"
#include "techniques/date_spins.h"
#include "techniques/direction_commands.h"
#include "techniques/direction_date_dialog.h"
#include "techniques/direction_search.h"
#include "techniques/technique_state.h"
#include "tests/support/chart_compare.h"

namespace kelmora {
namespace {

using platform::CanvasOperation;
using platform::ScriptedResponder;

// The main window as the commands reach it: its repaints counted, its
// canvas recorded.
class FakeWindow : public ChartWindowPort {
 public:
  // Only the window calls the commands use do anything; the rest are empty.
  void SetCaption(const QString&) override {}
  QString PanelText(int) const override { return {}; }
  void SetPanelText(int, const QString&) override {}
  void SetMemoText(const QString&) override {}
  void SetClockButtonCaption(const QString&) override {}
  void SetViewButtonCaption(const QString&) override {}
  // Clearing on repaint leaves the canvas holding only what was drawn after the last repaint.
  void RepaintNow() override {
    ++repaints;
    canvas.Clear();
  }
  void RefreshChart(const RefreshOptions&) override {}
  void DrawChartNow() override {}
  platform::Canvas* WindowCanvas() override { return &canvas; }

  int repaints = 0;
  // The canvas the commands draw the result line on, recorded so the tests can read each text,
  // position and font.
  platform::RecordingCanvas canvas;
};

class DirectionDialogTest : public testing::Test {
 protected:
  // The cancelled flag starts true and the target date starts at 2000-06-15. The chart is
  // recomputed here so the searches have a cast to read.
  DirectionDialogTest() {
    state.symbolFontName = QStringLiteral("Astro Symbols");
    state.tertiaryMode = true;
    state.directionOrbDays = 45;
    state.directionDialogCancelled = true;
    state.directionTargetDate = {2000, 6, 15};
    state.chart.chartTime = {1970, 4, 10, 8, 20, 0};
    state.chart.chartPlaceName = "Budapest";
    RecomputeChart(state.chart, state.shown);
  }

  // The year is set first, then the month, then the day, and each change can update the query date
  // on its way.
  void SetDate(int year, int month, int day) {
    dialog.SpinEditEv1->SetValue(year);
    dialog.SpinEditHo1->SetValue(month);
    dialog.SpinEditNap1->SetValue(day);
  }
  DateNumbers Spins() const {
    return {dialog.SpinEditEv1->Value(), dialog.SpinEditHo1->Value(), dialog.SpinEditNap1->Value()};
  }
  // Runs a command whose dialog is answered by `answer`.
  void RunCommand(bool tertiary, const std::function<void()>& answer) {
    // The scope installs the scripted responder for this call only. The answer runs while the
    // dialog is modal, so its clicks and edits happen inside the command.
    ScriptedResponder responder;
    platform::ResponderScope scope(responder);
    responder.onModalShown = [&](platform::Form&) { answer(); };
    RunDirectionCommand(dialog, window, mainForm, tertiary);
  }

  ProgramState state;
  TechniqueState techniques;
  // The dialog is declared after the state and the techniques it holds, so member order constructs
  // them first.
  TForm3 dialog{state, techniques};
  FakeWindow window;
  platform::Form mainForm;
};

void ExpectDate(const DateNumbers& actual, const DateNumbers& expected, const char* what) {
  EXPECT_EQ(actual.year, expected.year) << what;
  EXPECT_EQ(actual.month, expected.month) << what;
  EXPECT_EQ(actual.day, expected.day) << what;
}

// The spins show the wrapped numbers, while the query date brings an overflowing day into the next
// month. In the leap year 2000, 31 February is 2 days past 29, giving 2 March; in 2001 it gives 3
// March. At 1900 and 2068 a month or day wrap changes no year. An emptied month reads as a step
// below 1 and becomes December of the year before. An emptied day becomes 31 of the previous
// month.
TEST_F(DirectionDialogTest, DateWraps) {
  enum Action { kMonthUp, kMonthDown, kDayUp, kDayDown, kClearYear, kClearMonth, kClearDay };
  struct Case {
    const char* what;
    DateNumbers from;
    Action action;
    DateNumbers spins;
    DateNumbers query;
  };
  const Case cases[] = {
      {"month 12 up", {2000, 12, 15}, kMonthUp, {2001, 1, 15}, {2001, 1, 15}},
      {"month 12 up at the last year", {2068, 12, 15}, kMonthUp, {2068, 1, 15}, {2068, 1, 15}},
      {"month 1 down", {2000, 1, 15}, kMonthDown, {1999, 12, 15}, {1999, 12, 15}},
      {"month 1 down at the first year", {1900, 1, 15}, kMonthDown, {1900, 12, 15}, {1900, 12, 15}},
      {"day 31 up", {2000, 5, 31}, kDayUp, {2000, 6, 1}, {2000, 6, 1}},
      {"day 31 up in December", {2000, 12, 31}, kDayUp, {2001, 1, 1}, {2001, 1, 1}},
      {"day 31 up at the last year", {2068, 12, 31}, kDayUp, {2068, 1, 1}, {2068, 1, 1}},
      {"day 1 down in January", {2000, 1, 1}, kDayDown, {1999, 12, 31}, {1999, 12, 31}},
      {"day 1 down at the first year", {1900, 1, 1}, kDayDown, {1900, 12, 31}, {1900, 12, 31}},
      {"day 1 down in a leap March", {2000, 3, 1}, kDayDown, {2000, 2, 31}, {2000, 3, 2}},
      {"day 1 down in a common March", {2001, 3, 1}, kDayDown, {2001, 2, 31}, {2001, 3, 3}},
      {"day 1 down in May", {2000, 5, 1}, kDayDown, {2000, 4, 31}, {2000, 5, 1}},
      {"day 30 of April up", {2000, 4, 30}, kDayUp, {2000, 4, 31}, {2000, 5, 1}},
      {"29 February, common year", {2001, 2, 28}, kDayUp, {2001, 2, 29}, {2001, 3, 1}},
      {"30 February, leap year", {2000, 2, 29}, kDayUp, {2000, 2, 30}, {2000, 3, 1}},
      {"emptied year", {2000, 5, 10}, kClearYear, {1900, 5, 10}, {1900, 5, 10}},
      {"emptied month", {2000, 5, 10}, kClearMonth, {1999, 12, 10}, {1999, 12, 10}},
      {"emptied day", {2000, 5, 10}, kClearDay, {2000, 4, 31}, {2000, 5, 1}},
  };
  for (const Case& c : cases) {
    SetDate(c.from.year, c.from.month, c.from.day);
    switch (c.action) {
      case kMonthUp:
        dialog.SpinEditHo1->StepUp();
        break;
      case kMonthDown:
        dialog.SpinEditHo1->StepDown();
        break;
      case kDayUp:
        dialog.SpinEditNap1->StepUp();
        break;
      case kDayDown:
        dialog.SpinEditNap1->StepDown();
        break;
      case kClearYear:
        dialog.SpinEditEv1->LineEdit()->setText(QString());
        break;
      case kClearMonth:
        dialog.SpinEditHo1->LineEdit()->setText(QString());
        break;
      case kClearDay:
        dialog.SpinEditNap1->LineEdit()->setText(QString());
        break;
    }
    const DateNumbers spins = Spins();
    // An emptied year leaves its text empty, so only the text is checked. The query still reads
    // year 1900.
    if (c.action == kClearYear) {
      EXPECT_EQ(dialog.SpinEditEv1->Text(), QString()) << c.what;
    } else {
      ExpectDate(spins, c.spins, c.what);
    }
    ExpectDate(state.queryDate, c.query, c.what);
  }
}

TEST_F(DirectionDialogTest, TypedValuesAreHeldToTheSpinsBounds) {
  SetDate(2000, 5, 10);
  // A typed year of 2075 is held to 2068. Orbs above 99 are held to 99 and orbs below 1 to 1.
  dialog.SpinEditEv1->LineEdit()->setText(QStringLiteral("2075"));
  ExpectDate(state.queryDate, {2068, 5, 10}, "year beyond the spin");
  dialog.SpinEditOrbis1->LineEdit()->setText(QStringLiteral("150"));
  EXPECT_EQ(state.directionOrbDays, 99);
  dialog.SpinEditOrbis1->LineEdit()->setText(QStringLiteral("-4"));
  EXPECT_EQ(state.directionOrbDays, 1);
  dialog.SpinEditOrbis1->LineEdit()->setText(QString());
  EXPECT_EQ(state.directionOrbDays, 1);
  // A month typed beyond the wrap values is no wrap: December of that year.
  dialog.SpinEditEv1->SetValue(2000);
  // The text keeps "14", but the query holds the month to 12.
  dialog.SpinEditHo1->LineEdit()->setText(QStringLiteral("14"));
  EXPECT_EQ(dialog.SpinEditHo1->Text(), QStringLiteral("14"));
  ExpectDate(state.queryDate, {2000, 12, 10}, "month beyond the spin");
  // At the year's bound an arrow changes nothing and searches nothing.
  dialog.SpinEditEv1->SetValue(2068);
  techniques.tertiaryDirectionText = QStringLiteral("unchanged");
  // At the year's upper bound a step up changes nothing and leaves the previous result text in
  // place.
  dialog.SpinEditEv1->StepUp();
  EXPECT_EQ(techniques.tertiaryDirectionText, QStringLiteral("unchanged"));
}

TEST_F(DirectionDialogTest, VerdictsFollowTheMode) {
  // The first label's caption depends on the mode and on whether the result is empty. The second
  // label shows the result in the symbol font.
  state.tertiaryMode = true;
  dialog.ShowResult(QString());
  EXPECT_EQ(dialog.Tercier_Direkcio1->Caption(), QStringLiteral("Nincs direkció!"));
  dialog.ShowResult(QStringLiteral("aBMaA"));
  EXPECT_EQ(dialog.Tercier_Direkcio1->Caption(), QStringLiteral("Van direkció!"));
  EXPECT_EQ(dialog.Tercier_Direkcio2->Caption(), QStringLiteral("aBMaA"));
  EXPECT_EQ(dialog.Tercier_Direkcio2->GetFont().name, QStringLiteral("Astro Symbols"));
  state.tertiaryMode = false;
  dialog.ShowResult(QString());
  EXPECT_EQ(dialog.Tercier_Direkcio1->Caption(), QStringLiteral("Nincs ingresszió!"));
  dialog.ShowResult(QStringLiteral(" AMA"));
  EXPECT_EQ(dialog.Tercier_Direkcio1->Caption(), QStringLiteral("Van inresszió!"));
}

TEST_F(DirectionDialogTest, OrbChangeInTheIngressModeSearchesTheIngress) {
  state.tertiaryMode = false;
  SetDate(2000, 6, 15);
  techniques.tertiaryDirectionText = QStringLiteral("untouched");
  // The orb is set to a value different from the current one, so a change is sure to happen. The
  // tertiary text must stay untouched while the ingress result fills the labels.
  dialog.SpinEditOrbis1->SetValue(dialog.SpinEditOrbis1->Value() == 7 ? 8 : 7);
  EXPECT_EQ(techniques.tertiaryDirectionText, QStringLiteral("untouched"));
  const QString caption = dialog.Tercier_Direkcio1->Caption();
  EXPECT_TRUE(caption == QStringLiteral("Van inresszió!") ||
              caption == QStringLiteral("Nincs ingresszió!"));
  EXPECT_EQ(dialog.Tercier_Direkcio2->Caption(), techniques.solarIngressText);
}

TEST_F(DirectionDialogTest, ConfirmedDateIsKeptAndWritten) {
  RunCommand(true, [&] {
    // 1900 is not a leap year, so 31 February is 3 days past the 28th: 1900-03-03.
    SetDate(1900, 2, 31);
    dialog.Button_Rendben1->Click();
  });
  ExpectDate(state.directionTargetDate, {1900, 3, 3}, "kept");
  // One repaint, then two texts at height 24: the date at (55, 7) and the result at (175, 7). The
  // result is drawn in the symbol font only when a direction was found.
  EXPECT_EQ(window.repaints, 1);
  const auto& ops = window.canvas.Operations();
  ASSERT_EQ(ops.size(), 2u);
  EXPECT_EQ(ops[0].text, QStringLiteral("1900.03.03. "));
  EXPECT_EQ(ops[0].to, QPoint(55, 7));
  EXPECT_EQ(ops[0].font.name, QStringLiteral("Ariel"));
  EXPECT_EQ(ops[0].font.height, 24);
  EXPECT_EQ(ops[1].to, QPoint(175, 7));
  EXPECT_EQ(ops[1].font.height, 24);
  if (techniques.tertiaryDirectionText.isEmpty()) {
    EXPECT_EQ(ops[1].text, QStringLiteral("Nincs tercier direkció!"));
    EXPECT_EQ(ops[1].font.name, QStringLiteral("Ariel"));
  } else {
    EXPECT_EQ(ops[1].text, techniques.tertiaryDirectionText);
    EXPECT_EQ(ops[1].font.name, QStringLiteral("Astro Symbols"));
  }
  // The canvas is left in the symbol font after drawing.
  EXPECT_EQ(window.canvas.font.name, QStringLiteral("Astro Symbols"));

  // The next opening presets that date, the orb at 45 again.
  DateNumbers preset{};
  int orb = 0;
  // The ingress opening shows the confirmed date, the orb reset to 45 and its own caption and
  // layout. Cancelling it still leaves the mode switched to ingress.
  RunCommand(false, [&] {
    preset = Spins();
    orb = dialog.SpinEditOrbis1->Value();
    EXPECT_EQ(dialog.Caption(), QStringLiteral("Szolár-ingresszió"));
    EXPECT_EQ(dialog.SpinEditOrbis1->Left(), 552);
    EXPECT_EQ(dialog.Orbis_napokban1->Left(), 424);
    dialog.Button_Megsem1->Click();
  });
  ExpectDate(preset, {1900, 3, 3}, "preset");
  EXPECT_EQ(orb, 45);
  EXPECT_EQ(state.directionOrbDays, 45);
  EXPECT_FALSE(state.tertiaryMode);
}

// These cases call the drawing directly. An empty result draws the mode's no-result text in the
// plain font at the same spot.
TEST_F(DirectionDialogTest, ResultLineTexts) {
  struct Case {
    QString result;
    bool tertiary;
    QString text;
    QString face;
  };
  const Case cases[] = {
      {QString(), true, QStringLiteral("Nincs tercier direkció!"), QStringLiteral("Ariel")},
      {QString(), false, QStringLiteral("Nincs szolár-ingresszió!"), QStringLiteral("Ariel")},
      {QStringLiteral("aBMaA"), true, QStringLiteral("aBMaA"), QStringLiteral("Sym")},
      {QStringLiteral(" AMA"), false, QStringLiteral(" AMA"), QStringLiteral("Sym")},
  };
  for (const Case& c : cases) {
    platform::RecordingCanvas canvas;
    DrawDirectionResultLine(canvas, {1900, 1, 1}, c.result, QStringLiteral("Sym"), c.tertiary);
    const auto& ops = canvas.Operations();
    ASSERT_EQ(ops.size(), 2u);
    EXPECT_EQ(ops[0].text, QStringLiteral("1900.01.01. "));
    EXPECT_EQ(ops[1].text, c.text);
    EXPECT_EQ(ops[1].font.name, c.face);
    EXPECT_EQ(ops[1].to, QPoint(175, 7));
    EXPECT_EQ(canvas.font.name, QStringLiteral("Sym"));
    EXPECT_EQ(canvas.font.height, 24);
  }
}

TEST_F(DirectionDialogTest, CancelAndCloseBoxKeepTheDate) {
  RunCommand(true, [&] {
    SetDate(2010, 1, 1);
    dialog.Button_Rendben1->Click();
  });
  ExpectDate(state.directionTargetDate, {2010, 1, 1}, "confirmed");
  window.canvas.Clear();
  // After a "Rendben", the close box still cancels.
  RunCommand(true, [&] {
    SetDate(2011, 1, 1);
    dialog.Close();
  });
  ExpectDate(state.directionTargetDate, {2010, 1, 1}, "close box");
  EXPECT_TRUE(window.canvas.Operations().empty());
  RunCommand(true, [&] {
    SetDate(2012, 1, 1);
    dialog.Button_Megsem1->Click();
  });
  ExpectDate(state.directionTargetDate, {2010, 1, 1}, "cancel");
  EXPECT_TRUE(state.directionDialogCancelled);
}

TEST_F(DirectionDialogTest, NoQueryChangesTheChartOnScreen) {
  // A derived chart cast in summer with its own summer hour and place values,
  // which an atlas cast would not give.
  ChartState& chart = state.chart;
  // After the recompute, daylight saving and longitude are changed and only the later steps are
  // rerun. The chart therefore holds values a fresh cast would not reproduce.
  chart.chartTime = {2003, 7, 20, 14, 10, 5};
  chart.chartPlaceName = "Szeged";
  RecomputeChart(chart, state.shown);
  chart.chartDaylightSaving = 0;
  chart.chartLongitude += 1234;
  RunRecomputeSteps(chart, state.shown, kSiderealTimeStep, kPlanetHouseStep);
  const ChartState chartBefore = chart;
  const ShownChart shownBefore = state.shown;

  // Both commands step, wrap, change the orb and confirm. The chart and shown values must still
  // match the snapshots field by field.
  for (bool tertiary : {true, false}) {
    RunCommand(tertiary, [&] {
      SetDate(2001, 12, 31);
      dialog.SpinEditNap1->StepUp();
      dialog.SpinEditHo1->StepDown();
      dialog.SpinEditOrbis1->SetValue(12);
      dialog.SpinEditEv1->SetValue(1950);
      dialog.Button_Rendben1->Click();
    });
  }
  EXPECT_TRUE(test::SameChartState(chart, chartBefore));
  EXPECT_TRUE(test::SameShownChart(state.shown, shownBefore));
}

TEST_F(DirectionDialogTest, IngressWithoutAReturnInTheTable) {
  // With a radix in June 1900 and a query in January 1900, no return lies in the table before the
  // query, so the ingress text stays empty.
  state.chart.chartTime = {1900, 6, 1, 12, 0, 0};
  RecomputeChart(state.chart, state.shown);
  state.tertiaryMode = false;
  SetDate(1900, 1, 10);
  EXPECT_TRUE(techniques.solarIngressText.isEmpty());
  EXPECT_EQ(dialog.Tercier_Direkcio1->Caption(), QStringLiteral("Nincs ingresszió!"));
}

TEST(DirectionSearchTest, IngressSetsTheReturnListsTarget) {
  ProgramState state;
  TechniqueState techniques;
  state.chart.chartTime = {1990, 6, 1, 12, 0, 0};
  state.chart.chartPlaceName = "Budapest";
  RecomputeChart(state.chart, state.shown);
  DateNumbers target{2000, 3, 2};
  RunDirectionSearch(state, techniques, false, target);
  // The ingress search sets the return list's target to the radix Sun's longitude in arc-seconds.
  EXPECT_EQ(techniques.searchTargetArcsec, TargetArcsecOf(state.chart.planetLongitudes[kSun]));
}

}  // namespace
}  // namespace kelmora
