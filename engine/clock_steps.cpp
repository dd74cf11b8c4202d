#include "engine/clock_steps.h"

#include "engine/day_numbers.h"

namespace kelmora {
namespace {

// Adds `amount` (±1 or ±10) to a field running 0..top and gives the carry
// into the next field (+1, -1 or 0).
int StepField(int32_t& field, int amount, int32_t top) {
  field += amount;
  if (amount > 0 && field > top) {
    field = amount == 1 ? 0 : field - (top + 1);
    return 1;
  }
  if (amount < 0 && field < 0) {
    field = amount == -1 ? top : field + (top + 1);
    return -1;
  }
  return 0;
}

// Seconds from an arbitrary origin, for the bounds test; fields outside
// their ranges count as they stand.
int64_t MomentSeconds(int32_t dayNumber, const ClockTime& time) {
  return static_cast<int64_t>(dayNumber) * 86400 + static_cast<int64_t>(time.hour) * 3600 +
         static_cast<int64_t>(time.minute) * 60 + time.second;
}

bool WithinSteppableSpan(int32_t dayNumber, const ClockTime& time) {
  const int64_t moment = MomentSeconds(dayNumber, time);
  return moment >= MomentSeconds(DayNumberOfMoment(kFirstSteppableMoment), kFirstSteppableMoment) &&
         moment <= MomentSeconds(DayNumberOfMoment(kLastSteppableMoment), kLastSteppableMoment);
}

struct StepRule {
  enum Field { kYear, kMonth, kDay, kHour, kMinute, kSecond } field;
  int amount;
};

StepRule RuleOf(ClockStep step) {
  switch (step) {
    case ClockStep::kYearUp:
      return {StepRule::kYear, 1};
    case ClockStep::kYearDown:
      return {StepRule::kYear, -1};
    case ClockStep::kMonthUp:
      return {StepRule::kMonth, 1};
    case ClockStep::kMonthDown:
      return {StepRule::kMonth, -1};
    case ClockStep::kDayUp:
      return {StepRule::kDay, 1};
    case ClockStep::kDayDown:
      return {StepRule::kDay, -1};
    case ClockStep::kHourUp:
      return {StepRule::kHour, 1};
    case ClockStep::kHourDown:
      return {StepRule::kHour, -1};
    case ClockStep::kMinuteUp:
      return {StepRule::kMinute, 1};
    case ClockStep::kMinuteDown:
      return {StepRule::kMinute, -1};
    case ClockStep::kTenMinutesUp:
      return {StepRule::kMinute, 10};
    case ClockStep::kTenMinutesDown:
      return {StepRule::kMinute, -10};
    case ClockStep::kSecondUp:
      return {StepRule::kSecond, 1};
    case ClockStep::kSecondDown:
      return {StepRule::kSecond, -1};
    case ClockStep::kTenSecondsUp:
      return {StepRule::kSecond, 10};
    case ClockStep::kTenSecondsDown:
      return {StepRule::kSecond, -10};
  }
  return {StepRule::kDay, 0};
}

}  // namespace

bool StepClockTime(ClockTime& time, int32_t& dayNumber, ClockStep step) {
  const StepRule rule = RuleOf(step);
  ClockTime next = time;
  int32_t nextDay = 0;

  if (rule.field == StepRule::kYear || rule.field == StepRule::kMonth) {
    // The field first, then the date normalised; a year outside the tables
    // would be clamped back into them, so it is out of the span.
    if (rule.field == StepRule::kYear) {
      next.year += rule.amount;
    } else {
      next.month += rule.amount;
      if (next.month > 12) {
        next.month = 1;
        ++next.year;
      } else if (next.month < 1) {
        next.month = 12;
        --next.year;
      }
    }
    if (next.year < kFirstSteppableMoment.year || next.year > kLastSteppableMoment.year) {
      dayNumber = DayNumberOfMoment(time);
      return false;
    }
    nextDay = DayNumberOfDate(next.year, next.month, next.day);
  } else {
    // The date's day number first (it clamps the date), then the step with
    // its carries into the day number.
    nextDay = DayNumberOfDate(next.year, next.month, next.day);
    int carry = 0;
    switch (rule.field) {
      case StepRule::kDay:
        carry = rule.amount;
        break;
      case StepRule::kHour:
        carry = StepField(next.hour, rule.amount, 23);
        break;
      case StepRule::kMinute:
        carry = StepField(next.minute, rule.amount, 59);
        if (carry != 0) carry = StepField(next.hour, carry, 23);
        break;
      case StepRule::kSecond:
        carry = StepField(next.second, rule.amount, 59);
        if (carry != 0) carry = StepField(next.minute, carry, 59);
        if (carry != 0) carry = StepField(next.hour, carry, 23);
        break;
      default:
        break;
    }
    nextDay += carry;
  }

  if (!WithinSteppableSpan(nextDay, next)) {
    dayNumber = DayNumberOfMoment(time);
    return false;
  }
  DateOfDayNumber(nextDay, next.year, next.month, next.day);
  time = next;
  dayNumber = nextDay;
  return true;
}

}  // namespace kelmora
