#pragma once
// A chart entered in the personal-data dialog becomes the chart on screen.

#include "chartwindow/chart_window_port.h"
#include "chartwindow/program_state.h"

namespace kelmora {

// After "Rendben", in this order: the note in the memo, the clock stopped
// (clock button "Most"), the view Radix (view button "Mundán", panel 0
// "Radix"), panel 2 the name and a blank, an immediate repaint, the sidereal
// time of chartTime (chartDayNumber moves to the UT day), the radix (its
// moment and place values), the stopped-chart moment and the radix note,
// panels 3, 4, 5 and 1 (the date and time as entered, with their standard),
// then the refresh from the house cusps with the window invalidated. Nothing
// is normalised or looked up.
void ApplyEnteredChart(ProgramState& state, ChartWindowPort& window);

// The same up to the refresh: what an opened chart shares with an entered one.
void ShowEnteredChart(ProgramState& state, ChartWindowPort& window);

}  // namespace kelmora
