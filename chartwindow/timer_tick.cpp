#include "chartwindow/timer_tick.h"

#include <exception>

#include "chartwindow/clock_chart.h"
#include "chartwindow/marquee.h"
#include "platform/guard.h"

namespace kelmora {
namespace {

void RunTickPhases(TimerTickContext& tick) {
  ProgramState& state = tick.state;
  RunMarquees(state, tick.window, tick.hooks.setMediaCaption);
  if (state.mundaneWindowOpen && tick.hooks.refreshMundaneComparison) {
    tick.hooks.refreshMundaneComparison();
  }

  if (!TickUpdatesClock(state)) return;
  UpdateClockChart(state, tick.window, tick.hooks.setStepperCaption);

  if (!TickRefreshesChart(state)) return;
  state.recalcPending = false;
  state.mundaneSearchDone = false;
  tick.window.RefreshChart(RefreshOptions::FromHouseCusps(true));
  state.clockTicks = 0;

  if (state.rectificationActive && tick.hooks.rebuildRectificationListing) {
    tick.hooks.rebuildRectificationListing();
  }
  if (state.primaryDirectionsActive && tick.hooks.rebuildPrimaryDirectionList) {
    tick.hooks.rebuildPrimaryDirectionList();
  }
}

}  // namespace

bool TickUpdatesClock(const ProgramState& state) {
  return state.mundaneSearchDone || state.recalcPending || state.clockRunning;
}

bool TickRefreshesChart(const ProgramState& state) {
  return state.mundaneSearchDone || state.recalcPending || state.clockTicks > 250;
}

void RunTimerTick(TimerTickContext& tick) {
  if (tick.tickRunning) return;
  tick.tickRunning = true;
  try {
    RunTickPhases(tick);
  } catch (...) {
    // Shown here, with the guard still up: the message box's loop keeps the
    // timer firing, and a failing tick must not open a box on every one.
    platform::ShowException(std::current_exception());
  }
  tick.tickRunning = false;
}

}  // namespace kelmora
