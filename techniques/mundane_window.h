#pragma once
// TForm8, "Mundánházas pontosítás": one house of the chart at chartTime as
// a mundane house (sign n) above the same house as a horizon house, whether
// the two agree, the verdict over all twelve houses, the house buttons (the
// disagreeing ones in large type), the return to the moment of opening and
// the verdict-change searches. Every evaluation runs on the mundane state's
// own chart; only chartTime is shared with the chart on screen.

#include <QObject>
#include <QString>

#include "chartwindow/chart_window_port.h"
#include "chartwindow/program_state.h"
#include "chartwindow/timer_tick.h"
#include "platform/button.h"
#include "platform/form.h"
#include "platform/label.h"
#include "tables/indexed_array.h"
#include "techniques/mundane_state.h"
#include "techniques/verdict_search.h"

namespace kelmora {

class TForm8 : public platform::Form {
 public:
  // `mainWindow` gives the status panel the opener copies into the stepper's
  // caption; the stepper's caption is set through `hooks`.
  TForm8(ProgramState& state, MundaneState& mundane, ChartWindowPort& mainWindow, TickHooks& hooks);

  // --- Designed controls ---
  platform::Button* Button1Keresesm;
  platform::Button* Button2Keresesp;
  platform::Button* Button3Vissza;
  platform::Button* Button4Bezar;
  platform::Label* Label1Haz;
  platform::Label* Label2Rendben;
  platform::Label* Label3szoveg1;
  platform::Label* Label4szoveg2;

  // --- Run-time controls: one set, built at the first opening and set up
  // afresh at every opening; null until then ---
  // BMundan[row 0..1][column 0..5] is house 6 * row + column + 1.
  IndexedArray<IndexedArray<platform::Button*, 0, 5>, 0, 1> BMundan{};
  // LMundan[column 1..3][row 1..15]: captions, first and second values;
  // rows 1-7 the mundane block, 8 empty, 9-15 the horizon block.
  IndexedArray<IndexedArray<platform::Label*, 1, 15>, 1, 3> LMundan{};

  // The menu command "Mundánházas pontosítás" (and "MHP"): builds or resets
  // the run-time controls, shows house 1 of the chart at chartTime, takes
  // the start time, turns the live comparison on and shows the window at
  // the bottom right of `mainForm`.
  void Open(const platform::Form& mainForm);

  // The evaluation at chartTime and the display: every caller's pair (the
  // opener, the house buttons, "Vissza", the searches and the timer).
  void RefreshMundaneComparison();
  // Writes the selected house, the verdict and the button sizes.
  void ShowHouseAnalogies();

  // --- Handlers ---
  void BMundanClick(QObject* sender);
  // "Keresés -" and "Keresés +": the verdict-change search backward and
  // forward from chartTime, under the hourglass and, once it has run half a
  // second, a progress window with "Mégsem". A change found becomes the
  // chart time (shown here, redrawn by the next tick); at the table's edge
  // the user is told and the chart time stays; a cancelled search changes
  // nothing.
  void Button1KeresesmClick(QObject* sender);
  void Button2KeresespClick(QObject* sender);
  void Button3VisszaClick(QObject* sender);
  void Button4BezarClick(QObject* sender);

  ProgramState& state;
  MundaneState& mundane;

 private:
  void BuildRunTimeControls();
  void ResetRunTimeControls();
  void SetStepperCaption(const QString& caption);
  void SearchVerdictChange(SearchDirection direction);

  ChartWindowPort& mainWindow_;
  TickHooks& hooks_;
};

// The window, once app/main.cpp has created it.
extern TForm8* Form8;

// Client layout.
inline constexpr int kForm8ClientWidth = 315;
inline constexpr int kForm8ClientHeight = 538;
// The opener puts the window's bottom edge this far above the main window's.
inline constexpr int kForm8Lift = 20;

}  // namespace kelmora
