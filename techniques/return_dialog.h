#pragma once
// The return dialog "Szolárrev" ("Lunárrev" lists the Moon's returns): a
// start date, a place and the list of up to ten returns from that date to
// the longitude the last Sun-return search left. No command opens it; the
// return and personar casts read its four coordinate spins. Its date and
// place handlers write only the dialog's own values.

#include <QString>
#include <cstdint>
#include <string>
#include <vector>

#include "chartwindow/clock_text.h"
#include "platform/form.h"
#include "techniques/date_spins.h"
#include "techniques/return_list.h"

class QObject;

namespace kelmora {

namespace platform {
class Button;
class ComboBox;
class Label;
class ListBox;
class RadioGroup;
class SpinEdit;
}  // namespace platform

struct ProgramState;
struct TechniqueState;

// The place the place box names, looked up in the atlas (Budapest's values
// for any other text).
struct ReturnPlace {
  std::string name;
  int32_t zone = 0;
  int32_t latitude = 0;   // arc-seconds, north positive
  int32_t longitude = 0;  // arc-seconds, east positive
  char latitudeLetter = 0;
  char longitudeLetter = 0;
};

class TForm4 : public platform::Form {
 public:
  TForm4(ProgramState& state, TechniqueState& techniques);

  ProgramState& state;
  TechniqueState& techniques;

  // The dialog's own values.
  DateNumbers queryDate{};  // the date of the spins, normalised
  ReturnPlace place;
  int32_t chosenRow = 1;  // 1-based
  std::vector<ReturnRow> rows;

  platform::Label* Datum_bekero1;
  platform::Label* Ev1;
  platform::Label* Ho1;
  platform::Label* Nap1;
  platform::SpinEdit* SpinEditEv1;
  platform::SpinEdit* SpinEditHo1;
  platform::SpinEdit* SpinEditNap1;
  platform::RadioGroup* RadioGroupVisszateres1;
  platform::RadioGroup* RadioGroupIdovalaszto1;
  platform::Label* Label1;
  platform::ListBox* ListBox1;
  platform::Label* Helyseg_bekero1;
  platform::ComboBox* ComboBoxHelyseg1;
  platform::Label* Hosszusag1;
  platform::Label* Fok1;
  platform::Label* Perc1;
  platform::SpinEdit* SpinEditHosszFok1;
  platform::SpinEdit* SpinEditHosszPerc1;
  platform::Label* Szelesseg1;
  platform::Label* Fok2;
  platform::Label* Perc2;
  platform::SpinEdit* SpinEditSzelFok1;
  platform::SpinEdit* SpinEditSzelPerc1;
  platform::Button* Button_Rendben1;
  platform::Button* Button_Megsem1;

  void Button_Rendben1Click(QObject* sender);
  void Button_Megsem1Click(QObject* sender);
  void ComboBoxHelyseg1Change(QObject* sender);
  void SpinEditEv1Change(QObject* sender);
  void SpinEditHo1Change(QObject* sender);
  void SpinEditNap1Change(QObject* sender);
  void ListBox1Click(QObject* sender);

  // Rebuilds the list from queryDate: the Sun's returns, the Moon's under
  // the caption "Lunárrev".
  void RefreshReturnList();

  DateSpins Dates() const { return {SpinEditEv1, SpinEditHo1, SpinEditNap1}; }

 private:
  void DateChanged(DateWrap wrap);
};

extern TForm4* Form4;

}  // namespace kelmora
