#pragma once
// How the main window reaches the chart-data windows: their menu items, side
// buttons, timer hooks and the exit query's save are bound here, once the
// module's windows exist.

namespace kelmora {

class TForm1;
struct ChartDataState;

void InstallChartDataCommands(TForm1& form, ChartDataState& data);

}  // namespace kelmora
