#pragma once
// The time stepper's sixteen steps of a chart clock time: a year, a month, a
// day, an hour, a minute, ten minutes, a second or ten seconds forward or
// back. The day number does the calendar work: the year and month steps
// change their field first and then normalise the date through the day
// number; the other steps take the day number of the (clamped) date first,
// carry from second to minute to hour into the day number, and write the
// date of that day number back.

#include <cstdint>

#include "engine/chart_state.h"

namespace kelmora {

// In the order of the stepper's buttons.
enum class ClockStep : int {
  kYearUp,
  kYearDown,
  kMonthUp,
  kMonthDown,
  kDayUp,
  kDayDown,
  kHourUp,
  kHourDown,
  kMinuteUp,
  kMinuteDown,
  kTenMinutesUp,
  kTenMinutesDown,
  kSecondUp,
  kSecondDown,
  kTenSecondsUp,
  kTenSecondsDown,
};
inline constexpr int kClockStepCount = 16;

// The first and the last moment a step may reach: 1900-01-01 00:00:00 and
// 2078-12-31 23:59:59, the span of the ephemeris with a following record.
inline constexpr ClockTime kFirstSteppableMoment{1900, 1, 1, 0, 0, 0};
inline constexpr ClockTime kLastSteppableMoment{2078, 12, 31, 23, 59, 59};

// Steps `time` and stores the day number of its new date in `dayNumber`.
// A step whose result would lie outside the steppable span changes nothing
// in `time` (the day number is then that of its date, which is left as it
// was) and gives false.
//
// Carries: a field past its top (month 12, hour 23, minute and second 59)
// takes its bottom value, or its changed value - 60 on a ten-step, and moves
// the next field by one; downward the same with the top value or + 60. A
// field is corrected once at most, and only when its own step or a carry
// reaches it, so a second of 75 from a chart file gives 0 with "+", 25 with
// "++", 74 with "-" and 65 with "--".
bool StepClockTime(ClockTime& time, int32_t& dayNumber, ClockStep step);

}  // namespace kelmora
