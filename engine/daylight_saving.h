#pragma once

#include <cstdint>

namespace kelmora {

// 1 when the local clock time on the given day number falls in a summer-time
// period of the built-in table, else 0. Any day number and clock values are
// accepted.
int32_t IsDaylightSavingTime(int32_t dayNumber, int32_t hour, int32_t minute, int32_t second);

// The mundane variant's twin: the same result in every case.
inline int32_t MhpIsDaylightSavingTime(int32_t dayNumber, int32_t hour, int32_t minute,
                                       int32_t second) {
  return IsDaylightSavingTime(dayNumber, hour, minute, second);
}

}  // namespace kelmora
