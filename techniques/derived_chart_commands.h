#pragma once
// The personar and return commands: recast the radix on a copy, search its
// hits, list them in the Sun-passage dialog and, after "Rendben", cast the
// chosen one on the main window. One routine serves both kinds.

#include "chartwindow/chart_window_port.h"
#include "chartwindow/program_state.h"

namespace kelmora {

namespace platform {
class Form;
}
class TForm14;

enum class DerivedChartKind { kPersonar, kReturn };

// index: the personar point 1..11 (Ascendant, MC, Moon .. Pluto) or the
// return body 1..7 (Sun .. Saturn). mainForm is the window the dialog is
// centred on.
void ShowDerivedChartList(DerivedChartKind kind, int index, ProgramState& state,
                          ChartWindowPort& window, TForm14& dialog, const platform::Form& mainForm);

}  // namespace kelmora
