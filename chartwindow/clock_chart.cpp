#include "clock_chart.h"

#include "clock.h"
#include "recompute.h"
#include "status_display.h"

namespace kelmora {

void PrepareChartMoment(ChartState& chart, bool writeDateBack) {
  RunDayNumberStep(chart);
  if (writeDateBack) RunDateStep(chart);
  RunDaylightSavingStep(chart);
  RunPlaceStep(chart);
  RunSiderealTimeStep(chart);
}

void UpdateClockChart(ChartState& chart, MainWindowState& state, ClockTextState& split,
                      ChartWindowPort& window,
                      const std::function<void(const QString&)>& setStepperCaption) {
  if (state.recalcPending) window.SetPanelText(kNamePanel, state.chartName);

  if (state.clockRunning) {
    ++state.clockTicks;
    const QDateTime now = platform::Now();
    const TimeNumbers time = ReadTimeText(split, LongTimeText(now));
    const DateNumbers date = ReadDateText(split, ShortDateText(now));
    chart.chartTime = {date.year, date.month, date.day, time.hour, time.minute, time.second};
    window.SetPanelText(kNamePanel, QStringLiteral("Most"));
  }
  // The running clock's fresh date is normalised here; a requester's date
  // was normalised by the requester.
  PrepareChartMoment(chart, state.clockRunning);

  state.timeStandardLabel = QStringLiteral("ZN");
  const ChartStatusTexts texts =
      MakeChartStatusTexts(chart.chartTime, state.timeStandardLabel, false, chart);
  window.SetPanelText(kDateTimePanel, texts.dateTime);
  window.SetPanelText(kPlacePanel, texts.place);
  window.SetPanelText(kCoordinatesPanel, texts.coordinates);
  window.SetPanelText(kArmcPanel, texts.armc);
  window.SetMemoText(QString());

  if (state.recalcPending && setStepperCaption) {
    setStepperCaption(window.PanelText(kDateTimePanel).left(20));
  }
}

}  // namespace kelmora
