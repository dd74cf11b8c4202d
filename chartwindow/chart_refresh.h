#pragma once
// The computations of a chart refresh, without the window: the chart's time
// brought to its sidereal time, then the engine's steps with the shown-chart
// copies and, at their fixed points, the ruler texts and the decan lists.
// TForm1::RefreshChart wraps them with the status bar and the drawing.

#include <cstdint>
#include <optional>

#include "chartwindow/program_state.h"

namespace kelmora {

// Where a refresh begins.
enum class RefreshStart {
  kDayNumber,    // the day number from chartTime's date, summer time, place, sidereal time
  kHouseCusps,   // the caller has set the sidereal time, latitude and day number
  kSeparations,  // the orbs changed: cusps and longitudes are those on screen
};

// Which derived texts a refresh builds.
enum class RefreshTexts {
  kWhole,       // conjunction texts, rulerships, both ruler sentences and the decans
  kDecansOnly,  // the decans alone; the ruler texts keep those of the last whole refresh
};

struct RefreshOptions {
  RefreshStart start = RefreshStart::kHouseCusps;
  // With kDayNumber: the normalised date is written back into chartTime.
  bool writeDateBack = false;
  // With kDayNumber: status panels 3, 4, 5 and 1 show chartTime in "ZN" once
  // the sidereal time is known.
  bool showInStatusBar = false;
  RefreshTexts texts = RefreshTexts::kWhole;
  // The window is invalidated before the drawing, so a paint follows it.
  bool invalidate = false;
  // The latitude the house cusps are computed for in place of chartLatitude
  // (a chart recast for a place of its own); chartLatitude is left as it is.
  std::optional<int32_t> houseLatitude;

  // The clock button when it stops the clock.
  static RefreshOptions ClockForm() {
    return {RefreshStart::kDayNumber, true, true, RefreshTexts::kWhole, true, {}};
  }
  // "Vált" and "Horizont".
  static RefreshOptions FullViewForm() {
    return {RefreshStart::kDayNumber, false, false, RefreshTexts::kWhole, false, {}};
  }
  // "Mundán" and "Dekád" of the "Nézet" menu.
  static RefreshOptions ShortViewForm() {
    return {RefreshStart::kDayNumber, false, false, RefreshTexts::kDecansOnly, false, {}};
  }
  // Start-up (no invalidation), the timer, the new, personal-data and open
  // commands (with it): the caller has cast the chart up to its sidereal time.
  static RefreshOptions FromHouseCusps(bool invalidate) {
    return {RefreshStart::kHouseCusps, false, false, RefreshTexts::kWhole, invalidate, {}};
  }
  // The orb command.
  static RefreshOptions FromSeparations() {
    return {RefreshStart::kSeparations, false, false, RefreshTexts::kWhole, false, {}};
  }
};

// The day number taken afresh from chartTime's date (which it clamps), the
// date written back when asked, then the summer-time test, the atlas look-up
// and the sidereal time, which leaves chartDayNumber on the UT day. A
// personar or return chart on screen keeps the summer hour it was cast with
// (none): its clock time is standard zone time whatever the date.
void RunChartTimeSteps(ChartState& chart, bool writeDateBack, bool keepDaylightSaving = false);

// The engine's steps from `start` (kHouseCusps or kSeparations; kDayNumber
// counts as kHouseCusps here) to the planets in houses, each with its shown
// copies; PrepareRulership right after the conjunction groups and
// BuildRulerSentences after the houses when the texts are whole; the decan
// lists last.
void RunChartSteps(ProgramState& state, RefreshStart start, RefreshTexts texts,
                   std::optional<int32_t> houseLatitude = std::nullopt);

}  // namespace kelmora
