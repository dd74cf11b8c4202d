#include "chartwindow/chart_refresh.h"

#include "engine/recompute.h"

namespace kelmora {

void RunChartTimeSteps(ChartState& chart, bool writeDateBack, bool keepDaylightSaving) {
  // The stored day number is the UT day of the last refresh, never a start.
  RunDayNumberStep(chart);
  if (writeDateBack) RunDateStep(chart);
  if (!keepDaylightSaving) RunDaylightSavingStep(chart);
  RunPlaceStep(chart);
  RunSiderealTimeStep(chart);
}

void RunChartSteps(ProgramState& state, RefreshStart start, RefreshTexts texts,
                   std::optional<int32_t> houseLatitude) {
  ChartState& chart = state.chart;
  ShownChart& shown = state.shown;
  const bool whole = texts == RefreshTexts::kWhole;

  if (start == RefreshStart::kSeparations) {
    // The chart on screen is the one to recompute: a side cast may have left
    // other cusps or longitudes in the work variables since it was drawn.
    chart.planetLongitudes = shown.shownPlanetLongitudes;
    chart.houseCusps = shown.shownHouseCusps;
  } else {
    if (houseLatitude) {
      const int32_t own = chart.chartLatitude;
      chart.chartLatitude = *houseLatitude;
      RunHouseCuspStep(chart, shown);
      chart.chartLatitude = own;
    } else {
      RunHouseCuspStep(chart, shown);
    }
    RunPlanetPositionStep(chart, shown);
  }
  RunSeparationStep(chart, shown);
  RunAspectStep(chart, shown);
  RunConjunctionStep(chart, shown);
  if (whole) PrepareRulership(chart, shown, state.rulers);
  RunAspectDirectionStep(chart, shown);
  RunPlanetHouseStep(chart, shown);
  if (whole) BuildRulerSentences(chart, shown, state.rulers);
  BuildDecanLists(shown, state.decans);
}

}  // namespace kelmora
