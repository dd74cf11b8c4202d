#pragma once
// The solar and lunar return list: up to ten consecutive returns of the Sun
// or the Moon to a target longitude, the first being the last one on or
// before a start date, each with its date and truncated UT time.

#include <QString>
#include <cstdint>
#include <vector>

#include "chartwindow/clock_text.h"
#include "engine/chart_state.h"

namespace kelmora {

inline constexpr int kReturnListRows = 10;
// A list stops before the first return that falls in this year.
inline constexpr int32_t kReturnListEndYear = 2067;

// A row: the return's UT date and clock time.
using ReturnRow = ClockTime;

// The returns of body 1 (Sun) or 2 (Moon) to targetArcsec (0 ≤ T < 1296000)
// from the start date (clamped in place). Each next search starts 370 (Sun)
// or 32 (Moon) days after the return found and walks back to the next one.
// The list ends at 10 rows, before a return in 2067, and where a return
// cannot be found inside the table (the rows found stay).
std::vector<ReturnRow> FindReturnRows(int body, double targetArcsec, DateNumbers& start);

// "2001.07.05. 07:04:09 GMT": the year unpadded, the rest in two digits.
QString ReturnRowText(const ReturnRow& row);

}  // namespace kelmora
