/*
 * Builds the rectification window and fills its three memos from BuildRectificationListing. The
 * orb spin and Rendben store the spin's held orb in the shared ProgramState and relist. Mégsem
 * ends the live listing and hands the timer back to the primary-direction list.
 * RebuildFromStoredOrb, run by the opener and the timer, syncs the spin to the stored orb before
 * listing. Each listing reads the chart on screen afresh, together with the life-event table
 * passed in.
 */
#include "techniques/rectification_window.h"

#include <algorithm>

#include "chartdata/life_events_openers.h"
#include "platform/control_makers.h"
#include "platform/tab_order.h"
#include "techniques/rectification_listing.h"
#include "techniques/rectification_texts.h"

namespace kelmora {

// Null until assigned; nothing in this file assigns it.
TForm13* Form13 = nullptr;

namespace {

// The orb's bounds in hundredths of a degree, 0.01° to 0.99°, shared by the spin and the
// stored-orb clamp.
constexpr int kMinOrb = 1;
constexpr int kMaxOrb = 99;

// All three memos share top 56 and height 345, so their rows line up; with no word wrap each event
// keeps one line, and a horizontal bar shows long ones.
platform::Memo* MakeMemo(TForm13* form, int left, int width, const QString& name) {
  auto* memo = new platform::Memo(form, form);
  memo->SetBounds(left, 56, width, 345);
  memo->SetFontHeight(-13);
  memo->SetScrollBars(platform::ScrollBars::Horizontal);
  memo->SetWordWrap(false);
  memo->SetText(name);
  return memo;
}

}  // namespace

TForm13::TForm13(ProgramState& programState, LifeEventTable& events)
    : state(programState), lifeEvents(events) {
  SetCaption(texts::kRectificationCaption);
  SetStayOnTop(true);
  SetBounds(278, 128, 722, 491);

  Button_Rendben1 =
      platform::MakeButton(this, 16, 410, 89, 25, texts::kRectificationOk, platform::kBold13);
  Button_Rendben1->SetDefault(true);
  Button_Rendben1->OnClick = [this](QObject* sender) { Button_Rendben1Click(sender); };
  Button_Megsem1 =
      platform::MakeButton(this, 112, 410, 89, 25, texts::kRectificationCancel, platform::kBold13);
  Button_Megsem1->OnClick = [this](QObject* sender) { Button_Megsem1Click(sender); };

  Memo1 = MakeMemo(this, 8, 177, QStringLiteral("Memo1"));
  Memo1->SetFontStyle(platform::kFontBold);
  Memo1->SetReadOnly(true);

  Button_Eletesemenyek1 = platform::MakeButton(this, 208, 410, 137, 25,
                                               texts::kRectificationLifeEvents, platform::kBold13);
  Button_Eletesemenyek1->OnClick = [this](QObject* sender) { Button_Eletesemenyek1Click(sender); };

  Memo2 = MakeMemo(this, 184, 169, QStringLiteral("Memo2"));
  Memo2->SetFontName(texts::kRectificationSymbolFont);
  Memo2->SetReadOnly(true);

  Label1 = platform::MakeLabel(this, 16, 8, texts::kRectificationOrbLabel, platform::kBold13);
  // Its closing "0," reads on into the spin's number: the text keeps to the
  // right edge of its box, which ends where the spin begins, in whatever
  // width the dialog face gives it.
  Label1->SetAutoSize(false);
  // The box spans 16 to 205, ending just before the spin at 206.
  Label1->SetBounds(16, 8, 189, 16);
  Label1->SetAlignment(platform::TextAlignment::Right);

  SpinEdit1 = platform::MakeSpin(this, 206, 7, 41, kMinOrb, kMaxOrb, kRectificationStartOrb,
                                 platform::kBold11);
  // Bound after the design value: creating the window lists nothing.
  SpinEdit1->OnChange = [this](QObject* sender) { SpinEdit1Change(sender); };

  Label2 = platform::MakeLabel(this, 216, 40, texts::kRectificationDmc);
  Label3 = platform::MakeLabel(this, 248, 40, texts::kRectificationCmc);
  Label4 = platform::MakeLabel(this, 280, 40, texts::kRectificationDasc);
  Label5 = platform::MakeLabel(this, 312, 40, texts::kRectificationCasc);

  Label6 = platform::MakeLabel(this, 16, 32, texts::kRectificationAnalysis, {.bold = true});
  Label6->SetVisible(false);
  Button_Elemzes1 =
      platform::MakeButton(this, 120, 30, 25, 20, QStringLiteral("1"), platform::kBold13);
  Button_Elemzesp1 = platform::MakeButton(this, 148, 30, 25, 20, QStringLiteral("+"), {-16, true});
  Button_Elemzesm2 = platform::MakeButton(this, 176, 30, 25, 20, QStringLiteral("-"), {-16, true});
  // Created for the tab order but kept hidden.
  for (platform::Button* hidden : {Button_Elemzes1, Button_Elemzesp1, Button_Elemzesm2}) {
    hidden->SetVisible(false);
  }

  Memo3 = MakeMemo(this, 352, 353, QStringLiteral("Memo3"));
  Memo3->SetFontName(texts::kRectificationSymbolFont);

  // The tab order differs from the creation order, so it is set explicitly.
  platform::SetTabOrder({SpinEdit1, Memo1, Memo2, Button_Rendben1, Button_Megsem1,
                         Button_Eletesemenyek1, Button_Elemzes1, Button_Elemzesp1, Button_Elemzesm2,
                         Memo3});
}

void TForm13::Button_Rendben1Click(QObject* /*sender*/) {
  // A typed "-5" or "150" counts as the bound it lies beyond.
  state.rectificationOrb = SpinEdit1->HeldValue();
  BuildListing(state.rectificationOrb);
}

void TForm13::SpinEdit1Change(QObject* sender) {
  state.rectificationOrb = SpinEdit1->HeldValue();
  // Every change relists at once, through the same path as Rendben.
  Button_Rendben1Click(sender);
}

void TForm13::Button_Megsem1Click(QObject* /*sender*/) {
  state.rectificationActive = false;
  // Sets the primary-direction flag whether or not that list was live before the opener cleared
  // it.
  state.primaryDirectionsActive = true;
  Close();
}

void TForm13::Button_Eletesemenyek1Click(QObject* /*sender*/) {
  OpenLifeEventsFromRectification(state);
}

void TForm13::BuildListing(int32_t orb) {
  const RectificationListing listing =
      BuildRectificationListing(RectificationChartOf(state), lifeEvents, orb);
  Memo1->SetLines(listing.names);
  Memo2->SetLines(listing.hits);
  Memo3->SetLines(listing.times);
}

void TForm13::RebuildFromStoredOrb() {
  // When this changes the spin's text, the change handler stores the spin's held value and lists
  // once; the lines below then list again with the clamped orb.
  SpinEdit1->SetValue(state.rectificationOrb);
  // For example, a stored 150 becomes 99 and a stored 0 becomes 1.
  state.rectificationOrb = std::clamp(state.rectificationOrb, kMinOrb, kMaxOrb);
  BuildListing(state.rectificationOrb);
}

}  // namespace kelmora
