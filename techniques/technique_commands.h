#pragma once
// How the main window reaches the technique windows: their menu items, side
// buttons and timer hooks are bound here, once the module's windows exist.

namespace kelmora {

class TForm1;

// Sets the techniques' start values in the program state (the rectification
// orb, the date dialog's tertiary mode, the direction orb), then binds the
// commands of the technique windows that exist.
void InstallTechniqueCommands(TForm1& form);

}  // namespace kelmora
