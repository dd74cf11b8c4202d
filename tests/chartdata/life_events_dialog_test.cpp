// The life-events dialog on the offscreen platform: the grid, the openings,
// entering, choosing, deleting, the place and summer hour, "Mégsem" and
// "Rendben", and that no entry touches the chart on screen.
#include "chartdata/life_events_dialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <cstring>
#include <memory>

#include "chartdata/life_event_edits.h"
#include "chartwindow/program_state.h"
#include "engine/recompute.h"
#include "platform/scripted_responder.h"
#include "tables/tables.h"
#include "tests/chartdata/checks_birth.h"
#include "tests/chartwindow/drawing_test_support.h"
#include "tests/support/chart_compare.h"

namespace kelmora {
namespace {

// The personal-data dialog's values of the checks: 1975-03-07 08:05:09 zone
// time at Budapest.
BirthData Birth() { return test::ChecksBirth(QStringLiteral("Új képlet")); }

class LifeEventsDialogTest : public testing::Test {
 protected:
  void SetUp() override {
    dialog = std::make_unique<TForm10>(table);
    birth = Birth();
  }
  void TearDown() override { dialog->Hide(); }

  BirthDataSource Source() {
    return [this] { return birth; };
  }
  void Open() { OpenLifeEventsDialog(*dialog, Source(), false); }

  // Types one event into the edit line and presses the small "Rendben".
  void Enter(const QString& name, int y, int mo, int d, int h, int mi, int s, int zone, int summer,
             int lonD = 19, int lonM = 4, int latD = 47, int latM = 30,
             const QString& houses = QString()) {
    TForm10& f = *dialog;
    f.Edit_Eletesemenyek1->SetText(name);
    f.Edit_Hazanalogiak1->SetText(houses);
    f.SpinEditEv1->SetValue(y);
    f.SpinEditHo1->SetValue(mo);
    f.SpinEditNap1->SetValue(d);
    f.SpinEditOra1->SetValue(h);
    f.SpinEditPerc1->SetValue(mi);
    f.SpinEditMperc1->SetValue(s);
    f.SpinEditIdozona1->SetValue(zone);
    f.SpinEditNyariidosz1->SetValue(summer);
    f.SpinEditHosszFok1->SetValue(lonD);
    f.SpinEditHosszPerc1->SetValue(lonM);
    f.SpinEditSzelFok1->SetValue(latD);
    f.SpinEditSzelPerc1->SetValue(latM);
    f.Button_Rendben1->Click();
  }

  QString Cell(int row, int column) const { return dialog->eventRowLabels[row][column]->Caption(); }
  QStringList Row(int row) const {
    QStringList texts;
    for (int c = 1; c <= kEventColumns; ++c) texts << Cell(row, c);
    return texts;
  }
  int RowLabelCount() const {
    int n = 0;
    for (QObject* child : dialog->children()) {
      auto* label = dynamic_cast<platform::Label*>(child);
      if (label != nullptr && label->Top() >= EventRowTop(1)) ++n;
    }
    return n;
  }

