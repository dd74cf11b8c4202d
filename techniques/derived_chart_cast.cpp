#include "techniques/derived_chart_cast.h"

#include "chartwindow/main_window_texts.h"
#include "chartwindow/status_display.h"
#include "engine/day_numbers.h"
#include "engine/place.h"
#include "engine/sidereal_time.h"

namespace kelmora {
namespace {

const QString kBack = QStringLiteral("Vissza");

}  // namespace

void CastDerivedChart(ProgramState& state, ChartWindowPort& window, const QString& shortTitle,
                      const ClockTime& hitUt, const QString& placeText) {
  ChartState& chart = state.chart;
  state.clockRunning = false;
  window.SetClockButtonCaption(kBack);
  window.SetPanelText(kKindPanel, shortTitle);
  state.chartView = kRadixView;
  window.SetViewButtonCaption(texts::kMundane);
  window.SetPanelText(kNamePanel, state.chartName + QLatin1Char(' '));

  // The clock button returns to the radix at its own place, also after a
  // second cast made over the first.
  if (!state.derivedChartShown) state.previousPlaceName = chart.chartPlaceName;
  chart.chartPlaceName = placeText.toStdString();
  state.derivedChartShown = true;

  ClockTime& t = chart.chartTime;
  t = hitUt;
  chart.chartDayNumber = DayNumberOfDate(t.year, t.month, t.day);
  DateOfDayNumber(chart.chartDayNumber, t.year, t.month, t.day);
  chart.chartDaylightSaving = 0;
  LookUpPlace(chart.chartPlaceName, chart.chartTimeZone, chart.chartLatitude, chart.chartLongitude,
              chart.chartLatitudeLetter, chart.chartLongitudeLetter);

  // Standard zone time of the place, without a summer hour.
  t.hour += chart.chartTimeZone;
  RollHourAcrossMidnight(t.hour, chart.chartDayNumber);
  DateOfDayNumber(chart.chartDayNumber, t.year, t.month, t.day);
  ComputeSiderealTime(t.hour, t.minute, t.second, chart.chartTimeZone, chart.chartDaylightSaving,
                      chart.siderealHour, chart.siderealMinute, chart.siderealSecond,
                      chart.chartLongitude, chart.chartDayNumber, chart.chartDayFraction);

  const ChartStatusTexts status = MakeChartStatusTexts(t, QStringLiteral("ZN"), false, chart);
  window.SetPanelText(kDateTimePanel, status.dateTime);
  window.SetPanelText(kPlacePanel, status.place);
  window.SetPanelText(kCoordinatesPanel, status.coordinates);
  window.SetPanelText(kArmcPanel, status.armc);
  window.SetMemoText(state.chartNote);

  window.RefreshChart(RefreshOptions::FromHouseCusps(true));
}

}  // namespace kelmora
