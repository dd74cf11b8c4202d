#include "techniques/primary_direction_window.h"

#include "platform/control_makers.h"
#include "techniques/primary_direction_list.h"
#include "techniques/primary_direction_texts.h"

namespace kelmora {

using platform::MakeButton;
using platform::MakeLabel;
using platform::MakeSpin;

TForm12* Form12 = nullptr;

namespace {

// Labels and buttons in bold 13-pixel type, the spins in bold 11-pixel.
constexpr platform::OwnFont kBold13{-13, true};
constexpr platform::OwnFont kBold11{-11, true};
constexpr int kSpinTop = 8;
constexpr int kButtonTop = 456;

}  // namespace

TForm12::TForm12(ProgramState& programState) : state(programState) {
  SetCaption(texts::kPrimaryDirectionCaption);
  SetBorder(platform::BorderStyle::Dialog);
  SetStayOnTop(true);
  SetClientWidth(353);
  SetClientHeight(485);

  // Created in their tab order.
  Label1 = MakeLabel(this, 16, 8, texts::kStartYear, kBold13);
  SpinEditEv1 = MakeSpin(this, 88, kSpinTop, 57, 1900, 2068, 1900, kBold11);
  Label6 = MakeLabel(this, 152, 8, texts::kStartMonth, kBold13);
  SpinEditHo1 = MakeSpin(this, 176, kSpinTop, 41, 1, 12, 1, kBold11);
  Label7 = MakeLabel(this, 218, 8, texts::kStartDay, kBold13);
  SpinEditNap1 = MakeSpin(this, 248, kSpinTop, 41, 1, 31, 1, kBold11);
  Label8 = MakeLabel(this, 40, 40, texts::kSolarSunHeading, kBold13);
  Label2 = MakeLabel(this, 128, 40, texts::kDirectMcHeading, kBold13);
  Label3 = MakeLabel(this, 176, 40, texts::kConverseMcHeading, kBold13);
  Label4 = MakeLabel(this, 224, 40, texts::kDirectAscHeading, kBold13);
  Label5 = MakeLabel(this, 280, 40, texts::kConverseAscHeading, kBold13);

  Memo1 = new platform::Memo(this, this);
  Memo1->SetBounds(8, 64, 337, 385);
  Memo1->SetFontName(texts::kPrimaryListFont);
  Memo1->SetFontHeight(-13);
  Memo1->SetReadOnly(true);
  Memo1->SetScrollBars(platform::ScrollBars::None);
  Memo1->SetWordWrap(true);
  Memo1->SetText(QStringLiteral("Memo1"));

  Button_Rendben1 = MakeButton(this, 40, kButtonTop, 89, 25, texts::kPrimaryOk, kBold13);
  Button_Rendben1->SetDefault(true);
  Button_Rendben1->OnClick = [this](QObject* sender) { Button_Rendben1Click(sender); };
  Button_Megsem1 = MakeButton(this, 136, kButtonTop, 89, 25, texts::kPrimaryCancel, kBold13);
  Button_Megsem1->OnClick = [this](QObject* sender) { Button_Megsem1Click(sender); };
  // Enabled by the rectification commands, which bind it.
  Button_Pontositas1 = MakeButton(this, 232, kButtonTop, 89, 25, texts::kRectify, kBold13);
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
