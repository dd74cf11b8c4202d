#pragma once
// How the main window reaches the technique windows: their menu items, side
// buttons and timer hooks are bound here, once the module's windows exist.

namespace kelmora {

class TForm1;
struct ChartDataState;
struct TechniqueState;

void InstallTechniqueCommands(TForm1& form, ChartDataState& data, TechniqueState& techniques);

}  // namespace kelmora
