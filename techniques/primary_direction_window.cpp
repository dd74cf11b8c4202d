#include "techniques/primary_direction_window.h"

#include "techniques/primary_direction_list.h"
#include "techniques/primary_direction_texts.h"

namespace kelmora {

TForm12* Form12 = nullptr;

namespace {

platform::Label* MakeLabel(TForm12* form, int left, int top, const QString& caption) {
  auto* label = new platform::Label(form, form);
  label->SetFontHeight(-13);
  label->SetFontStyle(platform::kFontBold);
  label->SetLeft(left);
  label->SetTop(top);
  label->SetCaption(caption);
  return label;
}

platform::SpinEdit* MakeSpin(TForm12* form, int left, int width, int min, int max, int value) {
  auto* spin = new platform::SpinEdit(form, form);
  spin->SetFontHeight(-11);
  spin->SetFontStyle(platform::kFontBold);
  spin->SetBounds(left, 8, width, 22);
  spin->SetMinValue(min);
  spin->SetMaxValue(max);
  spin->SetValue(value);
  return spin;
}

platform::Button* MakeButton(TForm12* form, int left, const QString& caption) {
  auto* button = new platform::Button(form, form);
  button->SetFontHeight(-13);
  button->SetFontStyle(platform::kFontBold);
  button->SetBounds(left, 456, 89, 25);
  button->SetCaption(caption);
  return button;
}

}  // namespace

TForm12::TForm12(ProgramState& programState) : state(programState) {
  SetCaption(texts::kPrimaryDirectionCaption);
  SetBorder(platform::BorderStyle::Dialog);
  SetStayOnTop(true);
  SetClientWidth(353);
  SetClientHeight(485);

  // Created in their tab order.
  Label1 = MakeLabel(this, 16, 8, texts::kStartYear);
  SpinEditEv1 = MakeSpin(this, 88, 57, 1900, 2068, 1900);
  Label6 = MakeLabel(this, 152, 8, texts::kStartMonth);
  SpinEditHo1 = MakeSpin(this, 176, 41, 1, 12, 1);
  Label7 = MakeLabel(this, 218, 8, texts::kStartDay);
  SpinEditNap1 = MakeSpin(this, 248, 41, 1, 31, 1);
  Label8 = MakeLabel(this, 40, 40, texts::kSolarSunHeading);
  Label2 = MakeLabel(this, 128, 40, texts::kDirectMcHeading);
  Label3 = MakeLabel(this, 176, 40, texts::kConverseMcHeading);
  Label4 = MakeLabel(this, 224, 40, texts::kDirectAscHeading);
  Label5 = MakeLabel(this, 280, 40, texts::kConverseAscHeading);

  Memo1 = new platform::Memo(this, this);
  Memo1->SetBounds(8, 64, 337, 385);
  Memo1->SetFontName(texts::kPrimaryListFont);
  Memo1->SetFontHeight(-13);
  Memo1->SetReadOnly(true);
  Memo1->SetScrollBars(platform::ScrollBars::None);
  Memo1->SetWordWrap(true);
  Memo1->SetText(QStringLiteral("Memo1"));

  Button_Rendben1 = MakeButton(this, 40, texts::kPrimaryOk);
  Button_Rendben1->SetDefault(true);
  Button_Rendben1->OnClick = [this](QObject* sender) { Button_Rendben1Click(sender); };
  Button_Megsem1 = MakeButton(this, 136, texts::kPrimaryCancel);
  Button_Megsem1->OnClick = [this](QObject* sender) { Button_Megsem1Click(sender); };
  // Enabled by the rectification commands, which bind it.
  Button_Pontositas1 = MakeButton(this, 232, texts::kRectify);
  Button_Pontositas1->SetEnabled(false);
}

void TForm12::Button_Rendben1Click(QObject* /*sender*/) {
  state.primaryDirectionsActive = true;
  RebuildPrimaryDirectionList();
}

void TForm12::Button_Megsem1Click(QObject* /*sender*/) {
  state.primaryDirectionsActive = false;
  Close();
}

void TForm12::RebuildPrimaryDirectionList() {
  Memo1->Clear();
  const QStringList lines =
      BuildPrimaryDirectionList(PrimaryDirectionChartOf(state), SpinEditEv1->HeldValue(),
                                SpinEditHo1->HeldValue(), SpinEditNap1->HeldValue());
  Memo1->SetLines(lines);
}

}  // namespace kelmora
