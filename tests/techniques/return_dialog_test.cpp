// The return dialog: its list from the date spins, the place look-up into
// the dialog's own values, the row choice and the buttons.
#include "techniques/return_dialog.h"

#include <gtest/gtest.h>

#include "chartwindow/program_state.h"
#include "engine/recompute.h"
#include "platform/button.h"
#include "platform/combo_box.h"
#include "platform/list_box.h"
#include "platform/spin_edit.h"
#include "techniques/technique_state.h"

namespace kelmora {
namespace {

class ReturnDialogTest : public testing::Test {
 protected:
  void SetDate(int year, int month, int day) {
    dialog.SpinEditEv1->SetValue(year);
    dialog.SpinEditHo1->SetValue(month);
    dialog.SpinEditNap1->SetValue(day);
  }

  ProgramState state;
  TechniqueState techniques;
  TForm4 dialog{state, techniques};
};

TEST_F(ReturnDialogTest, DesignValues) {
  EXPECT_EQ(dialog.Caption(), QStringLiteral("Szolárrev"));
  EXPECT_EQ(dialog.SpinEditEv1->Value(), 1900);
  EXPECT_EQ(dialog.SpinEditHosszFok1->Value(), 1);
  EXPECT_EQ(dialog.SpinEditSzelPerc1->Value(), 1);
  EXPECT_EQ(dialog.ListBox1->Count(), 0);
}

TEST_F(ReturnDialogTest, ListFollowsTheDate) {
  techniques.searchTargetArcsec = 0;
  SetDate(2000, 6, 1);
  ASSERT_EQ(dialog.ListBox1->Count(), 10);
  EXPECT_EQ(dialog.ListBox1->Item(0), QStringLiteral("2000.03.20. 07:35:17 GMT"));
  EXPECT_TRUE(dialog.ListBox1->Item(9).startsWith(QStringLiteral("2009.03.20.")));
  // The day wrap, as in the direction dialog: 31 February of a leap year
  // starts from 2 March.
  SetDate(2000, 3, 1);
  dialog.SpinEditNap1->StepDown();
  EXPECT_EQ(dialog.SpinEditHo1->Value(), 2);
  EXPECT_EQ(dialog.SpinEditNap1->Value(), 31);
  EXPECT_EQ(dialog.queryDate.month, 3);
  EXPECT_EQ(dialog.queryDate.day, 2);
  // Before the Sun's first passage in the table: an empty list.
  SetDate(1900, 1, 1);
  EXPECT_EQ(dialog.ListBox1->Count(), 0);
  // The lunar list under its caption.
  dialog.SetCaption(QStringLiteral("Lunárrev"));
  SetDate(2000, 6, 2);
  ASSERT_EQ(dialog.ListBox1->Count(), 10);
  EXPECT_TRUE(dialog.ListBox1->Item(0).startsWith(QStringLiteral("2000.05.")));
}

TEST_F(ReturnDialogTest, PlaceAndDateWriteOnlyTheDialogsOwnValues) {
  state.chart.chartTime = {2003, 7, 20, 14, 10, 5};
  state.chart.chartPlaceName = "Szeged";
  RecomputeChart(state.chart, state.shown);
  state.previousPlaceName = "Pécs";
  const ChartState before = state.chart;
  const DateNumbers queryBefore = state.queryDate;

  dialog.ComboBoxHelyseg1->SetText(QStringLiteral("Budapest"));
  dialog.ComboBoxHelyseg1Change(nullptr);
  EXPECT_EQ(dialog.SpinEditHosszFok1->Value(), 19);
  EXPECT_EQ(dialog.SpinEditHosszPerc1->Value(), 4);
  EXPECT_EQ(dialog.SpinEditSzelFok1->Value(), 47);
  EXPECT_EQ(dialog.SpinEditSzelPerc1->Value(), 30);
  EXPECT_EQ(dialog.place.zone, 1);
  EXPECT_EQ(dialog.place.latitudeLetter, 'N');
  // A name differing only in letter case is no atlas name: Budapest again.
  dialog.ComboBoxHelyseg1->SetText(QStringLiteral("szeged"));
  dialog.ComboBoxHelyseg1Change(nullptr);
  EXPECT_EQ(dialog.place.longitude, 68640);
  dialog.ComboBoxHelyseg1->SetText(QStringLiteral("Szeged"));
  dialog.ComboBoxHelyseg1Change(nullptr);
  EXPECT_EQ(dialog.place.longitude, before.chartLongitude);
  EXPECT_EQ(dialog.SpinEditHosszFok1->Value(), before.chartLongitude / 3600);
  SetDate(2001, 5, 5);

  EXPECT_EQ(state.chart.chartDayNumber, before.chartDayNumber);
  EXPECT_EQ(state.chart.chartTimeZone, before.chartTimeZone);
  EXPECT_EQ(state.chart.chartLatitude, before.chartLatitude);
  EXPECT_EQ(state.chart.chartLongitude, before.chartLongitude);
  EXPECT_EQ(state.chart.chartPlaceName, before.chartPlaceName);
  EXPECT_EQ(state.previousPlaceName, "Pécs");
  EXPECT_EQ(state.queryDate.year, queryBefore.year);
}

TEST_F(ReturnDialogTest, RowChoiceAndButtons) {
  SetDate(2000, 6, 1);
  dialog.ListBox1Click(nullptr);
  EXPECT_EQ(dialog.chosenRow, 1);
  dialog.ListBox1->Select(2);
  EXPECT_EQ(dialog.chosenRow, 3);
  // Either button only closes the dialog: nothing reads how it was closed.
  for (platform::Button* button : {dialog.Button_Rendben1, dialog.Button_Megsem1}) {
    dialog.Show();
    button->Click();
    EXPECT_FALSE(dialog.Visible());
  }
  EXPECT_EQ(dialog.chosenRow, 3);
}

}  // namespace
}  // namespace kelmora
