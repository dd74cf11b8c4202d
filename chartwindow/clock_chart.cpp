#include "chartwindow/clock_chart.h"

#include "chartwindow/clock_text.h"
#include "chartwindow/main_window_texts.h"
#include "chartwindow/status_display.h"
#include "platform/clock.h"

namespace kelmora {

void UpdateClockChart(ProgramState& state, ChartWindowPort& window,
                      const std::function<void(const QString&)>& setStepperCaption) {
  ChartState& chart = state.chart;
  if (state.recalcPending) window.SetPanelText(kNamePanel, state.chartName);

  if (state.clockRunning) {
    ++state.clockTicks;
    const QDateTime now = platform::Now();
    const TimeNumbers time = ReadTimeText(state.clockText, LongTimeText(now));
    const DateNumbers date = ReadDateText(state.clockText, ShortDateText(now));
    chart.chartTime = {date.year, date.month, date.day, time.hour, time.minute, time.second};
    window.SetPanelText(kNamePanel, texts::kNow);
  }
  // The running clock's fresh date is normalised here; a requester's date
  // was normalised by the requester. Either way the day number comes from
  // the date: the stored one may be the UT day of the last refresh.
  RunChartTimeSteps(chart, state.clockRunning, state.derivedChartShown);

  state.timeStandardLabel = texts::kZoneTime;
  const ChartStatusTexts panels =
      MakeChartStatusTexts(chart.chartTime, state.timeStandardLabel, false, chart);
  window.SetPanelText(kDateTimePanel, panels.dateTime);
  window.SetPanelText(kPlacePanel, panels.place);
  window.SetPanelText(kCoordinatesPanel, panels.coordinates);
  window.SetPanelText(kArmcPanel, panels.armc);
  window.SetMemoText(QString());

  if (state.recalcPending && setStepperCaption) {
    setStepperCaption(window.PanelText(kDateTimePanel).left(20));
  }
}

}  // namespace kelmora
