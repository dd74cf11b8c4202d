#pragma once
// The primary-direction list: from a start date, 3661 days in a row, each
// day's four directed angles (dMC, cMC, dAsc, cAsc) tested against the natal
// aspect points; a line whenever an angle's hits are not empty and differ
// from those of that angle's last line, with the day's date and the Sun's
// house in the last solar return on or before it. At most 22 lines. The
// window's "Rendben" and the timer's rebuild both run it; it reads the chart
// it is given and writes nothing else.

#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>

#include "chartwindow/program_state.h"
#include "techniques/direction_columns.h"

namespace kelmora {

inline constexpr int32_t kPrimaryDirectionDays = 3661;
inline constexpr int kPrimaryDirectionMaxLines = 22;

// What a run reads of the chart on screen.
struct PrimaryDirectionChart {
  double natalMc = 0;          // the shown Midheaven, degrees
  double natalSun = 0;         // the chart's Sun, degrees: the returns' target
  int32_t chartDayNumber = 0;  // the chart's UT day: age 0
  int32_t latitude = 0;        // the chart place, arc-seconds, north and east positive
  int32_t longitude = 0;
  const AspectPointTable* aspectPoints = nullptr;  // as the last drawing left them
  // The Sun's house in the last return on or before a UT day, 0 for none;
  // empty: the solar return cast at the chart place on a scratch state.
  std::function<int32_t(int32_t dayNumber)> sunHouseOfDay;
};

PrimaryDirectionChart PrimaryDirectionChartOf(const ProgramState& state);

// One line: the day's date "YYYY.MM.DD.", three blanks, the house label, the
// column's blanks and the hit letters.
QString PrimaryDirectionLine(int32_t dayNumber, int32_t sunHouse, DirectionColumn column,
                             const QString& hitText);

// The list for a start date (a day past the end of its month runs on into
// the next month; the year is held to the table's). The walk stops before a
// day without a next ephemeris record.
QStringList BuildPrimaryDirectionList(const PrimaryDirectionChart& chart, int32_t year,
                                      int32_t month, int32_t day);

}  // namespace kelmora
