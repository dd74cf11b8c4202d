#pragma once
// The verdict-change search of the mundane-house rectification: from a start
// moment it samples the verdict every 30 seconds in one direction; at the
// first sample whose verdict differs from the start's it returns to the
// sample before and walks on one second at a time, so the moment found is
// exact to the second. It never evaluates outside the ephemeris's zone-time
// range, and it stops when the caller's poll says so.

#include <cstdint>
#include <functional>
#include <string>

#include "engine/chart_state.h"

namespace kelmora {

enum class SearchDirection { kForward, kBackward };
enum class SearchEnd { kFound, kTableEdge, kCancelled };

// The range a search evaluates, zone time at the atlas's zone: from 01:00 on
// the first day of the ephemeris (the first moment whose UT day has a
// record) to the last second of its last whole year.
inline constexpr ClockTime kSearchRangeStart{1900, 1, 1, 1, 0, 0};
inline constexpr ClockTime kSearchRangeEnd{2078, 12, 31, 23, 59, 59};

// The verdict at a zone clock time on a day number; one call per sample.
using VerdictAt =
    std::function<std::string(int32_t dayNumber, int32_t hour, int32_t minute, int32_t second)>;

struct SearchResult {
  SearchEnd end = SearchEnd::kCancelled;
  ClockTime moment;  // kFound: the first second with a verdict other than the start's
  int64_t samples = 0;
};

// `start`'s date is clamped to the years 1900..2078, months 1..12 and days
// 1..32 and normalised through its day number, the clock time kept: a start
// in 1850 or 2100 begins on the same month, day and time of 1900 or 2078.
// A moment still outside the range after that (1 January 1900 before 01:00,
// or 32 December 2078) begins at the range's nearer end. `keepGoing` is asked before every
// sample; false ends the search as cancelled.
SearchResult FindVerdictChange(SearchDirection direction, const ClockTime& start,
                               const VerdictAt& verdictAt, const std::function<bool()>& keepGoing);

}  // namespace kelmora
