#pragma once
// Putting a personar or return hit on the main window in place of the radix:
// the clock stops, the chart is cast at the hit's moment as standard zone
// time of the chosen place, and the clock button ("Vissza") brings the radix
// back. One routine for both kinds; they differ in the title alone.

#include <QString>

#include "chartwindow/chart_window_port.h"
#include "chartwindow/program_state.h"
#include "engine/chart_state.h"

namespace kelmora {

// Casts hitUt (a UT moment; an hour of 24 rolls into the next day) at the
// atlas place named placeText (Budapest's values when the atlas has no such
// name) and refreshes the main chart. shortTitle goes into the status bar's
// first panel. The radix place is kept for the clock button's return; a cast
// over a derived chart keeps the radix place saved by the first one.
void CastDerivedChart(ProgramState& state, ChartWindowPort& window, const QString& shortTitle,
                      const ClockTime& hitUt, const QString& placeText);

}  // namespace kelmora
