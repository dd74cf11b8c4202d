#pragma once
// The two ways into the life-events dialog. The personal-data dialog opens it
// modally with the birth data its controls hold; the rectification window
// opens it beside itself with the birth data of the chart in memory.

#include "chartdata/birth_data.h"
#include "chartdata/life_events_dialog.h"

namespace kelmora {

struct ProgramState;

// The personal-data dialog's "Életesemények": `personalData` reads that
// dialog's controls (place, zone, summer hour, coordinates, date, time with
// its time standard, name) each time it is called. Returns when the dialog
// closes.
void OpenLifeEventsFromPersonalData(const BirthDataSource& personalData);

// The rectification window's "Életesemények": not modal; pressed again
// while the dialog is shown, it prepares the dialog anew and brings it to
// the front. The birth data are those of the chart in memory, read at each
// use, with the chart's name in the caption.
void OpenLifeEventsFromRectification(const ProgramState& state);

}  // namespace kelmora
