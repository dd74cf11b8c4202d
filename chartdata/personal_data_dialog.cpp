/*
 * Builds the personal-data dialog by hand and turns its fields into the chart and person
 * variables. The constructor sets the frame and calls BuildControls, which creates every control
 * and binds the handlers. While the dialog is open, the radio group and the place list change only
 * the dialog's working members and fields. The OK handler reads every field held to its bounds,
 * converts the entered time into zone time with ToZoneTime and stores the result. It then clears
 * state.personalDataCancelled, which the opening command reads after the modal display.
 */
#include "chartdata/personal_data_dialog.h"

#include <algorithm>

#include "chartdata/personal_data_texts.h"
#include "chartdata/place_list.h"
#include "engine/day_numbers.h"
#include "engine/daylight_saving.h"
#include "engine/degree_minute_fields.h"
#include "engine/place.h"
#include "tables/tables.h"

namespace kelmora {

using platform::Button;
using platform::Label;
using platform::SpinEdit;

TForm2* Form2 = nullptr;

namespace {

constexpr int kClientWidth = 457;
constexpr int kClientHeight = 288;
// This is only the position the dialog is built at; the commands centre it on the main window
// before each showing.
constexpr int kDesignLeft = 244;
constexpr int kDesignTop = 201;

constexpr int kSmallFont = -11;  // "MS Sans Serif" 8 point
constexpr int kLargeFont = -13;  // 10 point

// The fields are in the same order as SetBounds takes them.
struct Bounds {
  int left, top, width, height;
};

}  // namespace

QString TimeStandardName(TimeStandard standard) {
  // kZone, and any value outside the three cases, falls through to the zone-time name.
  switch (standard) {
    case TimeStandard::kLocalMean:
      return texts::kLocalMeanTimeName;
    case TimeStandard::kGreenwich:
      return texts::kGreenwichTimeName;
    case TimeStandard::kZone:
      break;
  }
  return texts::kZoneTimeName;
}

TForm2::TForm2(ProgramState& programState) : state(programState) {
  SetCaption(texts::kPersonalDataCaption);
  SetBorder(platform::BorderStyle::Dialog);
  SetStayOnTop(true);
  platform::Font font;
  font.height = kSmallFont;
  SetFont(font);
  SetClientWidth(kClientWidth);
  SetClientHeight(kClientHeight);
  SetLeft(kDesignLeft);
  SetTop(kDesignTop);
  BuildControls();
}

void TForm2::BuildControls() {
  // Each spin starts at 1 held to its bounds. Example: the year field (1900..2068) starts at 1900,
  // the hour (0..23) at 1, and the zone (−12..12) and summer hour (0..1) at 1.
  auto spin = [this](int min, int max, const Bounds& b) {
    SpinEdit* field = new SpinEdit(this, this);
    field->SetBounds(b.left, b.top, b.width, b.height);
    field->SetMinValue(min);
    field->SetMaxValue(max);
    field->SetIncrement(1);
    field->SetFontHeight(kSmallFont);
    field->SetFontStyle(platform::kFontBold);
    field->SetValue(std::clamp(1, min, max));
    return field;
  };
  // Only the position is set; the label keeps whatever size it gets by default.
  auto label = [this](const QString& caption, int left, int top, bool bold = false) {
    Label* text = new Label(this, this);
    text->SetFontHeight(kLargeFont);
    if (bold) text->SetFontStyle(platform::kFontBold);
    text->SetCaption(caption);
    text->SetLeft(left);
    text->SetTop(top);
    return text;
  };
  // A member-function pointer lets one lambda bind the three buttons to their own handlers.
  auto button = [this](const QString& caption, const Bounds& b, void (TForm2::*handler)(QObject*)) {
    Button* push = new Button(this, this);
    push->SetBounds(b.left, b.top, b.width, b.height);
    push->SetCaption(caption);
    push->SetFontHeight(kLargeFont);
    push->SetFontStyle(platform::kFontBold);
    push->OnClick = [this, handler](QObject* sender) { (this->*handler)(sender); };
    return push;
  };

  // The labels first, so that the fields lie over them where they meet.
  Nev1 = label(texts::kNameLabel, 8, 8, true);
  Jegyzet1 = label(texts::kNoteLabel, 272, 8, true);
  Datum_bekero1 = label(texts::kBirthDataLabel, 8, 40, true);
  Ev1 = label(texts::kYearLabel, 8, 64);
  Ho1 = label(texts::kMonthLabel, 64, 64);
  Nap1 = label(texts::kDayLabel, 104, 64);
  Ora1 = label(texts::kHourLabel, 24, 104);
  Perc3 = label(texts::kMinuteLabel, 64, 104);
  Mp1 = label(texts::kSecondLabel, 104, 104);
  Helyseg_bekero1 = label(texts::kPlaceLabel, 8, 152);
  Hosszusag1 = label(texts::kLongitudeLabel, 184, 152);
  Fok1 = label(texts::kDegreesLabel, 176, 176);
  Perc1 = label(texts::kArcMinutesLabel, 248, 176);
  Idozona1 = label(texts::kZoneLabel, 8, 200);
  Szelesseg1 = label(texts::kLatitudeLabel, 184, 200);
  NyariIdoszam1 = label(texts::kSummerTimeLabel, 8, 224);
  Fok2 = label(texts::kDegreesLabel, 176, 224);
  Perc2 = label(texts::kArcMinutesLabel, 248, 224);

  EditNev1 = new platform::Edit(this, this);
  EditNev1->SetBounds(40, 8, 225, 21);
  EditNev1->SetFontHeight(kSmallFont);
  EditNev1->SetFontStyle(platform::kFontBold);

  SpinEditEv1 = spin(1900, 2068, {8, 80, 57, 22});
  SpinEditHo1 = spin(1, 12, {64, 80, 41, 22});
  // The day field allows 31 in every month. A day past the month's end is carried into the next
  // month by the place handler and by OK.
  SpinEditNap1 = spin(1, 31, {104, 80, 41, 22});
  SpinEditOra1 = spin(0, 23, {24, 120, 41, 22});
  SpinEditPerc1 = spin(0, 59, {64, 120, 41, 22});
  SpinEditMperc1 = spin(0, 59, {104, 120, 41, 22});

  RadioGroupIdovalaszto1 = new platform::RadioGroup(this, this);
  RadioGroupIdovalaszto1->SetBounds(152, 56, 169, 89);
  RadioGroupIdovalaszto1->SetCaption(texts::kTimeStandardGroup);
  // Item indexes and the TimeStandard values are converted into each other with plain casts here
  // and in the commands, so this item order must follow the enum's order.
  RadioGroupIdovalaszto1->SetItems(
      {texts::kZoneTimeItem, texts::kLocalMeanTimeItem, texts::kGreenwichTimeItem});
  RadioGroupIdovalaszto1->OnClick = [this](QObject* sender) {
    RadioGroupIdovalaszto1Click(sender);
  };

  ComboBoxHelyseg1 = new platform::ComboBox(this, this);
  ComboBoxHelyseg1->SetBounds(8, 168, 161, 21);
  ComboBoxHelyseg1->SetFontHeight(kSmallFont);
  ComboBoxHelyseg1->SetFontStyle(platform::kFontBold);
  ComboBoxHelyseg1->OnChange = [this](QObject* sender) { ComboBoxHelyseg1Change(sender); };

  SpinEditIdozona1 = spin(-12, 12, {128, 200, 41, 22});
  SpinEditNyariidosz1 = spin(0, 1, {128, 224, 41, 22});
  SpinEditHosszFok1 = spin(-180, 180, {200, 176, 49, 22});
  SpinEditHosszPerc1 = spin(0, 59, {280, 176, 41, 22});
  // The latitude degrees take the same −180..180 range as the longitude.
  SpinEditSzelFok1 = spin(-180, 180, {200, 224, 49, 22});
  SpinEditSzelPerc1 = spin(0, 59, {280, 224, 41, 22});

  Memo_Jegyzet1 = new platform::Memo(this, this);
  Memo_Jegyzet1->SetBounds(328, 8, 121, 265);
  Memo_Jegyzet1->SetFontHeight(kLargeFont);

  Button_Rendben1 = button(texts::kOkButton, {8, 256, 89, 25}, &TForm2::Button_Rendben1Click);
  Button_Rendben1->SetDefault(true);
  Button_Megsem1 = button(texts::kCancelButton, {104, 256, 89, 25}, &TForm2::Button_Megsem1Click);
  Button_Eletesemenyek1 =
      button(texts::kLifeEventsButton, {200, 256, 121, 25}, &TForm2::Button_Eletesemenyek1Click);
}

void TForm2::SetPlaceList(const QString& place) {
  // Refilled at every opening: the list holds each atlas name once, in
  // table order, whatever was typed before.
  ComboBoxHelyseg1->SetItems(AtlasPlaceNames());
  ComboBoxHelyseg1->SetText(place);
}

void TForm2::ShowZoneAndCoordinates(int32_t zone, int32_t longitude, int32_t latitude) {
  SpinEditIdozona1->SetValue(zone);
  // Each coordinate is split into the degree and minute fields; the zone goes in as it stands.
  const DegreeMinuteFields lon = SplitArcSeconds(longitude);
  SpinEditHosszFok1->SetValue(lon.degrees);
  SpinEditHosszPerc1->SetValue(lon.minutes);
  const DegreeMinuteFields lat = SplitArcSeconds(latitude);
  SpinEditSzelFok1->SetValue(lat.degrees);
  SpinEditSzelPerc1->SetValue(lat.minutes);
}

void TForm2::RadioGroupIdovalaszto1Click(QObject* /*sender*/) {
  // Only the working standard changes here. The summer-time field is recomputed only when the
  // place changes, and OK reads whatever that field then holds.
  timeStandard = TimeStandardOfIndex(RadioGroupIdovalaszto1->ItemIndex());
}

void TForm2::ComboBoxHelyseg1Change(QObject* /*sender*/) {
  // The place's atlas values go into the fields alone; the chart keeps its
  // place until "Rendben" stores the fields.
  int32_t zone = 0;
  int32_t latitude = 0;
  int32_t longitude = 0;
  // Latitude comes before longitude here too, and the letters found become the ones OK will store.
  LookUpPlace(ComboBoxHelyseg1->Text().toStdString(), zone, latitude, longitude, latitudeLetter,
              longitudeLetter);
  ShowZoneAndCoordinates(zone, longitude, latitude);

  // The typed date as a real calendar date: 31 April shows as 1 May.
  int32_t year = SpinEditEv1->HeldValue();
  int32_t month = SpinEditHo1->HeldValue();
  int32_t day = SpinEditNap1->HeldValue();
  const int32_t dayNumber = DayNumberOfDate(year, month, day);
  // The real date is written back into the copies: 31 April becomes 1 May.
  DateOfDayNumber(dayNumber, year, month, day);
  SpinEditEv1->SetValue(year);
  SpinEditHo1->SetValue(month);
  SpinEditNap1->SetValue(day);

  // Summer time belongs to zone time only.
  int32_t summerTime = 0;
  if (timeStandard == TimeStandard::kZone) {
    summerTime = IsDaylightSavingTime(dayNumber, SpinEditOra1->HeldValue(),
                                      SpinEditPerc1->HeldValue(), SpinEditMperc1->HeldValue());
  }
  SpinEditNyariidosz1->SetValue(summerTime);
}

void TForm2::Button_Rendben1Click(QObject* /*sender*/) {
  ChartState& chart = state.chart;
  // Every field is read held to its bounds, whatever was typed and confirmed
  // with Enter, so the conversions and the engine see values in range.
  state.chartNote = Memo_Jegyzet1->Text();
  state.chartName = EditNev1->Text();
  state.enteredDate = {SpinEditEv1->HeldValue(), SpinEditHo1->HeldValue(),
                       SpinEditNap1->HeldValue()};
  int32_t year = state.enteredDate.year;
  int32_t month = state.enteredDate.month;
  int32_t day = state.enteredDate.day;
  // A day past the month's end runs on into the next month; enteredDate
  // keeps it as typed.
  const int32_t typedDay = DayNumberOfDate(year, month, day);
  chart.chartPlaceName = ComboBoxHelyseg1->Text().toStdString();
  chart.chartDaylightSaving = SpinEditNyariidosz1->HeldValue();
  chart.chartTimeZone = SpinEditIdozona1->HeldValue();
  chart.chartLongitude =
      JoinDegreeMinuteFields(SpinEditHosszFok1->HeldValue(), SpinEditHosszPerc1->HeldValue());
  chart.chartLatitude =
      JoinDegreeMinuteFields(SpinEditSzelFok1->HeldValue(), SpinEditSzelPerc1->HeldValue());
  chart.chartLatitudeLetter = latitudeLetter;
  chart.chartLongitudeLetter = longitudeLetter;
  state.enteredTime = {SpinEditOra1->HeldValue(), SpinEditPerc1->HeldValue(),
                       SpinEditMperc1->HeldValue()};

  // Place, zone and coordinates are stored in the chart first, because the conversion reads the
  // longitude and zone from the chart variables just written.
  const ZoneMoment moment =
      ToZoneTime(timeStandard, typedDay, state.enteredTime.hour, state.enteredTime.minute,
                 state.enteredTime.second, chart.chartLongitude, chart.chartTimeZone);
  // The ephemeris has no day before its first: a conversion of its first
  // day back into the day before stays on the first day, so the chart's
  // date and day number name the same day.
  chart.chartDayNumber = std::max(moment.dayNumber, kFirstEphemerisDay);
  // The clock time comes from the conversion, even when the day was held to the first ephemeris
  // day.
  chart.chartTime.hour = moment.hour;
  chart.chartTime.minute = moment.minute;
  chart.chartTime.second = moment.second;
  // chartTime's date is derived from chartDayNumber, so the two always name the same day.
  DateOfDayNumber(chart.chartDayNumber, chart.chartTime.year, chart.chartTime.month,
                  chart.chartTime.day);

  // The standard of the entered time is the one this opening applied.
  state.timeStandardIndex = static_cast<int32_t>(timeStandard);
  state.timeStandardLabel = TimeStandardName(timeStandard);
  // The flag is cleared only after everything is stored, so the command applies nothing unless the
  // store is complete.
  state.personalDataCancelled = false;
  Close();
}

void TForm2::Button_Megsem1Click(QObject* /*sender*/) {
  // Marks a cancel, so the command applies nothing, and no chart or person variable has been
  // written.
  state.personalDataCancelled = true;
  Close();
}

void TForm2::Button_Eletesemenyek1Click(QObject* /*sender*/) {
  // While OpenLifeEvents is empty, the button does nothing.
  if (OpenLifeEvents) OpenLifeEvents(*this);
}

}  // namespace kelmora
