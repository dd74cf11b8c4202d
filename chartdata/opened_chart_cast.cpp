#include "opened_chart_cast.h"

#include "day_numbers.h"
#include "main_window_texts.h"
#include "recompute.h"
#include "status_display.h"

namespace kelmora {

void CastOpenedChart(ProgramState& state, ChartWindowPort& window) {
  ChartState& chart = state.chart;
  chart.chartTime.hour = state.enteredTime.hour;
  chart.chartTime.minute = state.enteredTime.minute;
  chart.chartTime.second = state.enteredTime.second;
  // The stored date is clamped in place; a day past its month runs on into
  // the next one in chartTime only.
  DateNumbers& date = state.enteredDate;
  chart.chartDayNumber = DayNumberOfDate(date.year, date.month, date.day);
  DateOfDayNumber(chart.chartDayNumber, chart.chartTime.year, chart.chartTime.month,
                  chart.chartTime.day);
  state.timeStandardLabel = texts::kZoneTime;
  state.timeStandardIndex = 0;  // a chart file holds zone time
  window.SetMemoText(state.chartNote);
  state.clockRunning = false;
  window.SetClockButtonCaption(texts::kNow);
  state.chartView = kRadixView;
  window.SetViewButtonCaption(texts::kMundane);
  window.SetPanelText(kKindPanel, texts::kRadix);
  window.SetPanelText(kNamePanel, state.chartName + QLatin1Char(' '));
  window.RepaintNow();
  chart.radixTime = chart.chartTime;
  // A UT hour of 24 or more keeps the civil day; below 0 the day before.
  RunSiderealTimeStep(chart);
  state.stoppedChartTime = chart.chartTime;
  state.radixNote = state.chartNote;

  const ClockTime entered{date.year,
                          date.month,
                          date.day,
                          state.enteredTime.hour,
                          state.enteredTime.minute,
                          state.enteredTime.second};
  const ChartStatusTexts status =
      MakeChartStatusTexts(entered, state.timeStandardLabel, true, chart);
  window.SetPanelText(kDateTimePanel, status.dateTime);
  window.SetPanelText(kPlacePanel, status.place);
  window.SetPanelText(kCoordinatesPanel, status.coordinates);
  window.SetPanelText(kArmcPanel, status.armc);
}

}  // namespace kelmora
