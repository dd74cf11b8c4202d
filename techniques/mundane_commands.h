#pragma once
// The main window's way into the mundane-house rectification: the menu
// command "Mundánházas pontosítás" (which the side button "MHP" runs) and
// the timer's live comparison.

namespace kelmora {

class TForm1;
class TForm8;

void BindMundaneCommands(TForm1& form, TForm8& mundaneWindow);

}  // namespace kelmora
