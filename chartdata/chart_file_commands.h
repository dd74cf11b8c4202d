#pragma once
// "Mentés" and "Megnyitás": the chart on screen with its life events saved
// to a chart file, and a chart file opened as the chart on screen.

#include <functional>

#include "chartdata/life_event.h"
#include "chartwindow/chart_window_port.h"
#include "chartwindow/program_state.h"
#include "platform/dialogs.h"

namespace kelmora {

class TForm1;
class TForm5;
struct ChartDataState;

// The save: the chart record is taken as the chart stands when the command
// starts; the events after the dialog. The file replaces an existing one
// only once every record is written, so a failed save leaves the old file
// as it was and shows "File írási hiba!". chartStepped is cleared once the
// file is written. True when the file was written or the dialog was
// cancelled; false when writing failed.
bool SaveChart(ProgramState& state, const LifeEventTable& events, platform::FileDialog& dialog);

// The open: the chosen file is read (read-only, and only a regular file:
// a named pipe, a device or a folder is refused at once) and checked whole
// before anything is stored; a file that is no sound chart file changes
// nothing and shows "File olvasási hiba!". Then the clock stops (so no tick
// replaces the stored zone and place during the media step), the media step
// runs, the chart is cast and refreshed, and chartStepped is cleared. A
// failure after the read shows the same message. True when the chart was
// read into the state (its life events replace the table), whether or not
// the later steps succeeded.
bool OpenChart(ProgramState& state, LifeEventTable& events, ChartWindowPort& window,
               platform::FileDialog& dialog, const std::function<void()>& mediaStep);

// Binds "Megnyitás", "Mentés" (and the exit query's save) and the media
// window's caption marquee, and enables the two items. A chart read by
// "Megnyitás" brings the life-events dialog (Form10) up to its table.
void BindChartFileCommands(TForm1& form, ChartDataState& data, TForm5& media);

}  // namespace kelmora
