#pragma once
// The chart drawing: the wheel of the selected view large in the main slot,
// the wheels of the two other views small in the side slots, then the
// position panel and the aspect points. It draws lines, circles and texts on
// any canvas (the main window's image, a printer page, a recording canvas)
// and keeps nothing between calls.

#include "chartwindow/position_panel.h"
#include "chartwindow/program_state.h"
#include "platform/canvas.h"

namespace kelmora {

// Draws the shown chart of `state` on `canvas` with the layout the caller
// has set in state.geometry (screen or paper, as state.printing says) and
// the view state.chartView. Reads the shown chart, the motion letters of
// state.chart, the decan texts, the symbol face and the current orbs; leaves
// state.geometry as it found it and writes state.aspectPoints. The panel's
// labels are filled when `panel` is given.
void DrawChart(platform::Canvas& canvas, ProgramState& state,
               const PositionPanelLabels* panel = nullptr);

}  // namespace kelmora
