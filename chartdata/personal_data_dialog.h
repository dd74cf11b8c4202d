#pragma once
// "Személyi adatok": the birth data of the person whose chart is cast. The
// "Új" and "Személyi adatok" commands fill it and show it modally; on
// "Rendben" it stores the fields in the chart and person variables, the
// clock time converted into zone time, and the command casts the chart.
//
// Everything the dialog works out while it is open (the time standard
// chosen, a place looked up) stays in the dialog until "Rendben": "Mégsem"
// and the close box leave the chart and person variables as they were.

#include <QObject>
#include <functional>

#include "chartwindow/program_state.h"
#include "engine/time_standard.h"
#include "platform/button.h"
#include "platform/combo_box.h"
#include "platform/edit.h"
#include "platform/form.h"
#include "platform/label.h"
#include "platform/memo.h"
#include "platform/radio_group.h"
#include "platform/spin_edit.h"

namespace kelmora {

class TForm2 : public platform::Form {
 public:
  explicit TForm2(ProgramState& state);

  ProgramState& state;

  // --- Controls, in tab order ---
  platform::Edit* EditNev1;
  platform::SpinEdit* SpinEditEv1;
  platform::SpinEdit* SpinEditHo1;
  platform::SpinEdit* SpinEditNap1;
  platform::SpinEdit* SpinEditOra1;
  platform::SpinEdit* SpinEditPerc1;
  platform::SpinEdit* SpinEditMperc1;
  platform::RadioGroup* RadioGroupIdovalaszto1;
  platform::ComboBox* ComboBoxHelyseg1;
  platform::SpinEdit* SpinEditIdozona1;
  platform::SpinEdit* SpinEditNyariidosz1;
  platform::SpinEdit* SpinEditHosszFok1;
  platform::SpinEdit* SpinEditHosszPerc1;
  platform::SpinEdit* SpinEditSzelFok1;
  platform::SpinEdit* SpinEditSzelPerc1;
  platform::Memo* Memo_Jegyzet1;
  platform::Button* Button_Rendben1;  // the default button
  platform::Button* Button_Megsem1;
  platform::Button* Button_Eletesemenyek1;

  platform::Label* Nev1;
  platform::Label* Jegyzet1;
  platform::Label* Datum_bekero1;
  platform::Label* Ev1;
  platform::Label* Ho1;
  platform::Label* Nap1;
  platform::Label* Ora1;
  platform::Label* Perc3;
  platform::Label* Mp1;
  platform::Label* Helyseg_bekero1;
  platform::Label* Hosszusag1;
  platform::Label* Fok1;
  platform::Label* Perc1;
  platform::Label* Idozona1;
  platform::Label* Szelesseg1;
  platform::Label* NyariIdoszam1;
  platform::Label* Fok2;
  platform::Label* Perc2;

  // --- Handlers ---
  void RadioGroupIdovalaszto1Click(QObject* sender);
  void ComboBoxHelyseg1Change(QObject* sender);
  void Button_Rendben1Click(QObject* sender);
  void Button_Megsem1Click(QObject* sender);
  void Button_Eletesemenyek1Click(QObject* sender);

  // What "Életesemények" opens; the life-events module sets it.
  std::function<void(TForm2& dialog)> OpenLifeEvents;

  // --- Working values of one opening ---
  // The standard in which the time fields are read: the opener sets it, the
  // radio group changes it, "Rendben" commits it.
  TimeStandard timeStandard = TimeStandard::kZone;
  // The hemisphere letters of the last atlas look-up of this opening.
  char latitudeLetter = 'N';
  char longitudeLetter = 'E';

  // Fills the place list with the atlas names and sets the place text.
  void SetPlaceList(const QString& place);
  // Fills the zone and coordinate fields.
  void ShowZoneAndCoordinates(int32_t zone, int32_t longitude, int32_t latitude);

 private:
  void BuildControls();
};

// The personal-data dialog, set while it is created.
extern TForm2* Form2;

// The name of a standard in the status bar and the chart variables.
QString TimeStandardName(TimeStandard standard);

}  // namespace kelmora
