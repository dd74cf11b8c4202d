#include "engine/daylight_saving.h"

#include "tables/tables.h"

namespace kelmora {

int32_t IsDaylightSavingTime(int32_t dayNumber, int32_t hour, int32_t minute, int32_t second) {
  const int64_t t = int64_t{hour} * 3600 + int64_t{minute} * 60 + second;
  for (const DaylightSavingPeriod& p : daylightSavingTable) {
    if (dayNumber < p.startDay) return 0;  // periods are ascending: none later can hold
    if (dayNumber > p.startDay && dayNumber < p.endDay) return 1;
    if (dayNumber == p.startDay && t >= int64_t{p.startHour} * 3600) return 1;
    if (dayNumber == p.endDay && t < int64_t{p.endHour} * 3600) return 1;
  }
  return 0;
}

}  // namespace kelmora
