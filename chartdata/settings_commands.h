#pragma once
// The commands of the menu "Beállítások" that the chart-data module brings:
// "Orbisok" (the orb dialog, then the chart recomputed from its
// separations), "Léptet" (the time stepper docked at the main window's
// right edge) and "Szimbólumok" (the symbol-font dialog, then the chart
// redrawn); with the timer's hook that writes the stepped moment into the
// stepper's caption. The side buttons "Léptet" and "Orbis" run the same
// commands through their menu items.

namespace kelmora {

class TForm1;
class TForm6;
class TForm7;
class TForm9;

// Binds the three commands and the stepper caption hook, and enables the
// menu items (and with them their side buttons).
void BindSettingsCommands(TForm1& form, TForm6& orbs, TForm7& stepper, TForm9& symbols);

// "Léptet": the stepper placed at the main window's right edge, 30 pixels
// below its top, and shown; a visible stepper is placed anew and raised.
void Radixlepteto1Click(TForm7& stepper, TForm1& form);

// "Orbisok": a new grid of orbTable on the dialog, centred, shown modal;
// then, however it closed, the chart on screen recomputed from its
// separations with the orbs as they now stand, and drawn.
void Orbisok1Click(TForm6& dialog, TForm1& form);

// "Szimbólumok": the list of the symbol font files, the dialog docked and
// shown modal; then the chart drawn again in the face it leaves.
void Szimbolumok1Click(TForm9& dialog, TForm1& form);

}  // namespace kelmora
