#include "techniques/return_list.h"

#include <algorithm>
#include <optional>

#include "engine/chart_state.h"
#include "engine/crossing_search.h"
#include "engine/day_numbers.h"
#include "techniques/hit_search.h"

namespace kelmora {

namespace {

// Days from a return to the start of the next row's search: just past the
// next return, before the one after it.
constexpr int32_t kSunRowStep = 370;
constexpr int32_t kMoonRowStep = 32;

}  // namespace

std::vector<ReturnRow> FindReturnRows(int body, double targetArcsec, DateNumbers& start) {
  const int32_t step = body == kMoon ? kMoonRowStep : kSunRowStep;
  std::vector<ReturnRow> rows;
  int32_t searchDay = DayNumberOfDate(start.year, start.month, start.day);
  int32_t previousRecord = 0;  // the last return found; the next lies after it
  while (static_cast<int>(rows.size()) < kReturnListRows) {
    // A start past the table's last day with a successor walks back from
    // that day; the walk never goes below record 1, nor back to the return
    // already listed.
    const int32_t startRecord = std::min(searchDay - kRecordDayOffset, kLastCrossingRecord);
    const int32_t maxDays = startRecord - previousRecord;
    const std::optional<Crossing> crossing =
        FindCrossingBackward(body, targetArcsec, startRecord, maxDays);
    if (!crossing) break;
    ReturnRow row;
    DateOfDayNumber(crossing->dayNumber, row.year, row.month, row.day);
    if (row.year == kReturnListEndYear) break;
    row.hour = crossing->hour;
    row.minute = crossing->minute;
    row.second = crossing->second;
    rows.push_back(row);
    previousRecord = crossing->record;
    searchDay = crossing->dayNumber + step;
  }
  return rows;
}

QString ReturnRowText(const ReturnRow& row) { return HitLine({row, 'D'}, false); }

}  // namespace kelmora
