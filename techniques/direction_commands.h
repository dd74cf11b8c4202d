#pragma once
// The tertiary-direction and solar-ingress commands of the main window
// ("Tercier direkció", the side button "Tercier", "Szolár ingresszió"): one
// routine in two modes. It presets the date dialog to the last confirmed
// target date, shows it with the result for that date, and after "Rendben"
// keeps the date and writes it with the result as one line at the top of the
// main window, straight onto its canvas (no paint draws the line again).

#include <QString>

#include "chartwindow/clock_text.h"

namespace kelmora {

namespace platform {
class Canvas;
class Form;
}  // namespace platform

// The orb in days that each run of the commands starts from, and the
// program's start value.
inline constexpr int kDirectionOrbPreset = 45;

class ChartWindowPort;
class TForm1;
class TForm3;

void RunDirectionCommand(TForm3& dialog, ChartWindowPort& window, const platform::Form& mainForm,
                         bool tertiary);

// The result line: the date "1900.03.03. " in "Ariel" 24 at (55, 7), then
// the glyphs in the symbol font at (175, 7), or the mode's "none" text in
// "Ariel". The canvas is left with the symbol face at height 24.
void DrawDirectionResultLine(platform::Canvas& canvas, const DateNumbers& date,
                             const QString& result, const QString& symbolFace, bool tertiary);

// Binds the two menu items to the commands and enables them.
void BindDirectionCommands(TForm1& form, TForm3& dialog);

}  // namespace kelmora
