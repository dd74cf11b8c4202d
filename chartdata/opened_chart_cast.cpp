#include "chartdata/opened_chart_cast.h"

#include "chartdata/apply_entered_chart.h"
#include "chartwindow/main_window_texts.h"
#include "engine/day_numbers.h"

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
  // A UT hour of 24 or more keeps the civil day; below 0 the day before.
  ShowEnteredChart(state, window);
}

}  // namespace kelmora
