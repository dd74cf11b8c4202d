#pragma once
// The date dialog of the tertiary direction and the solar ingress (caption
// "Tercier direkció" or "Szolár-ingresszió"): year, month and day spins and,
// for the tertiary direction, the orb in days. Every change searches at once
// for the date set and shows whether a direction (an ingress) falls on it,
// with its glyphs in the symbol font. "Rendben" and "Mégsem" set the
// dialog's flag and close it; the opener reads the spins.

#include <QString>

#include "platform/form.h"
#include "techniques/date_spins.h"

class QObject;

namespace kelmora {

namespace platform {
class Button;
class Label;
class SpinEdit;
}  // namespace platform

struct ProgramState;
struct TechniqueState;

class TForm3 : public platform::Form {
 public:
  TForm3(ProgramState& state, TechniqueState& techniques);

  ProgramState& state;
  TechniqueState& techniques;

  platform::Label* Datum_bekero1;
  platform::Label* Ev1;
  platform::Label* Ho1;
  platform::Label* Nap1;
  platform::SpinEdit* SpinEditEv1;
  platform::SpinEdit* SpinEditHo1;
  platform::SpinEdit* SpinEditNap1;
  platform::Label* Orbis_napokban1;
  platform::SpinEdit* SpinEditOrbis1;
  platform::Label* Tercier_Direkcio1;  // the verdict
  platform::Label* Tercier_Direkcio2;  // the glyphs, in the symbol font
  platform::Button* Button_Rendben1;
  platform::Button* Button_Megsem1;

  void Button_Rendben1Click(QObject* sender);
  void Button_Megsem1Click(QObject* sender);
  void SpinEditEv1Change(QObject* sender);
  void SpinEditHo1Change(QObject* sender);
  void SpinEditNap1Change(QObject* sender);
  void SpinEditOrbis1Change(QObject* sender);

  DateSpins Dates() const { return {SpinEditEv1, SpinEditHo1, SpinEditNap1}; }

  // The verdict and the glyphs of a result text in the mode of
  // state.tertiaryMode.
  void ShowResult(const QString& result);

 private:
  // What every change does: the wrap, the spins into queryDate and the orb,
  // the date normalised, the mode's search and its result shown.
  void Recompute(DateWrap wrap);
};

extern TForm3* Form3;

}  // namespace kelmora
