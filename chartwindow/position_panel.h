#pragma once
// The position panel of the main window (the sign and the position within it
// of each body and of six cusps) and the table of aspect points, both rebuilt
// at the end of every drawing of the chart.

#include <QString>

#include "chartwindow/program_state.h"
#include "platform/label.h"
#include "tables/indexed_array.h"

namespace kelmora {

// Label1..Label48 of the main window's panel, three to a row: column 1 the
// fixed symbol of the row, column 2 the sign glyph, column 3 the position.
// Rows 1-10 are the bodies, rows 11-16 the cusps 1, 2, 3, 10, 11 and 12.
using PositionPanelLabels = IndexedArray<platform::Label*, 1, 48>;

// The sign 1..12 of a longitude; 360 and above count from 0 Aries again.
int SignOfLongitude(double longitude);

// The position within its sign, truncated at every step: 15°30'0''.
QString SignPositionText(double longitude);

// Sets the symbol face of the 26 glyph labels and the sign glyphs and
// positions of the 16 rows. Null labels are passed over.
void FillPlanetPanel(const ProgramState& state, const PositionPanelLabels& labels);

// Rewrites all 160 entries of state.aspectPoints from the shown longitudes.
void ComputeAspectPoints(ProgramState& state);

}  // namespace kelmora
