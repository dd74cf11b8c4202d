/*
 * Puts a chart typed or opened by the user on screen. ShowEnteredChart first sets the captions and
 * panels and repaints. It then runs the sidereal-time step and takes the radix and stopped-chart
 * copies. It ends by writing the status panels from the values as typed. ApplyEnteredChart adds
 * the refresh that the opened-chart path leaves out.
 */
#include "chartdata/apply_entered_chart.h"

#include "chartwindow/main_window_texts.h"
#include "chartwindow/status_display.h"
#include "engine/recompute.h"

namespace kelmora {

void ShowEnteredChart(ProgramState& state, ChartWindowPort& window) {
  ChartState& chart = state.chart;
  window.SetMemoText(state.chartNote);
  state.clockRunning = false;
  window.SetClockButtonCaption(texts::kNow);
  state.chartView = kRadixView;
  window.SetViewButtonCaption(texts::kMundane);
  window.SetPanelText(kKindPanel, texts::kRadix);
  window.SetPanelText(kNamePanel, state.chartName + QLatin1Char(' '));
  // The repaint comes before any computation, so the new captions show first.
  window.RepaintNow();

  RunSiderealTimeStep(chart);
  // These copies are taken after the sidereal step, so they hold whatever that step leaves in
  // chartTime.
  state.stoppedChartTime = chart.chartTime;
  chart.radixTime = chart.chartTime;
  KeepRadixPlace(chart);
  state.radixNote = state.chartNote;

  // The birth data as typed, in the standard they were typed in.
  const ClockTime entered{state.enteredDate.year,   state.enteredDate.month,
                          state.enteredDate.day,    state.enteredTime.hour,
                          state.enteredTime.minute, state.enteredTime.second};
  // The panels use the typed date and time with their standard label, not chart.chartTime, so they
  // match what the user entered.
  const ChartStatusTexts panels =
      MakeChartStatusTexts(entered, state.timeStandardLabel, true, chart);
  window.SetPanelText(kDateTimePanel, panels.dateTime);
  window.SetPanelText(kPlacePanel, panels.place);
  window.SetPanelText(kCoordinatesPanel, panels.coordinates);
  window.SetPanelText(kArmcPanel, panels.armc);
}

void ApplyEnteredChart(ProgramState& state, ChartWindowPort& window) {
  ShowEnteredChart(state, window);
  window.RefreshChart(RefreshOptions::FromHouseCusps(true));
}

}  // namespace kelmora
