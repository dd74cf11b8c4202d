// The personal-data dialog's own handlers: the form, "Rendben" with the
// time-standard conversions, the place change, "Mégsem" and "Életesemények".

#include "chartdata/personal_data_dialog.h"

#include <QLineEdit>

#include "engine/place.h"
#include "tables/tables.h"
#include "tests/chartdata/personal_data_test_support.h"

namespace kelmora::test {
namespace {

using DialogTest = PersonalDataTest;

// These bounds and positions are the limits that "Rendben" and the presets hold values to in the
// other tests. The place list stays empty until a command fills it.
TEST_F(DialogTest, TheFormHasItsControlsBoundsAndDefaultButton) {
  TForm2& d = *dialog;
  EXPECT_EQ(QStringLiteral("Személyi adatok"), d.Caption());
  EXPECT_EQ(457, d.ClientWidth());
  EXPECT_EQ(288, d.ClientHeight());
  EXPECT_EQ(platform::BorderStyle::Dialog, d.Border());
  EXPECT_TRUE(d.StayOnTop());
  EXPECT_EQ(d.Button_Rendben1, d.DefaultButton());
  EXPECT_EQ(-1, d.RadioGroupIdovalaszto1->ItemIndex());
  ASSERT_EQ(3, d.RadioGroupIdovalaszto1->Count());
  EXPECT_EQ(QStringLiteral("Greenwich-i középidő (GMT)"), d.RadioGroupIdovalaszto1->Item(2));
  EXPECT_EQ(0, d.ComboBoxHelyseg1->Count());

  // The row's left and top also serve to label any failing bound, since the spin has no name to
  // print.
  struct Bounds {
    platform::SpinEdit* spin;
    int min, max, left, top;
  };
  const Bounds spins[] = {
      {d.SpinEditEv1, 1900, 2068, 8, 80},         {d.SpinEditHo1, 1, 12, 64, 80},
      {d.SpinEditNap1, 1, 31, 104, 80},           {d.SpinEditOra1, 0, 23, 24, 120},
      {d.SpinEditPerc1, 0, 59, 64, 120},          {d.SpinEditMperc1, 0, 59, 104, 120},
      {d.SpinEditIdozona1, -12, 12, 128, 200},    {d.SpinEditNyariidosz1, 0, 1, 128, 224},
      {d.SpinEditHosszFok1, -180, 180, 200, 176}, {d.SpinEditHosszPerc1, 0, 59, 280, 176},
      {d.SpinEditSzelFok1, -180, 180, 200, 224},  {d.SpinEditSzelPerc1, 0, 59, 280, 224},
  };
  for (const Bounds& b : spins) {
    EXPECT_EQ(b.min, b.spin->MinValue()) << b.left << "," << b.top;
    EXPECT_EQ(b.max, b.spin->MaxValue()) << b.left << "," << b.top;
    EXPECT_EQ(b.left, b.spin->Left());
    EXPECT_EQ(b.top, b.spin->Top());
    EXPECT_EQ(platform::kFontBold, b.spin->GetFont().style);
  }
  EXPECT_EQ(QStringLiteral("Mégsem"), d.Button_Megsem1->Caption());
  EXPECT_EQ(QStringLiteral("Hosszúság (+/K, -/Ny):"), d.Hosszusag1->Caption());
}

// Each typed entry and the zone time "Rendben" stores.
TEST_F(DialogTest, RendbenConvertsTheTypedTimeIntoZoneTime) {
  using enum TimeStandard;
  struct Case {
    TypedEntry typed;
    ClockTime chartTime;
  };
  // Zone cases go through the day number. 1901 is not a leap year, so 29, 30 and 31 February
  // become 1, 2 and 3 March. 1904 is a leap year, so 31 February becomes 2 March. A summer hour of
  // 1 leaves the result unchanged in each of the three standards. In GMT the zone is added:
  // 02:15:30 in zone -5 gives 21:15:30 on 29 February 1980.
  const Case cases[] = {
      // Zone time: the time as typed, the date through the day number.
      {{kZone, 2000, 4, 31, 10, 0, 0}, {2000, 5, 1, 10, 0, 0}},
      {{kZone, 1901, 2, 29, 10, 0, 0}, {1901, 3, 1, 10, 0, 0}},
      {{kZone, 1901, 2, 30, 10, 0, 0}, {1901, 3, 2, 10, 0, 0}},
      {{kZone, 1901, 2, 31, 10, 0, 0}, {1901, 3, 3, 10, 0, 0}},
      {{kZone, 1904, 2, 31, 10, 0, 0}, {1904, 3, 2, 10, 0, 0}},
      {{kZone, 1990, 7, 1, 0, 30, 0, 19, 4, -7, 1}, {1990, 7, 1, 0, 30, 0}},
      // Local mean time at 19°04' E, zone 1: 16 min 16 s earlier.
      {{kLocalMean, 2000, 6, 15, 12, 0, 0, 19, 4, 1}, {2000, 6, 15, 11, 43, 44}},
      {{kLocalMean, 2000, 6, 15, 12, 0, 0, 19, 4, 1, 1}, {2000, 6, 15, 11, 43, 44}},
      {{kLocalMean, 2000, 6, 15, 0, 10, 0, 19, 4, 1}, {2000, 6, 14, 23, 53, 44}},
      {{kLocalMean, 2000, 12, 31, 23, 50, 0, -5, 0, 0}, {2001, 1, 1, 0, 10, 0}},
      {{kLocalMean, 2000, 6, 15, 12, 0, 0, 40, 0, 1}, {2000, 6, 15, 10, 20, 0}},
      {{kLocalMean, 2000, 6, 15, 12, 0, 0, -18, 30, 0}, {2000, 6, 15, 13, 10, 0}},
      {{kLocalMean, 2000, 6, 15, 12, 0, 0, 0, 30, 0}, {2000, 6, 15, 11, 58, 0}},
      // Beyond 180° E in zone -12 within the first seconds of the day: two
      // days back, the clock time in range.
      {{kLocalMean, 2000, 6, 15, 0, 0, 10, 180, 59, -12}, {2000, 6, 13, 23, 56, 14}},
      // Greenwich time.
      {{kGreenwich, 1980, 12, 31, 23, 30, 0, 19, 4, 1}, {1981, 1, 1, 0, 30, 0}},
      {{kGreenwich, 1980, 3, 1, 2, 15, 30, 19, 4, -5}, {1980, 2, 29, 21, 15, 30}},
      {{kGreenwich, 2000, 6, 15, 23, 0, 0, 19, 4, 12}, {2000, 6, 16, 11, 0, 0}},
      {{kGreenwich, 2000, 6, 15, 0, 0, 0, 19, 4, -12}, {2000, 6, 14, 12, 0, 0}},
      {{kGreenwich, 2000, 6, 15, 7, 41, 17, 19, 4, 3, 1}, {2000, 6, 15, 10, 41, 17}},
  };
  for (const Case& c : cases) {
    Type(*dialog, c.typed);
    // Calling the handler directly runs the conversion without a modal showing.
    dialog->Button_Rendben1Click(dialog->Button_Rendben1);
    const ChartState& chart = state.chart;
    SCOPED_TRACE(testing::Message() << c.typed.year << "-" << c.typed.month << "-" << c.typed.day
                                    << " " << c.typed.hour << ":" << c.typed.minute << " std "
                                    << static_cast<int>(c.typed.standard));
    EXPECT_EQ(c.chartTime, chart.chartTime);
    EXPECT_EQ(DayOf(c.chartTime.year, c.chartTime.month, c.chartTime.day), chart.chartDayNumber);
    EXPECT_EQ(c.typed.year, state.enteredDate.year);
    EXPECT_EQ(c.typed.day, state.enteredDate.day);  // a day past the month's end as typed
    EXPECT_EQ(c.typed.hour, state.enteredTime.hour);
    EXPECT_EQ(c.typed.summerTime, chart.chartDaylightSaving);
    EXPECT_EQ(c.typed.zone, chart.chartTimeZone);
    // Minutes are added to the signed degrees. So typed -18° 30' gives -63000″ (-17.5°), which is
    // 70 min of time in the LMT case: 12:00 becomes 13:10.
    EXPECT_EQ(c.typed.longitudeDegrees * 3600 + c.typed.longitudeMinutes * 60,
              chart.chartLongitude);
    EXPECT_EQ(static_cast<int>(c.typed.standard), state.timeStandardIndex);
    EXPECT_FALSE(state.personalDataCancelled);
  }
}

// Name, note and place are stored verbatim, and "Sehol" is not replaced. Zone 14 is held to 12.
// The latitude is -34·3600 + 17·60. The GMT choice is committed as index 2 with its label.
TEST_F(DialogTest, RendbenStoresTextsAsTheyStandAndCommitsTheStandard) {
  TForm2& d = *dialog;
  Type(d, {TimeStandard::kGreenwich, 2000, 6, 15, 12, 0, 0, -18, 30, 14, 0, -34, 17});
  d.EditNev1->SetText(QStringLiteral("Próba Éva"));
  d.Memo_Jegyzet1->SetText(QStringLiteral("első sor\nmásodik sor"));
  d.ComboBoxHelyseg1->SetText(QStringLiteral("Sehol"));  // no atlas name: not looked up
  d.Button_Rendben1Click(d.Button_Rendben1);

  EXPECT_EQ(QStringLiteral("Próba Éva"), state.chartName);
  EXPECT_EQ(QStringLiteral("első sor\nmásodik sor"), state.chartNote);
  EXPECT_EQ("Sehol", state.chart.chartPlaceName);
  EXPECT_EQ(12, state.chart.chartTimeZone);  // the zone field's bound
  EXPECT_EQ(-63000, state.chart.chartLongitude);
  EXPECT_EQ(-34 * 3600 + 17 * 60, state.chart.chartLatitude);
  EXPECT_EQ(QStringLiteral("GMT"), state.timeStandardLabel);
  EXPECT_EQ(2, state.timeStandardIndex);
}

// Writing straight into the line edits gets past the spins' own limits, so "Rendben" must hold
// each value itself. 2100 becomes 2068, 40 becomes 31, 24 becomes 23, and 60 and 99 become 59.
// Zone 99 becomes 12 and summer 2 becomes 1. 999999999 becomes 180 degrees, and -5 minutes becomes
// 0. Latitude degrees go to -180, and 75 minutes to 59.
TEST_F(DialogTest, RendbenReadsEveryFieldHeldToItsBounds) {
  TForm2& d = *dialog;
  Type(d, {TimeStandard::kLocalMean, 2000, 1, 31, 0, 0, 0});
  // Typed beyond the bounds and confirmed with Enter: the texts stand.
  struct Typed {
    platform::SpinEdit* spin;
    const char* text;
  };
  const Typed typed[] = {
      {d.SpinEditEv1, "2100"},      {d.SpinEditNap1, "40"},
      {d.SpinEditOra1, "24"},       {d.SpinEditPerc1, "60"},
      {d.SpinEditMperc1, "99"},     {d.SpinEditIdozona1, "99"},
      {d.SpinEditNyariidosz1, "2"}, {d.SpinEditHosszFok1, "999999999"},
      {d.SpinEditHosszPerc1, "-5"}, {d.SpinEditSzelFok1, "-2147483648"},
      {d.SpinEditSzelPerc1, "75"},
  };
  for (const Typed& t : typed) t.spin->LineEdit()->setText(QString::fromLatin1(t.text));
  d.Button_Rendben1Click(d.Button_Rendben1);

  const ChartState& chart = state.chart;
  EXPECT_EQ(2068, state.enteredDate.year);
  EXPECT_EQ(31, state.enteredDate.day);
  EXPECT_EQ(23, state.enteredTime.hour);
  EXPECT_EQ(59, state.enteredTime.minute);
  EXPECT_EQ(59, state.enteredTime.second);
  EXPECT_EQ(12, chart.chartTimeZone);
  EXPECT_EQ(1, chart.chartDaylightSaving);
  EXPECT_EQ(180 * 3600, chart.chartLongitude);
  EXPECT_EQ(-180 * 3600 + 59 * 60, chart.chartLatitude);
  // 23:59:59 LMT at 180° E in zone 12: the same clock time.
  EXPECT_EQ((ClockTime{2068, 1, 31, 23, 59, 59}), chart.chartTime);
  // At 180° E the local time is 12h ahead of UT, and zone 12 adds the same 12h back, so the clock
  // time is unchanged.
  EXPECT_EQ(DayOf(2068, 1, 31), chart.chartDayNumber);
}

// 03:00 GMT in zone -5 would fall on the day before 1900-01-01. The result keeps 22:00, but the
// date and day number stay on the first ephemeris day. The LMT case 00:10 gives 23:53:44 on the
// same day.
TEST_F(DialogTest, AConversionBeforeTheFirstEphemerisDayStaysOnThatDay) {
  const TypedEntry entries[] = {
      {TimeStandard::kGreenwich, 1900, 1, 1, 3, 0, 0, 19, 4, -5},
      {TimeStandard::kLocalMean, 1900, 1, 1, 0, 10, 0, 19, 4, 1},
  };
  const ClockTime expected[] = {{1900, 1, 1, 22, 0, 0}, {1900, 1, 1, 23, 53, 44}};
  for (int i = 0; i < 2; ++i) {
    Type(*dialog, entries[i]);
    dialog->Button_Rendben1Click(dialog->Button_Rendben1);
    EXPECT_EQ(expected[i], state.chart.chartTime);
    EXPECT_EQ(kFirstEphemerisDay, state.chart.chartDayNumber);
  }
}

// Aba's 169323″ is 47°2'3″, and 66689″ is 18°31'29″. The fields show only degrees and minutes, and
// the typed 31 April becomes 1 May with summer hour 1. The chart itself changes only at "Rendben".
TEST_F(DialogTest, ThePlaceChangeFillsTheFieldsAndLeavesTheChartAlone) {
  TForm2& d = *dialog;
  const ChartState before = state.chart;
  const DateNumbers enteredBefore = state.enteredDate;
  Type(d, {TimeStandard::kZone, 2000, 4, 31, 12, 0, 0, 0, 0, -5});
  d.ComboBoxHelyseg1->SetItems(QStringList{QStringLiteral("Aba"), QStringLiteral("Budapest")});
  d.ComboBoxHelyseg1->Pick(0);  // "Aba": 169323″ N, 66689″ E

  EXPECT_EQ(1, d.SpinEditIdozona1->Value());
  EXPECT_EQ(47, d.SpinEditSzelFok1->Value());
  EXPECT_EQ(2, d.SpinEditSzelPerc1->Value());
  EXPECT_EQ(18, d.SpinEditHosszFok1->Value());
  EXPECT_EQ(31, d.SpinEditHosszPerc1->Value());
  // 31 April shows as 1 May.
  EXPECT_EQ(5, d.SpinEditHo1->Value());
  EXPECT_EQ(1, d.SpinEditNap1->Value());
  EXPECT_EQ(1, d.SpinEditNyariidosz1->Value());  // summer time on 1 May 2000 at noon

  // Nothing of the chart or the person changed.
  EXPECT_EQ(before.chartPlaceName, state.chart.chartPlaceName);
  EXPECT_EQ(before.chartLongitude, state.chart.chartLongitude);
  EXPECT_EQ(before.chartLatitude, state.chart.chartLatitude);
  EXPECT_EQ(before.chartTimeZone, state.chart.chartTimeZone);
  EXPECT_EQ(before.chartDayNumber, state.chart.chartDayNumber);
  EXPECT_EQ(before.chartDaylightSaving, state.chart.chartDaylightSaving);
  EXPECT_EQ(enteredBefore.day, state.enteredDate.day);

  // "Rendben" stores what the fields show: the arc-seconds dropped.
  d.Button_Rendben1Click(d.Button_Rendben1);
  // Stored from the fields: 47·3600 + 2·60 = 169320 and 18·3600 + 31·60 = 66660.
  EXPECT_EQ("Aba", state.chart.chartPlaceName);
  EXPECT_EQ(169320, state.chart.chartLatitude);
  EXPECT_EQ(66660, state.chart.chartLongitude);
  EXPECT_EQ((ClockTime{2000, 5, 1, 12, 0, 0}), state.chart.chartTime);
}

TEST_F(DialogTest, ThePlaceChangeLooksTheTextUpExactlyAndTestsSummerTimeInZoneTimeOnly) {
  int32_t zone = 0, latitude = 0, longitude = 0;
  char latitudeLetter = 0, longitudeLetter = 0;
  LookUpPlace("Szeged", zone, latitude, longitude, latitudeLetter, longitudeLetter);
  // 171000″ is 47°30'. The guard checks that Szeged's atlas latitude differs from that value.
  ASSERT_NE(171000, latitude);
  struct Case {
    const char* text;
    TimeStandard standard;
    int year;
    int latitudeDegrees;  // of the place the fields show
    int summerTime;
  };
  // The lookup matches the exact text. "szeged" in lower case, the empty text and "Sehol" show
  // Budapest's 47. The summer hour is tested only under zone time: 1990 July gives 1 in zone time,
  // but 0 under LMT and GMT.
  const Case cases[] = {
      {"Szeged", TimeStandard::kZone, 1990, latitude / 3600, 1},
      {"szeged", TimeStandard::kZone, 1990, 47, 1},  // no atlas name: Budapest
      {"", TimeStandard::kZone, 1970, 47, 0},
      {"Sehol", TimeStandard::kLocalMean, 1990, 47, 0},
      {"Budapest", TimeStandard::kGreenwich, 1990, 47, 0},
  };
  for (const Case& c : cases) {
    TForm2& d = *dialog;
    Type(d, {c.standard, c.year, 7, 1, 12, 0, 0, 0, 0, 5, 1, 0, 0});
    d.ComboBoxHelyseg1->SetText(QString::fromUtf8(c.text));
    d.ComboBoxHelyseg1Change(d.ComboBoxHelyseg1);
    EXPECT_EQ(c.latitudeDegrees, d.SpinEditSzelFok1->Value()) << c.text;
    EXPECT_EQ(1, d.SpinEditIdozona1->Value()) << c.text;
    EXPECT_EQ(c.summerTime, d.SpinEditNyariidosz1->Value()) << c.text;
  }
}

// "Mégsem" sets the cancel flag. "Életesemények" does nothing while OpenLifeEvents is empty. Once
// a hook is bound, each click runs it once with the dialog itself.
TEST_F(DialogTest, MegsemSetsTheFlagAndLifeEventsRunsItsHook) {
  state.personalDataCancelled = false;
  dialog->Button_Megsem1Click(dialog->Button_Megsem1);
  EXPECT_TRUE(state.personalDataCancelled);

  dialog->Button_Eletesemenyek1->Click();  // nothing bound: nothing happens
  int opened = 0;
  dialog->OpenLifeEvents = [&](TForm2& d) {
    EXPECT_EQ(dialog.get(), &d);
    ++opened;
  };
  dialog->Button_Eletesemenyek1->Click();
  EXPECT_EQ(1, opened);
}

}  // namespace
}  // namespace kelmora::test
