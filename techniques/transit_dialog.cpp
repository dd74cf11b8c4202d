/*
 * Builds the transit dialog and wires its handlers. The place box fills the coordinate spins from
 * the atlas, and a list click stores a 1-based row. OK or Cancel records in the program state
 * whether the dialog was cancelled, then closes it. The date spins and the time-standard group are
 * made but hidden, and three edits sit in the date row under the year, month and day labels. All
 * labels come from one design table through a single loop.
 */
#include "techniques/transit_dialog.h"

#include <QColor>

#include "engine/numeric.h"
#include "engine/place.h"
#include "platform/control_makers.h"
#include "platform/tab_order.h"
#include "techniques/transit_dialog_texts.h"

namespace kelmora {

TForm14* Form14 = nullptr;

namespace {

const QColor kButtonFace(0xF0, 0xF0, 0xF0);
const QString kFace = QStringLiteral("MS Sans Serif");

// One label to make: where to store its pointer, its position, its caption and whether it is bold.
struct LabelDesign {
  platform::Label** label;
  int left;
  int top;
  const QString* caption;
  bool bold;
};

}  // namespace

// Size is given here as the client area, with the position set separately.
TForm14::TForm14(ProgramState& programState) : state(programState) {
  namespace t = transit_texts;
  SetCaption(t::kCaption);
  SetBorder(platform::BorderStyle::Dialog);
  SetStayOnTop(true);
  SetColor(kButtonFace);
  SetFont(platform::Font{kFace, -11, platform::kFontRegular, Qt::black});
  SetClientWidth(370);
  SetClientHeight(249);
  SetLeft(342);
  SetTop(190);

  const LabelDesign labels[] = {
      {&Datum_bekero1, 8, 8, &t::kEventDate, true},
      {&Ev1, 8, 32, &t::kYear, false},
      {&Ho1, 64, 32, &t::kMonth, false},
      {&Nap1, 104, 32, &t::kDay, false},
      {&Helyseg_bekero1, 8, 80, &t::kPlace, false},
      {&Hosszusag1, 8, 136, &t::kLongitude, false},
      {&Fok1, 8, 160, &t::kDegrees, false},
      {&Perc1, 88, 160, &t::kMinutes, false},
      {&Szelesseg1, 8, 189, &t::kLatitude, false},
      {&Fok2, 8, 216, &t::kDegrees, false},
      {&Perc2, 88, 216, &t::kMinutes, false},
      {&Label1, 200, 8, &t::kReturns, true},
  };
  // Every label shares height -13; only the weight comes from the design.
  for (const LabelDesign& design : labels) {
    *design.label =
        platform::MakeLabel(this, design.left, design.top, *design.caption, {-13, design.bold});
  }

  SpinEditEv1 = platform::MakeSpin(this, 136, 0, 57, 1900, 2068, 1900, platform::kBold11);
  SpinEditHo1 = platform::MakeSpin(this, 136, 24, 41, 0, 13, 1, platform::kBold11);
  SpinEditNap1 = platform::MakeSpin(this, 136, 48, 41, 0, 32, 1, platform::kBold11);
  RadioGroupIdovalaszto1 = new platform::RadioGroup(this, this);
  RadioGroupIdovalaszto1->SetBounds(360, 24, 169, 89);
  RadioGroupIdovalaszto1->SetCaption(t::kTimeChoice);
  RadioGroupIdovalaszto1->SetItems(t::kTimeStandards);
  // Although hidden, these controls still appear in the tab order set below.
  for (platform::Control* hidden :
       {static_cast<platform::Control*>(SpinEditEv1), static_cast<platform::Control*>(SpinEditHo1),
        static_cast<platform::Control*>(SpinEditNap1),
        static_cast<platform::Control*>(RadioGroupIdovalaszto1)}) {
    hidden->SetVisible(false);
  }

  ComboBoxHelyseg1 = new platform::ComboBox(this, this);
  ComboBoxHelyseg1->SetBounds(8, 104, 161, 21);
  ComboBoxHelyseg1->SetFontHeight(-11);
  ComboBoxHelyseg1->SetFontStyle(platform::kFontBold);
  ComboBoxHelyseg1->OnChange = [this](QObject* sender) { ComboBoxHelyseg1Change(sender); };

  SpinEditHosszFok1 = platform::MakeSpin(this, 32, 160, 49, -180, 180, 1, platform::kBold11);
  SpinEditHosszPerc1 = platform::MakeSpin(this, 120, 160, 41, 0, 59, 1, platform::kBold11);
  SpinEditSzelFok1 = platform::MakeSpin(this, 32, 216, 49, -180, 180, 1, platform::kBold11);
  SpinEditSzelPerc1 = platform::MakeSpin(this, 120, 216, 41, 0, 59, 1, platform::kBold11);

  ListBox1 = new platform::ListBox(this, this);
  ListBox1->SetBounds(192, 32, 169, 177);
  ListBox1->OnClick = [this](QObject* sender) { ListBox1Click(sender); };

  Button_Rendben1 = platform::MakeButton(this, 192, 216, 81, 25, t::kOk, platform::kBold13);
  Button_Rendben1->SetDefault(true);
  Button_Rendben1->OnClick = [this](QObject* sender) { Button_Rendben1Click(sender); };
  Button_Megsem1 = platform::MakeButton(this, 280, 216, 81, 25, t::kCancel, platform::kBold13);
  Button_Megsem1->OnClick = [this](QObject* sender) { Button_Megsem1Click(sender); };

  Edit1 = new platform::Edit(this, this);
  Edit1->SetBounds(8, 48, 41, 21);
  Edit1->SetText(QStringLiteral("Edit1"));
  Edit2 = new platform::Edit(this, this);
  Edit2->SetBounds(64, 48, 25, 21);
  Edit2->SetText(QStringLiteral("Edit2"));
  Edit3 = new platform::Edit(this, this);
  Edit3->SetBounds(104, 48, 25, 21);
  Edit3->SetText(QStringLiteral("Edit3"));

  // Focus runs through the date controls, place, coordinates, list and buttons, and ends with the
  // three edits.
  platform::SetTabOrder({SpinEditEv1, SpinEditHo1, SpinEditNap1, RadioGroupIdovalaszto1,
                         ComboBoxHelyseg1, SpinEditHosszFok1, SpinEditHosszPerc1, SpinEditSzelFok1,
                         SpinEditSzelPerc1, ListBox1, Button_Rendben1, Button_Megsem1, Edit1, Edit2,
                         Edit3});
}

void TForm14::Button_Rendben1Click(QObject* /*sender*/) {
  // The flag is written before closing, so code that reads it after the dialog closes sees which
  // button was pressed.
  state.transitDialogCancelled = false;
  Close();
}

void TForm14::Button_Megsem1Click(QObject* /*sender*/) {
  state.transitDialogCancelled = true;
  Close();
}

void TForm14::ComboBoxHelyseg1Change(QObject* /*sender*/) {
  // Outputs start at zero. The zone and hemisphere letters are discarded, and nothing is stored on
  // the dialog, unlike the return dialog's place.
  int32_t zone = 0, latitude = 0, longitude = 0;
  char latitudeLetter = 0, longitudeLetter = 0;
  LookUpPlace(ComboBoxHelyseg1->Text().toStdString(), zone, latitude, longitude, latitudeLetter,
              longitudeLetter);
  ShowCoordinates(latitude, longitude);
}

void TForm14::ListBox1Click(QObject* /*sender*/) {
  const int index = ListBox1->ItemIndex();
  // No selection (index -1) counts as row 1.
  chosenRow = index < 0 ? 1 : index + 1;
}

void TForm14::ShowCoordinates(int32_t latitude, int32_t longitude) {
  // Minutes come from what is left after the whole degrees are taken off, so both spins follow
  // Div's rounding; leftover seconds are not shown.
  const int32_t longitudeDegrees = Div(longitude, 3600);
  SpinEditHosszFok1->SetValue(longitudeDegrees);
  SpinEditHosszPerc1->SetValue(Div(longitude - longitudeDegrees * 3600, 60));
  const int32_t latitudeDegrees = Div(latitude, 3600);
  SpinEditSzelFok1->SetValue(latitudeDegrees);
  SpinEditSzelPerc1->SetValue(Div(latitude - latitudeDegrees * 3600, 60));
}

}  // namespace kelmora
