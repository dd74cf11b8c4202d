#include "engine/degree_minute_fields.h"

#include <algorithm>
#include <limits>

namespace kelmora {

int32_t JoinDegreeMinuteFields(int32_t degrees, int32_t minutes) {
  const int64_t value = int64_t{degrees} * 3600 + int64_t{minutes} * 60;
  return static_cast<int32_t>(std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(),
                                                  std::numeric_limits<int32_t>::max()));
}

DegreeMinuteFields SplitArcSeconds(int32_t arcSeconds) {
  const int32_t totalMinutes = arcSeconds / 60;  // toward zero: the seconds dropped
  int32_t degrees = totalMinutes / 60;
  if (totalMinutes % 60 < 0) --degrees;  // whole degrees at or below the value
  return {degrees, totalMinutes - degrees * 60};
}

}  // namespace kelmora
