/*
 * Builds the return dialog's controls and connects its handlers. Moving a date spin wraps the date
 * spins, reads and normalises the date into queryDate, and rebuilds the list. Choosing a place
 * looks it up into place and shows its whole degrees and minutes in the four coordinate spins.
 * Clicking the list stores a 1-based row. The body listed follows the caption, and the target
 * longitude is read from the shared technique state at each refresh.
 */
#include "techniques/return_dialog.h"

#include "chartwindow/program_state.h"
#include "engine/chart_state.h"
#include "engine/place.h"
#include "platform/button.h"
#include "platform/combo_box.h"
#include "platform/control_makers.h"
#include "platform/label.h"
#include "platform/list_box.h"
#include "platform/radio_group.h"
#include "platform/spin_edit.h"
#include "techniques/return_dialog_texts.h"
#include "techniques/technique_state.h"

namespace kelmora {

TForm4* Form4 = nullptr;

namespace {

// Labels and buttons in 10 points; the spins keep the form's 8.
const platform::OwnFont kTenPoints{-platform::PointsToPixels(10)};

// Every radio group here has the same 169 by 89 size and exactly three items. The items come from
// a three-element array taken by reference, so an array of another length does not compile.
platform::RadioGroup* MakeRadioGroup(TForm4* form, int left, int top, const QString& caption,
                                     const QString (&items)[3]) {
  auto* group = new platform::RadioGroup(form, form);
  group->SetBounds(left, top, 169, 89);
  group->SetCaption(caption);
  group->SetItems({items[0], items[1], items[2]});
  return group;
}

}  // namespace

TForm4::TForm4(ProgramState& programState, TechniqueState& techniqueState)
    : state(programState), techniques(techniqueState) {
  SetCaption(texts::kSolarReturnCaption);
  SetStayOnTop(true);
  // The font is built at a pixel height and then set to 8 points; the spins keep this size while
  // the labels use kTenPoints.
  platform::Font font{QStringLiteral("MS Sans Serif"), -11, platform::kFontRegular, Qt::black};
  font.SetSize(8);
  SetFont(font);
  SetBounds(340, 190, 378, 377);

  Datum_bekero1 = platform::MakeLabel(this, 8, 8, texts::kReturnEventDate, platform::kBold13);
  Ev1 = platform::MakeLabel(this, 8, 32, texts::kReturnYear, kTenPoints);
  Ho1 = platform::MakeLabel(this, 64, 32, texts::kReturnMonth, kTenPoints);
  Nap1 = platform::MakeLabel(this, 104, 32, texts::kReturnDay, kTenPoints);
  // Created in tab order.
  SpinEditEv1 = platform::MakeSpin(this, 8, 48, 57, 1900, 2068, 1900);
  // Month runs 0..13 and day 0..32, one past each end of the calendar values; DateChanged tells
  // WrapDateSpins which spin moved before the date is read.
  SpinEditHo1 = platform::MakeSpin(this, 64, 48, 41, 0, 13, 1);
  SpinEditNap1 = platform::MakeSpin(this, 104, 48, 41, 0, 32, 1);
  // The two groups carry no behaviour: no handler reads them.
  RadioGroupVisszateres1 =
      MakeRadioGroup(this, 192, 8, texts::kReturnKind, texts::kReturnKindItems);
  RadioGroupIdovalaszto1 =
      MakeRadioGroup(this, 8, 80, texts::kTimeChooser, texts::kTimeChooserItems);
  Label1 = platform::MakeLabel(this, 200, 104, texts::kReturns, platform::kBold13);
  ComboBoxHelyseg1 = new platform::ComboBox(this, this);
  ComboBoxHelyseg1->SetBounds(8, 200, 161, 21);
  ComboBoxHelyseg1->SetFontStyle(platform::kFontBold);
  Helyseg_bekero1 = platform::MakeLabel(this, 8, 176, texts::kReturnPlace, kTenPoints);
  Hosszusag1 = platform::MakeLabel(this, 8, 232, texts::kReturnLongitude, kTenPoints);
  Fok1 = platform::MakeLabel(this, 8, 256, texts::kDegrees, kTenPoints);
  Perc1 = platform::MakeLabel(this, 88, 256, texts::kMinutes, kTenPoints);
  SpinEditHosszFok1 = platform::MakeSpin(this, 32, 256, 49, -180, 180, 1);
  SpinEditHosszPerc1 = platform::MakeSpin(this, 120, 256, 41, 0, 59, 1);
  Szelesseg1 = platform::MakeLabel(this, 8, 285, texts::kReturnLatitude, kTenPoints);
  Fok2 = platform::MakeLabel(this, 8, 312, texts::kDegrees, kTenPoints);
  Perc2 = platform::MakeLabel(this, 88, 312, texts::kMinutes, kTenPoints);
  SpinEditSzelFok1 = platform::MakeSpin(this, 32, 312, 49, -180, 180, 1);
  SpinEditSzelPerc1 = platform::MakeSpin(this, 120, 312, 41, 0, 59, 1);
  ListBox1 = new platform::ListBox(this, this);
  ListBox1->SetBounds(192, 128, 169, 137);
  Button_Rendben1 =
      platform::MakeButton(this, 232, 280, 97, 25, texts::kReturnOk, platform::kBold13);
  Button_Rendben1->SetDefault(true);
  Button_Megsem1 =
      platform::MakeButton(this, 232, 312, 97, 25, texts::kReturnCancel, platform::kBold13);

  // Handlers are bound only after every control exists, so a change event raised while the
  // controls were built cannot reach DateChanged or the place handler while a list or spin pointer
  // is still unset.
  Button_Rendben1->OnClick = [this](QObject* sender) { Button_Rendben1Click(sender); };
  Button_Megsem1->OnClick = [this](QObject* sender) { Button_Megsem1Click(sender); };
  ComboBoxHelyseg1->OnChange = [this](QObject* sender) { ComboBoxHelyseg1Change(sender); };
  SpinEditEv1->OnChange = [this](QObject* sender) { SpinEditEv1Change(sender); };
  SpinEditHo1->OnChange = [this](QObject* sender) { SpinEditHo1Change(sender); };
  SpinEditNap1->OnChange = [this](QObject* sender) { SpinEditNap1Change(sender); };
  ListBox1->OnClick = [this](QObject* sender) { ListBox1Click(sender); };
}

// OK and Cancel both only close; the dialog's values are already in its fields, written as each
// handler ran.
void TForm4::Button_Rendben1Click(QObject* /*sender*/) { Close(); }

void TForm4::Button_Megsem1Click(QObject* /*sender*/) { Close(); }

void TForm4::ComboBoxHelyseg1Change(QObject* /*sender*/) {
  place.name = ComboBoxHelyseg1->Text().toStdString();
  // Fills the zone, coordinates and hemisphere letters of place from the atlas, by the combo's
  // text.
  LookUpPlace(place.name, place.zone, place.latitude, place.longitude, place.latitudeLetter,
              place.longitudeLetter);
  // Whole degrees and minutes, cut toward zero; the seconds are dropped.
  SpinEditHosszFok1->SetValue(place.longitude / 3600);
  // C++ division truncates toward zero, so the signs stay matched: 68700 arc-seconds give 19° and
  // 5', and -68700 give -19° and -5'.
  SpinEditHosszPerc1->SetValue(place.longitude % 3600 / 60);
  SpinEditSzelFok1->SetValue(place.latitude / 3600);
  SpinEditSzelPerc1->SetValue(place.latitude % 3600 / 60);
}

void TForm4::SpinEditEv1Change(QObject* /*sender*/) { DateChanged(DateWrap::kNone); }
void TForm4::SpinEditHo1Change(QObject* /*sender*/) { DateChanged(DateWrap::kMonth); }
void TForm4::SpinEditNap1Change(QObject* /*sender*/) { DateChanged(DateWrap::kDay); }

// Wrapping first puts the spins back in range before they are read. Normalising before the refresh
// gives FindReturnRows its start date, which it may clamp further in place.
void TForm4::DateChanged(DateWrap wrap) {
  WrapDateSpins(Dates(), wrap);
  queryDate = ReadDateSpins(Dates());
  NormaliseDate(queryDate);
  RefreshReturnList();
}

void TForm4::ListBox1Click(QObject* /*sender*/) {
  const int index = ListBox1->ItemIndex();
  // No selection (index -1) counts as the first row; index 2 gives row 3.
  chosenRow = index < 0 ? 1 : index + 1;
}

void TForm4::RefreshReturnList() {
  ListBox1->Clear();
  // The constructor sets the solar caption, so the Sun is listed unless the caption has been
  // changed to the lunar one.
  const int body = Caption() == texts::kLunarReturnCaption ? kMoon : kSun;
  // Each refresh replaces rows and the list's items together, so list index i shows rows[i].
  rows = FindReturnRows(body, techniques.searchTargetArcsec, queryDate);
  for (const ReturnRow& row : rows) ListBox1->AddItem(ReturnRowText(row));
}

}  // namespace kelmora
