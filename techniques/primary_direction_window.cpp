/*
 * Builds the primary-direction window and runs its list. The constructor lays out the start-date
 * spins, the column headings, a read-only list memo and three buttons. Rendben raises the shared
 * primaryDirectionsActive flag and rebuilds, while Mégsem lowers it and closes. Each rebuild reads
 * the chart afresh from the shared ProgramState and the start date from the spins, so a later call
 * follows whatever chart is then on screen.
 */
#include "techniques/primary_direction_window.h"

#include "platform/control_makers.h"
#include "techniques/primary_direction_list.h"
#include "techniques/primary_direction_texts.h"

namespace kelmora {

// Null until assigned; nothing in this file assigns it.
TForm12* Form12 = nullptr;

TForm12::TForm12(ProgramState& programState) : state(programState) {
  SetCaption(texts::kPrimaryDirectionCaption);
  SetBorder(platform::BorderStyle::Dialog);
  SetStayOnTop(true);
  SetClientWidth(353);
  SetClientHeight(485);

  // Created in their tab order.
  Label1 = platform::MakeLabel(this, 16, 8, texts::kStartYear, platform::kBold13);
  SpinEditEv1 = platform::MakeSpin(this, 88, 8, 57, 1900, 2068, 1900, platform::kBold11);
  Label6 = platform::MakeLabel(this, 152, 8, texts::kStartMonth, platform::kBold13);
  SpinEditHo1 = platform::MakeSpin(this, 176, 8, 41, 1, 12, 1, platform::kBold11);
  Label7 = platform::MakeLabel(this, 218, 8, texts::kStartDay, platform::kBold13);
  // The day spin allows 31 in every month; the list's builder runs a day past the month's end on
  // into the next, so 2001, 2, 31 starts on 2001.03.03.
  SpinEditNap1 = platform::MakeSpin(this, 248, 8, 41, 1, 31, 1, platform::kBold11);
  Label8 = platform::MakeLabel(this, 40, 40, texts::kSolarSunHeading, platform::kBold13);
  Label2 = platform::MakeLabel(this, 128, 40, texts::kDirectMcHeading, platform::kBold13);
  Label3 = platform::MakeLabel(this, 176, 40, texts::kConverseMcHeading, platform::kBold13);
  // Three pixels right of the design's 224: under full hinting the blanks
  // and digits take whole pixels, and a converse-MC hit then ends up to two
  // pixels past 224; the direct-Asc hits still start after the heading.
  Label4 = platform::MakeLabel(this, 227, 40, texts::kDirectAscHeading, platform::kBold13);
  Label5 = platform::MakeLabel(this, 280, 40, texts::kConverseAscHeading, platform::kBold13);

  Memo1 = new platform::Memo(this, this);
  Memo1->SetBounds(8, 64, 337, 385);
  Memo1->SetFontName(texts::kPrimaryListFont);
  Memo1->SetFontHeight(-13);
  Memo1->SetReadOnly(true);
  Memo1->SetScrollBars(platform::ScrollBars::None);
  Memo1->SetWordWrap(true);
  // The design text stays visible until the first rebuild replaces it.
  Memo1->SetText(QStringLiteral("Memo1"));

  Button_Rendben1 =
      platform::MakeButton(this, 40, 456, 89, 25, texts::kPrimaryOk, platform::kBold13);
  Button_Rendben1->SetDefault(true);
  Button_Rendben1->OnClick = [this](QObject* sender) { Button_Rendben1Click(sender); };
  Button_Megsem1 =
      platform::MakeButton(this, 136, 456, 89, 25, texts::kPrimaryCancel, platform::kBold13);
  Button_Megsem1->OnClick = [this](QObject* sender) { Button_Megsem1Click(sender); };
  // Enabled by the rectification commands, which bind it.
  Button_Pontositas1 =
      platform::MakeButton(this, 232, 456, 89, 25, texts::kRectify, platform::kBold13);
  Button_Pontositas1->SetEnabled(false);
}

void TForm12::Button_Rendben1Click(QObject* /*sender*/) {
  // Raising the flag first lets the main window's timer rebuild the list after later recomputes,
  // not only now.
  state.primaryDirectionsActive = true;
  RebuildPrimaryDirectionList();
}

void TForm12::Button_Megsem1Click(QObject* /*sender*/) {
  state.primaryDirectionsActive = false;
  Close();
}

void TForm12::RebuildPrimaryDirectionList() {
  Memo1->Clear();
  // The chart is taken from state at each call, and its aspect-point pointer refers into state, so
  // the list follows the last drawing.
  const QStringList lines =
      BuildPrimaryDirectionList(PrimaryDirectionChartOf(state), SpinEditEv1->HeldValue(),
                                SpinEditHo1->HeldValue(), SpinEditNap1->HeldValue());
  Memo1->SetLines(lines);
}

}  // namespace kelmora
