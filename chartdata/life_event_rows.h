#pragma once
// How one life event reads in the life-events dialog's grid: its moment in
// Greenwich time and the texts of its fifteen columns.

#include <QString>
#include <array>
#include <cstdint>

#include "chartdata/life_event.h"

namespace kelmora {

inline constexpr int kEventColumns = 15;
// The column lefts of a filled row, columns 1..15.
inline constexpr std::array<int, kEventColumns> kEventColumnLefts = {
    7, 22, 180, 290, 318, 333, 348, 363, 378, 410, 520, 538, 556, 574, 632};
// The top of grid row 1..20: rows of 17 pixels, 2 apart, below the headings.
inline constexpr int kEventRowHeight = 17;
inline int EventRowTop(int row) { return row * (kEventRowHeight + 2) + 133; }

// The event's date and hour in Greenwich time: its clock time less its zone
// and summer hour, the date rolled by one day where the hour leaves 0..23.
// The minute and second stay the event's own.
struct EventGmt {
  int32_t dayNumber = 0;
  int32_t year = 0;
  int32_t month = 0;
  int32_t day = 0;
  int32_t hour = 0;
  bool operator==(const EventGmt&) const = default;
};
// A moment before the table's first day shows the first day's date; its day
// number stays the day before, where no solar return is searched.
EventGmt GmtOfEvent(const LifeEvent& event);

// The fifteen texts of row `row` showing `event`. Column 15 is the label of
// the Sun's house (`padded`: the two-character labels, as entering an event
// writes them), empty for a house outside 1..12.
std::array<QString, kEventColumns> EventRowTexts(const LifeEvent& event, int row, bool padded);

}  // namespace kelmora
