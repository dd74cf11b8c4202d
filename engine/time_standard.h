#pragma once
// The three standards in which a birth time can be typed, and the zone time
// of a clock time typed in one of them.

#include <cstdint>

namespace kelmora {

// In the order of the personal-data dialog's radio group.
enum class TimeStandard : int32_t {
  kZone = 0,       // "ZN": the civil clock time of the place, summer hour included
  kLocalMean = 1,  // "LMT": local mean time of the longitude
  kGreenwich = 2,  // "GMT": Greenwich mean time
};

// The standard of a radio-group item; no item (-1) and any other number give
// zone time.
TimeStandard TimeStandardOfIndex(int32_t index);

// A moment of zone time: the civil day and the clock time of that day.
struct ZoneMoment {
  int32_t dayNumber = 0;
  int32_t hour = 0;
  int32_t minute = 0;
  int32_t second = 0;
  bool operator==(const ZoneMoment&) const = default;
};

// The standard time of `zone` (hours east, no summer hour added) of a clock
// time typed in `standard` on the day `dayNumber`. Local mean time loses 4
// seconds of time per arc-minute of `longitude` (arc-seconds east; whole
// arc-minutes are counted, toward zero) and gains the zone's hours; Greenwich
// time gains the zone's hours. The day moves by as many days as it takes to
// bring the clock time into 00:00:00..23:59:59. Zone time stands as typed.
ZoneMoment ToZoneTime(TimeStandard standard, int32_t dayNumber, int32_t hour, int32_t minute,
                      int32_t second, int32_t longitude, int32_t zone);

}  // namespace kelmora
