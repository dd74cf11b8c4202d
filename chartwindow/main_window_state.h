#pragma once
// The main window's switches and chart texts that its commands, its timer and
// its paint handler share, beside the chart itself (ProgramState). One object
// of the main window holds them; a test builds a fresh one.

#include <QString>
#include <cstdint>
#include <string>

#include "chart_state.h"

namespace kelmora {

struct MainWindowState {
  // The chart follows the system clock while set; the clock button toggles
  // it, the view, print and chart commands and the stepper clear it.
  bool clockRunning = true;
  // Ticks of the running clock since the timer's last full refresh; a full
  // refresh comes once it is above 250. The clock button sets 251.
  int32_t clockTicks = 0;
  // Requests that the next tick serves with a full refresh and clears: the
  // stepper's, and the mundane-house window's after its search.
  bool recalcPending = false;
  bool mundaneSearchDone = false;
  // Live windows whose work the timer runs; only their owners switch them.
  bool mundaneWindowOpen = false;
  bool rectificationActive = false;
  bool primaryDirectionsActive = false;
  // The paint handler draws nothing while set.
  bool paintSuppressed = false;
  // A personar or return chart is on screen in place of the radix.
  bool derivedChartShown = false;

  QString chartName;  // empty until a chart is entered or opened
  QString chartNote;  // the note of the chart on screen
  QString radixNote;  // the note the memo shows again when the clock stops
  // The standard of the shown time: "ZN", "LMT" or "GMT".
  QString timeStandardLabel = QStringLiteral("ZN");
  // The moment the chart returns to when the clock stops.
  ClockTime stoppedChartTime;
  // The radix's place while a derived chart is shown.
  std::string previousPlaceName;
};

}  // namespace kelmora
