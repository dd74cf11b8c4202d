#pragma once
// The side panel's clock button and the view commands: "Vált" and the
// "Nézet" menu's "Horizont", "Mundán" and "Dekád".

#include <QString>
#include <cstdint>

#include "chartwindow/chart_window_port.h"
#include "chartwindow/program_state.h"

namespace kelmora {

// The view's name in status panel 0: "Radix", "Mundán", "Dekád".
QString ViewName(int32_t view);
// The view after it in the cycle Radix, Mundán, Dekád, Radix.
int32_t NextView(int32_t view);

// PanelButton2_MostClick. Sets clockTicks to 251 (so the tick after a start
// refreshes at once), toggles the clock and repaints the window at once.
// Back from a derived chart the clock stays stopped: panel 0 "Radix", the
// radix's moment and place return. A started clock: caption "Vissza", panel
// 2 "Most", the note kept for the next stop; nothing is recomputed. A
// stopped clock: caption "Most", panel 2 the chart's name, chartTime the
// stopped moment, the memo its note, then the refresh in its clock form
// (the date normalised, panels 3, 4, 5 and 1 in "ZN", the window
// invalidated).
void PressClockButton(ProgramState& state, ChartWindowPort& window);

enum class ViewCommand {
  kNext,      // "Vált": the next view in the cycle
  kHorizont,  // view 1
  kMundan,    // view 2
  kDekad,     // view 3
};

// PanelButton3_ValtClick, Horizont1Click, Mundan1Click, Dekad1Click. Sets the
// view, the "Vált" caption (the view a press brings next) and panel 0, wipes
// the window (paint flag up, immediate repaint), stops the clock, sets the
// clock button to "Vissza" while a derived chart is shown and "Most"
// otherwise, and refreshes the chart of chartTime as it stands: "Vált" and
// "Horizont" in the full view form, "Mundán" and "Dekád" in the short one
// (the decans alone). The paint flag is clear when the command ends.
void RunViewCommand(ViewCommand command, ProgramState& state, ChartWindowPort& window);

}  // namespace kelmora
