#pragma once
// "Horoszkóp" > "Új" and "Horoszkóp" > "Személyi adatok": the personal-data
// dialog filled for a new chart or for the chart on screen, centred on the
// main window and shown modally; after "Rendben" the entered chart becomes
// the chart on screen (ApplyEnteredChart). "Mégsem" and the close box apply
// nothing.

#include "chartwindow/chart_window_port.h"
#include "platform/form.h"

namespace kelmora {

class TForm1;
class TForm2;

// The fields for a new chart: name "Új képlet", empty note, zone time with
// no item of the group selected, the date and time last entered, the chart's
// place with the atlas's zone and coordinates for it and the summer-time
// test of the entered moment. Writes no chart or person variable.
void PresetNewChart(TForm2& dialog);
// The fields for the chart on screen: its name, note, summer-time hour, zone
// and coordinates, the date and time last entered and the standard they were
// entered in, selected in the group. Nothing is looked up or tested.
void PresetPersonalData(TForm2& dialog);

// The two menu commands: the preset, the placement on `mainForm`, the modal
// display (read as cancelled unless "Rendben" closes it), then
// ApplyEnteredChart on `window` after "Rendben".
void Uj1Click(TForm2& dialog, const platform::Form& mainForm, ChartWindowPort& window);
void Szemely_adatok1Click(TForm2& dialog, const platform::Form& mainForm, ChartWindowPort& window);

// Binds "Új" and "Személyi adatok" of the main window to the dialog and
// enables them.
void BindPersonalDataCommands(TForm1& form, TForm2& dialog);

}  // namespace kelmora
