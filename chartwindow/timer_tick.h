#pragma once
// The main window's 250 ms tick: the marquees, the live work of the
// non-modal windows, the clock chart and the full chart refresh on a request
// or once every 251 ticks of the running clock.

#include <QString>
#include <functional>

#include "chartwindow/chart_window_port.h"
#include "chartwindow/program_state.h"

namespace kelmora {

inline constexpr int kTimerInterval = 250;  // milliseconds

// The work of windows that join the tick once they exist; an empty hook is
// skipped.
struct TickHooks {
  std::function<void(const QString&)> setMediaCaption;    // the media window's caption
  std::function<void()> refreshMundaneComparison;         // while mundaneWindowOpen
  std::function<void(const QString&)> setStepperCaption;  // after a stepper request
  std::function<void()> rebuildRectificationListing;      // after a full refresh
  std::function<void()> rebuildPrimaryDirectionList;      // after a full refresh
};

// Everything a tick reads and writes, as the main window holds it.
struct TimerTickContext {
  ProgramState& state;
  ChartWindowPort& window;
  TickHooks hooks;
  // Set while a tick runs, its error message included: a tick that comes
  // meanwhile (from the message box's own loop) returns at once.
  bool tickRunning = false;
};

// The first gate: the clock update runs on this tick.
bool TickUpdatesClock(const ProgramState& state);
// The second gate, after the clock update: a full refresh is due on a
// request, or when the running clock has counted past 250 ticks.
bool TickRefreshesChart(const ProgramState& state);

// One tick (Timer1Timer), in its order: marquees; the mundane-house
// comparison while its window is open; past the first gate the clock update;
// past the second the requests cleared, the full refresh from the house
// cusps (all ruler texts, the window invalidated), clockTicks := 0, and the rectification and
// primary-direction lists while they are live. An exception ends the tick
// and is shown in one message box; no tick runs while that box is up.
void RunTimerTick(TimerTickContext& tick);

}  // namespace kelmora
