#include "engine/day_numbers.h"
#include "tables/tables.h"

namespace kelmora {

void DateOfDayNumber(int32_t dayNumber, int32_t& year, int32_t& month, int32_t& day) {
  const EphemerisDay& record = ephemerisTable[EphemerisRecordOfDay(dayNumber)];
  year = record.year;
  month = record.month;
  day = record.day;
}

}  // namespace kelmora
