#include "techniques/direction_date_dialog.h"

#include "chartwindow/program_state.h"
#include "platform/button.h"
#include "platform/control_makers.h"
#include "platform/label.h"
#include "platform/spin_edit.h"
#include "techniques/direction_dialog_texts.h"
#include "techniques/direction_search.h"
#include "techniques/technique_state.h"

namespace kelmora {

TForm3* Form3 = nullptr;

TForm3::TForm3(ProgramState& programState, TechniqueState& techniqueState)
    : state(programState), techniques(techniqueState) {
  SetCaption(texts::kTertiaryCaption);
  SetBorder(platform::BorderStyle::Dialog);
  SetStayOnTop(true);
  SetFont({QStringLiteral("MS Sans Serif"), -11, platform::kFontRegular, Qt::black});
  SetLeft(410);
  SetTop(255);
  SetClientWidth(219);
  SetClientHeight(196);

  Datum_bekero1 = platform::MakeLabel(this, 48, 8, texts::kEventDate, platform::kBold13);
  Ev1 = platform::MakeLabel(this, 40, 32, texts::kYear, {-13});
  Ho1 = platform::MakeLabel(this, 96, 32, texts::kMonth, {-13});
  Nap1 = platform::MakeLabel(this, 136, 32, texts::kDay, {-13});
  // Created in tab order; the design values go in before any handler is
  // bound.
  SpinEditEv1 = platform::MakeSpin(this, 40, 48, 57, 1900, 2068, 1900, platform::kBold11);
  SpinEditHo1 = platform::MakeSpin(this, 96, 48, 41, 0, 13, 1, platform::kBold11);
  SpinEditNap1 = platform::MakeSpin(this, 136, 48, 41, 0, 32, 1, platform::kBold11);
  Orbis_napokban1 = platform::MakeLabel(this, 24, 88, texts::kOrbInDays, platform::kBold13);
  SpinEditOrbis1 = platform::MakeSpin(this, 152, 88, 41, 1, 99, 1, platform::kBold11);
  Tercier_Direkcio1 = platform::MakeLabel(this, 72, 120, texts::kNoDirection, {-11});
  Tercier_Direkcio2 = platform::MakeLabel(this, 56, 136, QString(), {-13});
  Tercier_Direkcio2->SetFontName(texts::kGlyphLabelFace);
  Button_Rendben1 =
      platform::MakeButton(this, 8, 165, 97, 25, texts::kDirectionOk, platform::kBold13);
  Button_Rendben1->SetDefault(true);
  Button_Megsem1 =
      platform::MakeButton(this, 116, 165, 97, 25, texts::kDirectionCancel, platform::kBold13);

  Button_Rendben1->OnClick = [this](QObject* sender) { Button_Rendben1Click(sender); };
  Button_Megsem1->OnClick = [this](QObject* sender) { Button_Megsem1Click(sender); };
  SpinEditEv1->OnChange = [this](QObject* sender) { SpinEditEv1Change(sender); };
  SpinEditHo1->OnChange = [this](QObject* sender) { SpinEditHo1Change(sender); };
  SpinEditNap1->OnChange = [this](QObject* sender) { SpinEditNap1Change(sender); };
  SpinEditOrbis1->OnChange = [this](QObject* sender) { SpinEditOrbis1Change(sender); };
}

void TForm3::Button_Rendben1Click(QObject* /*sender*/) {
  state.directionDialogCancelled = false;
  Close();
}

void TForm3::Button_Megsem1Click(QObject* /*sender*/) {
  state.directionDialogCancelled = true;
  Close();
}

void TForm3::SpinEditEv1Change(QObject* /*sender*/) { Recompute(DateWrap::kNone); }
void TForm3::SpinEditHo1Change(QObject* /*sender*/) { Recompute(DateWrap::kMonth); }
void TForm3::SpinEditNap1Change(QObject* /*sender*/) { Recompute(DateWrap::kDay); }
// The orb too searches in the dialog's mode: in the ingress mode, where the
// orb is out of sight and plays no part, the ingress wording stays.
void TForm3::SpinEditOrbis1Change(QObject* /*sender*/) { Recompute(DateWrap::kNone); }

void TForm3::Recompute(DateWrap wrap) {
  // The wrap's writes run the handlers of the spins they change, each a
  // whole recompute; this one then goes on from the spins as they stand.
  WrapDateSpins(Dates(), wrap);
  state.queryDate = ReadDateSpins(Dates());
  state.directionOrbDays = HeldValue(*SpinEditOrbis1);
  NormaliseDate(state.queryDate);
  ShowResult(RunDirectionSearch(state, techniques, state.tertiaryMode, state.queryDate));
}

void TForm3::ShowResult(const QString& result) {
  const bool found = !result.isEmpty();
  if (state.tertiaryMode)
    Tercier_Direkcio1->SetCaption(found ? texts::kDirectionFound : texts::kNoDirection);
  else
    Tercier_Direkcio1->SetCaption(found ? texts::kIngressFound : texts::kNoIngress);
  Tercier_Direkcio2->SetFontName(state.symbolFontName);
  Tercier_Direkcio2->SetCaption(result);
}

}  // namespace kelmora
