#pragma once
// The Sun-passage and return list dialog: the hits of a personar or return
// search in UT, the place at which the chosen hit is cast, "Rendben" and
// "Mégsem". It computes nothing: its handlers record the button that closed
// it and the chosen row, and show the coordinates of the place typed or
// picked. Nothing it shows is committed to the chart before "Rendben".

#include <QObject>

#include "chartwindow/program_state.h"
#include "platform/button.h"
#include "platform/combo_box.h"
#include "platform/edit.h"
#include "platform/form.h"
#include "platform/label.h"
#include "platform/list_box.h"
#include "platform/radio_group.h"
#include "platform/spin_edit.h"

namespace kelmora {

class TForm14 : public platform::Form {
 public:
  explicit TForm14(ProgramState& state);

  ProgramState& state;

  platform::Label* Datum_bekero1;
  platform::Label* Ev1;
  platform::Label* Ho1;
  platform::Label* Nap1;
  platform::Label* Helyseg_bekero1;
  platform::Label* Hosszusag1;
  platform::Label* Fok1;
  platform::Label* Perc1;
  platform::Label* Szelesseg1;
  platform::Label* Fok2;
  platform::Label* Perc2;
  platform::Label* Label1;
  platform::SpinEdit* SpinEditEv1;  // hidden, as the three below
  platform::SpinEdit* SpinEditHo1;
  platform::SpinEdit* SpinEditNap1;
  platform::RadioGroup* RadioGroupIdovalaszto1;
  platform::ComboBox* ComboBoxHelyseg1;
  platform::SpinEdit* SpinEditHosszFok1;
  platform::SpinEdit* SpinEditHosszPerc1;
  platform::SpinEdit* SpinEditSzelFok1;
  platform::SpinEdit* SpinEditSzelPerc1;
  platform::ListBox* ListBox1;
  platform::Button* Button_Rendben1;
  platform::Button* Button_Megsem1;
  platform::Edit* Edit1;
  platform::Edit* Edit2;
  platform::Edit* Edit3;

  // The chosen row of the list, from 1; the openers preset it to 1.
  int chosenRow = 1;

  void Button_Rendben1Click(QObject* sender);
  void Button_Megsem1Click(QObject* sender);
  // Shows the coordinates of the place in the box; the chart's place and
  // coordinates change only when the chosen hit is cast.
  void ComboBoxHelyseg1Change(QObject* sender);
  void ListBox1Click(QObject* sender);

  // The four coordinate spins for a place's arc-seconds: whole degrees and
  // minutes, each cut toward zero.
  void ShowCoordinates(int32_t latitude, int32_t longitude);
};

extern TForm14* Form14;

}  // namespace kelmora
