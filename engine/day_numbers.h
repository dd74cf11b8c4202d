#pragma once
// Day numbers (Julian Day Number minus 1) and the program's date normaliser:
// DayNumberOfDate followed by DateOfDayNumber on the same three variables
// clamps a date to the ephemeris years and rolls a day past the end of its
// month into the following month.

#include <cstdint>

#include "engine/chart_state.h"

namespace kelmora {

// Clamps year to 1900..2078, month to 1..12 and day to 1..32 in place, in this
// order, and returns the day number of that day of that month; a day past the
// month's end counts on into the next month.
int32_t DayNumberOfDate(int32_t& year, int32_t& month, int32_t& day);

// DayNumberOfDate of the moment's date, the moment itself left as it is.
int32_t DayNumberOfMoment(const ClockTime& moment);

// Writes the date of the ephemeris record of the day number. Day numbers
// before the first record give the first record's date, those after the last
// record the last record's date.
void DateOfDayNumber(int32_t dayNumber, int32_t& year, int32_t& month, int32_t& day);

// The mundane variant's twins: the same results in every case.
inline int32_t MhpDayNumberOfDate(int32_t& year, int32_t& month, int32_t& day) {
  return DayNumberOfDate(year, month, day);
}
inline void MhpDateOfDayNumber(int32_t dayNumber, int32_t& year, int32_t& month, int32_t& day) {
  DateOfDayNumber(dayNumber, year, month, day);
}

// An hour moved by a zone difference back onto the clock: one day forward
// from 24 on, one day back below 0. Only one day is rolled, so an hour of 48
// or more (or below -24) stays outside 0..23.
void RollHourAcrossMidnight(int32_t& hour, int32_t& dayNumber);

// Index of the ephemeris record of a day number, held to the table: a day
// before the first record gives record 1, one after the last the last record.
int EphemerisRecordOfDay(int32_t dayNumber);

}  // namespace kelmora
