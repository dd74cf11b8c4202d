#pragma once
// The rectification window ("Pontosítás"): for every life event, in three
// memos side by side, its number, date and name; the Sun's house in the
// solar return before it and the natal aspect points the directed and
// converse Midheaven and Ascendant reach within the orb; and the birth time
// each hit would make exact. Non-modal and sizeable; created hidden at
// start-up. While it is live the main window's timer rebuilds the listing
// after every full recompute, until "Mégsem" (the close box only hides it).

#include <QObject>
#include <cstdint>

#include "chartdata/life_event.h"
#include "chartwindow/program_state.h"
#include "platform/button.h"
#include "platform/form.h"
#include "platform/label.h"
#include "platform/memo.h"
#include "platform/spin_edit.h"

namespace kelmora {

// The orb the listing starts with, and the orb spin's design value.
inline constexpr int kRectificationStartOrb = 25;

class TForm13 : public platform::Form {
 public:
  TForm13(ProgramState& state, LifeEventTable& lifeEvents);

  ProgramState& state;
  LifeEventTable& lifeEvents;

  platform::Button* Button_Rendben1;
  platform::Button* Button_Megsem1;
  platform::Memo* Memo1;  // number, date and name
  platform::Button* Button_Eletesemenyek1;
  platform::Memo* Memo2;          // the house and the hits, in the symbol font
  platform::Label* Label1;        // "Direkciós hatótávolság:   0,"
  platform::SpinEdit* SpinEdit1;  // the orb in hundredths of a degree
  platform::Label* Label2;        // "dMc"
  platform::Label* Label3;        // "cMc"
  platform::Label* Label4;        // "dAsc"
  platform::Label* Label5;        // "cAsc"
  // Hidden, without handlers.
  platform::Label* Label6;
  platform::Button* Button_Elemzes1;
  platform::Button* Button_Elemzesp1;
  platform::Button* Button_Elemzesm2;
  platform::Memo* Memo3;  // the candidate birth times, in the symbol font; editable

  // Stores the spin's orb (held to its bounds) and lists with it.
  void Button_Rendben1Click(QObject* sender);
  void SpinEdit1Change(QObject* sender);
  // Ends the live listing, hands the timer back to the primary-direction
  // list and hides the window.
  void Button_Megsem1Click(QObject* sender);
  // The life-events dialog beside this window, not modal.
  void Button_Eletesemenyek1Click(QObject* sender);

  // The listing of the chart on screen at an orb in hundredths of a degree,
  // in place of the memos' lines. Sets no flag; neither shows, moves nor
  // resizes the window.
  void BuildListing(int32_t orb);
  // What the opener and the timer run: the spin from the stored orb (its own
  // change handler lists when that changes its text), then the listing with
  // the stored orb.
  void RebuildFromStoredOrb();
};

// The window, once created at start-up.
extern TForm13* Form13;

}  // namespace kelmora
