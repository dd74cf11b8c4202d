/*
 * Turns a clock time typed as local mean time or Greenwich time into the zone's standard time,
 * carrying whole days into the day number; TimeStandardOfIndex maps a dialog item onto its
 * standard.
 */
#include "engine/time_standard.h"

#include "engine/numeric.h"

namespace kelmora {
namespace {

constexpr int64_t kSecondsPerDay = 86400;

// Moves whole days from `value` into the day number until 0 <= value < span.
void RollIntoDay(int64_t& value, int64_t span, int32_t& dayNumber) {
  // One day per pass; afterwards 0 <= value < span.
  while (value < 0) {
    value += span;
    --dayNumber;
  }
  while (value >= span) {
    value -= span;
    ++dayNumber;
  }
}

}  // namespace

TimeStandard TimeStandardOfIndex(int32_t index) {
  switch (index) {
    case 1:
      return TimeStandard::kLocalMean;
    case 2:
      return TimeStandard::kGreenwich;
    default:
      return TimeStandard::kZone;
  }
}

ZoneMoment ToZoneTime(TimeStandard standard, int32_t dayNumber, int32_t hour, int32_t minute,
                      int32_t second, int32_t longitude, int32_t zone) {
  ZoneMoment moment{dayNumber, hour, minute, second};
  switch (standard) {
    case TimeStandard::kZone:
      break;
    case TimeStandard::kLocalMean: {
      // 240 s of time per degree and 4 s per arc-minute, east positive.
      const int64_t offset =
          240 * int64_t{Div(longitude, 3600)} + 4 * int64_t{Div(Mod(longitude, 3600), 60)};
      // Example: 12:00:00 with that offset in zone 1 gives 43200 - 4568 + 3600 = 42232 s, which is
      // 11:43:52.
      int64_t t =
          int64_t{hour} * 3600 + int64_t{minute} * 60 + second - offset + int64_t{zone} * 3600;
      RollIntoDay(t, kSecondsPerDay, moment.dayNumber);
      // After the roll t lies in [0, 86400), so these parts are never negative.
      moment.second = static_cast<int32_t>(t % 60);
      moment.hour = static_cast<int32_t>(t / 3600);
      moment.minute = static_cast<int32_t>((t - int64_t{moment.hour} * 3600 - moment.second) / 60);
      break;
    }
    case TimeStandard::kGreenwich: {
      // Only the hour moves; for example, 23h in zone 1 gives 24, which rolls to hour 0 of the
      // next day.
      int64_t h = int64_t{hour} + zone;
      RollIntoDay(h, 24, moment.dayNumber);
      moment.hour = static_cast<int32_t>(h);
      break;
    }
  }
  return moment;
}

}  // namespace kelmora
