#pragma once
// The primary-direction window ("Primer direkció"): a start date, the list of
// the primary directions of the chart on screen for 3661 days from it, and
// its buttons. Non-modal; created hidden at start-up and only hidden again.
// Its "Rendben" makes the list live: the main window's timer then rebuilds
// it after every full recompute until "Mégsem" (the close box hides the
// window and leaves the list live).

#include <QObject>

#include "chartwindow/program_state.h"
#include "platform/button.h"
#include "platform/form.h"
#include "platform/label.h"
#include "platform/memo.h"
#include "platform/spin_edit.h"

namespace kelmora {

class TForm12 : public platform::Form {
 public:
  explicit TForm12(ProgramState& state);

  ProgramState& state;

  platform::Label* Label1;  // "Kezdő év:"
  platform::SpinEdit* SpinEditEv1;
  platform::Label* Label6;  // "hó:"
  platform::SpinEdit* SpinEditHo1;
  platform::Label* Label7;  // "nap:"
  platform::SpinEdit* SpinEditNap1;
  platform::Label* Label8;  // "Solar-Nap:"
  platform::Label* Label2;  // "dMC:"
  platform::Label* Label3;  // "cMC:"
  platform::Label* Label4;  // "dAsc:"
  platform::Label* Label5;  // "cAsc:"
  platform::Memo* Memo1;
  platform::Button* Button_Rendben1;
  platform::Button* Button_Megsem1;
  platform::Button* Button_Pontositas1;

  // Makes the list live and builds it.
  void Button_Rendben1Click(QObject* sender);
  // Ends the live list and hides the window; the lines stay.
  void Button_Megsem1Click(QObject* sender);

  // The list from the start date in the spins (held to their bounds) for
  // the chart on screen, in place of the memo's lines. The flag is not
  // touched: "Rendben" and the timer both run it.
  void RebuildPrimaryDirectionList();
};

// The window, once created at start-up.
extern TForm12* Form12;

}  // namespace kelmora
