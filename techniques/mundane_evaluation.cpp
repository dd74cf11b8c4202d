/*
 * Casts one moment on the mundane state's own chart and compares its houses.
 * EvaluateHouseAnalogies puts the date through the day-number and date steps and writes the
 * settled date back into the caller's clock time. It then looks up the place and hands the day
 * number and clock fields to EvaluateHouseAnalogiesAt, which runs the remaining steps and the
 * comparison. The place look-up is kept separate so that a caller can look the place up once and
 * then evaluate many moments.
 */
#include "techniques/mundane_evaluation.h"

#include "engine/day_numbers.h"
#include "engine/recompute.h"
#include "techniques/house_analogies.h"

namespace kelmora {

namespace {
constexpr EngineVariant kMundane = EngineVariant::kMundane;
}  // namespace

void LookUpMundanePlace(MundaneState& mundane, const std::string& chartPlaceName) {
  ChartState& chart = mundane.chart;
  // The name is copied only when it differs, but the place step runs either way.
  if (chart.chartPlaceName != chartPlaceName) chart.chartPlaceName = chartPlaceName;
  RunPlaceStep(chart, kMundane);
}

void EvaluateHouseAnalogies(MundaneState& mundane, ClockTime& chartTime,
                            const std::string& chartPlaceName) {
  ChartState& chart = mundane.chart;
  chart.chartTime = chartTime;
  RunDayNumberStep(chart, kMundane);
  RunDateStep(chart, kMundane);
  // Only the settled date goes back to the caller; hour, minute and second pass on as given.
  chartTime.year = chart.chartTime.year;
  chartTime.month = chart.chartTime.month;
  chartTime.day = chart.chartTime.day;
  LookUpMundanePlace(mundane, chartPlaceName);
  EvaluateHouseAnalogiesAt(mundane, chart.chartDayNumber, chartTime.hour, chartTime.minute,
                           chartTime.second);
}

void EvaluateHouseAnalogiesAt(MundaneState& mundane, int32_t dayNumber, int32_t hour,
                              int32_t minute, int32_t second, AnalogyRows rows) {
  ChartState& chart = mundane.chart;
  ShownChart& shown = mundane.shown;
  chart.chartDayNumber = dayNumber;
  // The date is rederived from the day number, so a day number alone fixes the calendar fields
  // before the steps read them.
  MhpDateOfDayNumber(dayNumber, chart.chartTime.year, chart.chartTime.month, chart.chartTime.day);
  chart.chartTime.hour = hour;
  chart.chartTime.minute = minute;
  chart.chartTime.second = second;

  RunDaylightSavingStep(chart, kMundane);
  RunSiderealTimeStep(chart, kMundane);
  RunHouseCuspStep(chart, shown, kMundane);
  RunPlanetPositionStep(chart, shown, kMundane);
  RunSeparationStep(chart, shown, kMundane);
  RunAspectStep(chart, shown, kMundane);
  RunConjunctionStep(chart, shown, kMundane);
  RunAspectDirectionStep(chart, shown, kMundane);
  RunPlanetHouseStep(chart, shown, kMundane);
  // Last, because it reads the cusps, body houses and shown copies that the steps above leave.
  CompareHouseAnalogies(chart, shown, mundane.analogies, rows);
}

}  // namespace kelmora
