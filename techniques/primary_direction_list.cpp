/*
 * Builds the live primary-direction list. PrimaryDirectionChartOf gathers the natal MC, Sun, day
 * number and place from the program state; BuildPrimaryDirectionList then walks each day of the
 * span and, for each of the four directed columns, collects the aspect points within the orb of
 * the directed point. PrimaryDirectionLine formats a hit as date, Sun's house label, a column
 * indent and the hit text.
 */
#include "techniques/primary_direction_list.h"

#include <algorithm>
#include <array>

#include "engine/crossing_search.h"
#include "engine/day_numbers.h"
#include "engine/solar_return.h"
#include "platform/number_text.h"
#include "tables/tables.h"

namespace kelmora {

namespace {

// Blanks between the house label and each column's hits.
int ColumnIndent(DirectionColumn column) {
  switch (column) {
    case DirectionColumn::kDirectMc:
      return 5;
    case DirectionColumn::kConverseMc:
      return 20;
    case DirectionColumn::kDirectAscendant:
      return 32;
    case DirectionColumn::kConverseAscendant:
      return 46;
  }
  // Any column outside the four named ones falls back to the first indent of 5.
  return 5;
}

}  // namespace

PrimaryDirectionChart PrimaryDirectionChartOf(const ProgramState& state) {
  PrimaryDirectionChart chart;
  chart.natalMc = state.shown.shownHouseCusps[10];
  chart.natalSun = state.chart.planetLongitudes[kSun];
  chart.chartDayNumber = state.chart.chartDayNumber;
  chart.latitude = state.chart.chartLatitude;
  chart.longitude = state.chart.chartLongitude;
  // Holds a pointer into the state, not a copy, so the chart is good only while that state lives.
  chart.aspectPoints = &state.aspectPoints;
  return chart;
}

QString PrimaryDirectionLine(int32_t dayNumber, int32_t sunHouse, DirectionColumn column,
                             const QString& hitText) {
  int32_t year = 0;
  int32_t month = 0;
  int32_t day = 0;
  DateOfDayNumber(dayNumber, year, month, day);
  // For example, a direct-MC hit reads: the date text, three blanks, the Sun's house label, five
  // blanks, then the hits.
  return platform::DateText(year, month, day) + QStringLiteral("   ") + SunHouseLabel(sunHouse) +
         QString(ColumnIndent(column), QLatin1Char(' ')) + hitText;
}

QStringList BuildPrimaryDirectionList(const PrimaryDirectionChart& chart, int32_t year,
                                      int32_t month, int32_t day) {
  QStringList lines;
  // Without an aspect-point table the list is empty.
  if (!chart.aspectPoints) return lines;
  const AspectPointTable& aspectPoints = *chart.aspectPoints;

  const int32_t firstDay = DayNumberOfDate(year, month, day);
  // The solar-return search reads the record after the day.
  const int32_t lastDay = std::min(firstDay + kPrimaryDirectionDays - 1, kLastEphemerisDay - 1);

  const double natalRa = ComputeNatalMcRightAscension(chart.natalMc).value;
  const ObliqueAscensionRow row = BuildObliqueAscensionRow(chart.latitude);
  const double orb = PrimaryDirectionOrb();
  const double sunTarget = TargetArcsecOf(chart.natalSun);
  const auto sunHouseOfDay = [&](int32_t dayNumber) {
    // A supplied Sun-house function takes the place of the solar-return search.
    if (chart.sunHouseOfDay) return chart.sunHouseOfDay(dayNumber);
    return SunHouseInLastSolarReturn(sunTarget, dayNumber, chart.latitude, chart.longitude);
  };

  std::array<DirectionHits, 4> previous{};
  DirectionHits hits;
  for (int32_t dayNumber = firstDay; dayNumber <= lastDay; ++dayNumber) {
    // The arc depends only on the days elapsed since the chart's day.
    const double arc = DirectionArc(dayNumber - chart.chartDayNumber);
    for (size_t c = 0; c < kDirectionColumns.size(); ++c) {
      const DirectionColumn column = kDirectionColumns[c];
      const DirectedPoint point = ComputeDirectedPoint(column, natalRa, arc, row);
      CollectAspectPointHits(aspectPoints, DirectionWindowAround(point.longitude, orb), hits);
      // Days without hits leave the last line's hits standing.
      if (hits.Empty() || hits.SameText(previous[c])) continue;
      previous[c] = hits;
      lines.append(PrimaryDirectionLine(dayNumber, sunHouseOfDay(dayNumber), column, hits.Text()));
      // The cap can cut the list in the middle of a day's columns.
      if (lines.size() >= kPrimaryDirectionMaxLines) return lines;
    }
  }
  return lines;
}

}  // namespace kelmora
