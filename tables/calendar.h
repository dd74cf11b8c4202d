#pragma once
// Gregorian calendar arithmetic on day numbers (Julian Day Number minus 1),
// usable at compile time for the tables that follow a calendar rule.

#include <cstdint>

namespace kelmora {

constexpr int32_t GregorianDayNumber(int32_t year, int32_t month, int32_t day) {
  // Fliegel and Van Flandern's Julian Day Number, minus one.
  const int32_t a = (14 - month) / 12;
  const int32_t y = year + 4800 - a;
  const int32_t m = month + 12 * a - 3;
  return day + (153 * m + 2) / 5 + 365 * y + y / 4 - y / 100 + y / 400 - 32045 - 1;
}

constexpr bool IsSunday(int32_t dayNumber) { return dayNumber % 7 == 5; }

constexpr int32_t LastSundayOf(int32_t year, int32_t month) {
  const int32_t daysInMonth[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  int32_t d = GregorianDayNumber(year, month, daysInMonth[month - 1]);
  while (!IsSunday(d)) --d;
  return d;
}

static_assert(GregorianDayNumber(1900, 1, 1) == 2415020);
static_assert(GregorianDayNumber(2079, 6, 6) == 2480555);

}  // namespace kelmora