  LifeEventTable table;
  BirthData birth;
  std::unique_ptr<TForm10> dialog;
};

TEST_F(LifeEventsDialogTest, FirstOpeningWithoutEvents) {
  Open();
  TForm10& f = *dialog;
  EXPECT_EQ(f.ClientWidth(), 682);
  EXPECT_EQ(f.ClientHeight(), 571);
  EXPECT_EQ(f.Caption(), QStringLiteral("Életesemények: Új képlet"));
  EXPECT_EQ(RowLabelCount(), 300);
  for (int row = 1; row <= 20; ++row) {
    for (int column = 1; column <= 15; ++column) {
      const platform::Label* label = f.eventRowLabels[row][column];
      ASSERT_EQ(label->Top(), 19 * row + 133);
      ASSERT_EQ(label->Left(), 0);
      ASSERT_EQ(label->Caption(), QString(12, u' '));
    }
  }
  EXPECT_EQ(f.eventRowLabels[1][1]->Top(), 152);
  EXPECT_EQ(f.eventRowLabels[20][15]->Top(), 513);
  EXPECT_EQ(f.ComboBoxHelyseg1->Count(), 3138);
  EXPECT_EQ(f.ComboBoxHelyseg1->Item(0), QString::fromUtf8(atlas[1].name));
  EXPECT_EQ(f.ComboBoxHelyseg1->Text(), QStringLiteral("Budapest"));
  EXPECT_EQ(f.SpinEditEv1->Value(), 1975);
  EXPECT_EQ(f.SpinEditNap1->Value(), 7);
  EXPECT_EQ(f.SpinEditOra1->Value(), 12);
  EXPECT_EQ(f.SpinEditPerc1->Value(), 0);
  EXPECT_EQ(f.SpinEditMperc1->Value(), 0);
  EXPECT_EQ(f.SpinEditHosszFok1->Value(), 19);
  EXPECT_EQ(f.SpinEditSzelPerc1->Value(), 30);
  EXPECT_TRUE(f.Edit_Eletesemenyek1->Text().isEmpty());
  EXPECT_EQ(f.SpinEditNyariidosz1->Value(), 0);  // March 1975 had no summer time
  EXPECT_EQ(table.count, 0);
  EXPECT_EQ(table.selectedRow, 0);
  // A second opening keeps one list and one grid.
  Open();
  EXPECT_EQ(f.ComboBoxHelyseg1->Count(), 3138);
  EXPECT_EQ(RowLabelCount(), 300);
}

TEST_F(LifeEventsDialogTest, EnteringWritesTheRowInGreenwichTime) {
  Open();
  Enter(QStringLiteral("Házasság"), 1990, 7, 15, 10, 5, 3, 1, 1, 19, 4, 47, 30,
        QStringLiteral("10 7 4"));
  EXPECT_EQ(table.count, 1);
  const QString deg = QString(QChar(0xB0));
  EXPECT_EQ(Row(1), (QStringList{"1", "Házasság", "IV,VII,X", "1990.", "07.", "15", "08:", "05:",
                                 "03", "Budapest", "19" + deg, "4'", "47" + deg, "30'", "IV"}));
  EXPECT_EQ(dialog->Edit_Hazanalogiak1->Text(), QStringLiteral("10 7 4"));  // as typed
  EXPECT_EQ(table.events[1].time.hour, 10);
  for (int c = 1; c <= 15; ++c)
    EXPECT_EQ(dialog->eventRowLabels[1][c]->Left(), kEventColumnLefts[c - 1]);
  // 3°15' west: house 5, shown with the padded label.
  Enter(QStringLiteral("Költözés"), 1990, 7, 15, 10, 5, 3, 1, 1, -3, 15);
  EXPECT_EQ(Cell(2, 11), QStringLiteral("-3") + deg);
  EXPECT_EQ(Cell(2, 12), QStringLiteral("15'"));
  EXPECT_EQ(Cell(2, 15), QStringLiteral(" 5"));
  // 31 April 2001 at 20°8'/46°15': stored as typed, shown on 1 May, house 8.
  Enter(QStringLiteral("Munka"), 2001, 4, 31, 12, 0, 0, 1, 0, 20, 8, 46, 15);
  EXPECT_EQ(table.events[3].time.month, 4);
  EXPECT_EQ(table.events[3].time.day, 31);
  EXPECT_EQ(Row(3).mid(3, 6), (QStringList{"2001.", "05.", "01", "11:", "00:", "00"}));
  EXPECT_EQ(table.events[3].solarReturnHouse, 8);
  // An empty name is refused and changes no row.
  Enter(QString(), 2001, 4, 31, 12, 0, 0, 1, 0);
  EXPECT_EQ(table.count, 3);
  EXPECT_EQ(Cell(4, 1), QString(12, u' '));
}

TEST_F(LifeEventsDialogTest, TheNatalSunComesFromTheBirthDataAsTheyStandNow) {
  Open();
  // Changed in the personal-data dialog before it is confirmed: GMT 08:00:00.
  birth.timeStandard = kGreenwichTime;
  birth.time.hour = 8;
  birth.time.minute = 0;
  birth.time.second = 0;
  Enter(QStringLiteral("a"), 1990, 7, 15, 10, 5, 3, 1, 1);
  EXPECT_EQ(table.events[1].solarReturnHouse, 3);
}

TEST_F(LifeEventsDialogTest, AClickChoosesTheLabelsOwnRowWithinTheCount) {
  Open();
  Enter(QStringLiteral("Azonos"), 1990, 7, 15, 10, 5, 3, 1, 1, 19, 4, 47, 30, QStringLiteral("3"));
  Enter(QStringLiteral("Más"), 1991, 8, 2, 14, 0, 0, 1, 1, 18, 5, 46, 15, QStringLiteral("5"));
  Enter(QStringLiteral("Azonos"), 1992, 1, 3, 9, 0, 0, 1, 0, 19, 4, 47, 30, QStringLiteral("2"));
  ASSERT_EQ(table.count, 3);
  TForm10& f = *dialog;
  // The name of row 1, which row 3 shares, chooses row 1.
  f.eventRowLabels[1][2]->Click();
  EXPECT_EQ(table.selectedRow, 1);
  EXPECT_EQ(f.SpinEditEv1->Value(), 1990);
  EXPECT_EQ(f.SpinEditOra1->Value(), 10);  // zone time as stored
  // Row 2's house text "5" and its day label "02" choose row 2.
  f.eventRowLabels[2][3]->Click();
  EXPECT_EQ(table.selectedRow, 2);
  EXPECT_EQ(f.ComboBoxHelyseg1->Text(), QStringLiteral("Budapest"));
  EXPECT_EQ(f.SpinEditHosszFok1->Value(), 18);  // the row's own, no look-up
  // A label of a free row chooses nothing.
  f.eventRowLabels[15][6]->Click();
  EXPECT_EQ(table.selectedRow, 2);
  // Replacing row 2 keeps the count and goes back to appending.
  f.Edit_Eletesemenyek1->SetText(QStringLiteral("Csere"));
  f.Button_Rendben1->Click();
  EXPECT_EQ(table.count, 3);
  EXPECT_EQ(table.events[2].name, QStringLiteral("Csere"));
  EXPECT_EQ(Cell(2, 2), QStringLiteral("Csere"));
  EXPECT_EQ(table.selectedRow, 0);
}

TEST_F(LifeEventsDialogTest, LoadingAStoredEventKeepsItsSummerHour) {
  Open();
  Enter(QStringLiteral("kézi"), 1990, 7, 15, 10, 5, 3, 1, 0);  // set by hand against the test
  Enter(QStringLiteral("más"), 1985, 1, 1, 12, 0, 0, 1, 0);
  TForm10& f = *dialog;
  f.eventRowLabels[1][1]->Click();
  EXPECT_EQ(f.SpinEditNyariidosz1->Value(), 0);
  EXPECT_EQ(f.SpinEditEv1->Value(), 1990);
  // The user's own edit recomputes it.
  f.SpinEditMperc1->SetValue(4);
  EXPECT_EQ(f.SpinEditNyariidosz1->Value(), 1);
}

TEST_F(LifeEventsDialogTest, PlaceAndSummerHour) {
  Open();
  TForm10& f = *dialog;
  QApplication::setActiveWindow(f.Window());
  f.ComboBoxHelyseg1->SetText(QString());
  f.ComboBoxHelyseg1->LineEdit()->setFocus();
  QTest::keyClicks(f.ComboBoxHelyseg1->LineEdit(), QStringLiteral("Qz"));
  EXPECT_EQ(f.SpinEditHosszFok1->Value(), 19);  // no such place: Budapest's values
  EXPECT_EQ(f.SpinEditHosszPerc1->Value(), 4);
  EXPECT_EQ(f.SpinEditSzelFok1->Value(), 47);
  EXPECT_EQ(f.SpinEditSzelPerc1->Value(), 30);
  EXPECT_EQ(f.SpinEditIdozona1->Value(), 1);
  // A picked place fills its own values, the seconds of arc dropped.
  int index = -1;
  for (int i = 1; i <= 3138 && index < 0; ++i) {
    if (atlas[i].latitude % 60 != 0 && atlas[i].longitude != 68640) index = i - 1;
  }
  ASSERT_GE(index, 0);
  f.ComboBoxHelyseg1->Pick(index);
  const helyseg& place = atlas[index + 1];
  EXPECT_EQ(f.SpinEditSzelFok1->Value(), place.latitude / 3600);
  EXPECT_EQ(f.SpinEditSzelPerc1->Value(), place.latitude % 3600 / 60);
  EXPECT_EQ(f.SpinEditHosszFok1->Value(), place.longitude / 3600);
  // Summer hour from the date and time; a period's first hour.
  f.SpinEditEv1->SetValue(1990);
  f.SpinEditHo1->SetValue(7);
  f.SpinEditNap1->SetValue(15);
  EXPECT_EQ(f.SpinEditNyariidosz1->Value(), 1);
  f.SpinEditHo1->SetValue(1);
  EXPECT_EQ(f.SpinEditNyariidosz1->Value(), 0);
  // A year still being typed reads held to its bounds: 19 is 1900.
  f.SpinEditHo1->SetValue(7);
  f.SpinEditEv1->LineEdit()->setText(QStringLiteral("19"));
  EXPECT_EQ(f.SpinEditNyariidosz1->Value(), 0);
}

TEST_F(LifeEventsDialogTest, DeletingTheClickedRow) {
  Open();
  for (int i = 1; i <= 5; ++i) Enter(QStringLiteral("E%1").arg(i), 1990, 1, i, 12, 0, 0, 1, 0);
  const QStringList row4 = Row(4);
  const QStringList row5 = Row(5);
  TForm10& f = *dialog;
  f.eventRowLabels[2][9]->Click();  // the second label "00" of row 2
  ASSERT_EQ(table.selectedRow, 2);
  f.Button_Torol1->Click();
  EXPECT_EQ(table.count, 4);
  EXPECT_EQ(table.events[2].name, QStringLiteral("E3"));
  EXPECT_EQ(Cell(2, 2), QStringLiteral("E3"));
  EXPECT_EQ(Cell(2, 1), QStringLiteral("2"));
  EXPECT_EQ(Row(3).mid(1), row4.mid(1));
  EXPECT_EQ(Row(4).mid(1), row5.mid(1));
  EXPECT_EQ(Cell(4, 1), QStringLiteral("4"));
  for (int c = 1; c <= 15; ++c) EXPECT_EQ(Cell(5, c), QString(27, u' '));
  // The edit line comes back from the birth data, the birth time included.
  EXPECT_EQ(f.SpinEditEv1->Value(), 1975);
  EXPECT_EQ(f.SpinEditOra1->Value(), 8);
  EXPECT_EQ(f.SpinEditMperc1->Value(), 9);
  EXPECT_TRUE(f.Edit_Eletesemenyek1->Text().isEmpty());
  // Nothing chosen: a second press deletes nothing.
  f.Button_Torol1->Click();
  EXPECT_EQ(table.count, 4);
}

TEST_F(LifeEventsDialogTest, MegsemRestoresTheOpeningAndRendbenKeeps) {
  Open();
  for (int i = 1; i <= 3; ++i) Enter(QStringLiteral("E%1").arg(i), 1990, 1, i, 12, 0, 0, 1, 0);
  dialog->Button_Rendben2->Click();
  EXPECT_FALSE(dialog->Visible());
  EXPECT_EQ(table.count, 3);
  const LifeEventTable atOpen = table;
  // Reopened with events: the edit line holds the last one, the rows are shown.
  Open();
  EXPECT_EQ(dialog->Edit_Eletesemenyek1->Text(), QStringLiteral("E3"));
  EXPECT_EQ(Cell(3, 2), QStringLiteral("E3"));
  EXPECT_EQ(Cell(4, 1), QString(12, u' '));
  EXPECT_EQ(table.countAtOpen, 3);
  EXPECT_EQ(RowLabelCount(), 300);
  Enter(QStringLiteral("E4"), 1995, 1, 1, 12, 0, 0, 1, 0);
  dialog->eventRowLabels[2][1]->Click();
  dialog->Button_Torol1->Click();
  dialog->Button_Megsem2->Click();
  EXPECT_FALSE(dialog->Visible());
  EXPECT_EQ(table.count, 3);
  for (int r = 1; r <= 3; ++r) EXPECT_EQ(table.events[r], atOpen.events[r]) << r;
  for (int r = 1; r <= 20; ++r) {
    for (int c = 1; c <= 15; ++c) ASSERT_EQ(Cell(r, c), QString(27, u' '));
  }
}

TEST_F(LifeEventsDialogTest, EnterAfterARowClickPressesRendben) {
  Open();
  Enter(QStringLiteral("E1"), 1990, 1, 1, 12, 0, 0, 1, 0);
  TForm10& f = *dialog;
  QApplication::setActiveWindow(f.Window());
  f.Button_Torol1->SetFocus();
  f.eventRowLabels[1][2]->Click();
  QTest::keyClick(f.Window(), Qt::Key_Return);
  EXPECT_FALSE(f.Visible());
  EXPECT_EQ(table.count, 1);  // "Töröl" was not pressed
}

TEST_F(LifeEventsDialogTest, ModalOpeningReturnsWhenTheDialogCloses) {
  platform::ScriptedResponder responder;
  platform::ResponderScope scope(responder);
  responder.onModalShown = [&](platform::Form&) {
    dialog->Edit_Eletesemenyek1->SetText(QStringLiteral("modális"));
    dialog->Button_Rendben1->Click();
    dialog->Button_Rendben2->Click();
  };
  OpenLifeEventsDialog(*dialog, Source(), true);
  EXPECT_EQ(responder.modalForms.size(), 1u);
  EXPECT_FALSE(dialog->Visible());
  EXPECT_EQ(table.count, 1);
  EXPECT_EQ(table.events[1].name, QStringLiteral("modális"));
}

TEST_F(LifeEventsDialogTest, EnteringAnEventLeavesTheChartOnScreenAlone) {
  ProgramState state = test::QuietState();
  state.chart.chartTime = {2020, 5, 5, 20, 30, 0};
  state.chart.radixTime = state.chart.chartTime;
  state.chart.chartTimeZone = 1;
  state.chart.chartDaylightSaving = 1;
  state.chart.chartPlaceName = "Szeged";
  state.chart.chartLatitude = 46 * 3600 + 15 * 60;
  state.chart.chartLongitude = 20 * 3600 + 9 * 60;
  KeepRadixPlace(state.chart);
  RecomputeChart(state.chart, state.shown);
  const ChartState chartBefore = state.chart;
  const ShownChart shownBefore = state.shown;
  const auto wheelBefore = test::Record(state);

  // Opened from the rectification window: the birth data of the chart in memory.
  OpenLifeEventsDialog(
      *dialog, [&] { return BirthDataOfChart(state.chart, QStringLiteral("Szeged")); }, false);
  Enter(QStringLiteral("a"), 2021, 7, 15, 10, 5, 3, 1, 1, 19, 4, 47, 30);
  Enter(QStringLiteral("b"), 2022, 1, 1, 0, 30, 0, 1, 0, -3, 15, 51, 30);
  EXPECT_NE(table.events[1].solarReturnHouse, 0);

  EXPECT_TRUE(test::SameChartState(state.chart, chartBefore));
  EXPECT_TRUE(test::SameShownChart(state.shown, shownBefore));
  const auto wheelAfter = test::Record(state);
  ASSERT_EQ(wheelAfter.size(), wheelBefore.size());
  for (size_t i = 0; i < wheelAfter.size(); ++i) {
    ASSERT_EQ(wheelAfter[i].kind, wheelBefore[i].kind);
    ASSERT_EQ(wheelAfter[i].to, wheelBefore[i].to);
    ASSERT_EQ(wheelAfter[i].box, wheelBefore[i].box);
    ASSERT_EQ(wheelAfter[i].text, wheelBefore[i].text);
  }
}

}  // namespace
}  // namespace kelmora
