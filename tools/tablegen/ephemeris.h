#pragma once
// Computation of the built-in daily ephemeris (one record a day at 0h UT,
// 1900-01-01 .. 2079-06-06). Used by make_ephemeris, which writes
// tables/data/ephemeris.bin, and by the test that recomputes a sample of it.

#include <cstdint>
#include <vector>

#include "tables/table_types.h"

namespace kelmora::tablegen {

inline constexpr int32_t kFirstDayNumber = 2415020;  // 1900-01-01
inline constexpr int32_t kRecordCount = 65536;

// Gregorian date of a day number (Julian Day Number minus one).
void DateOfDay(int32_t dayNumber, int32_t& year, int32_t& month, int32_t& day);

// TT − UT in seconds at 0h UT of the given day.
double DeltaT(int32_t dayNumber);

// The date, the sidereal time and the ten longitudes of one day; the motion
// letters are left zero, since they depend on the neighbouring days.
// Not thread-safe: libnova keeps the last result of each theory in static
// storage, so run parallel computations in separate processes.
EphemerisDay ComputeEphemerisDay(int32_t dayNumber);

// The letters of one planet (3 Mercury .. 10 Pluto) for a daily series of its
// longitudes in whole arc-minutes (stored as arc-seconds).
std::vector<char> MotionLetters(int body, const std::vector<int32_t>& longitudes);

// Sets the motion letters of every record of a complete table, whose record 0
// holds kFirstDayNumber, from its longitude series.
void AssignMotionLetters(std::vector<EphemerisDay>& records);

// The record as it is stored in the file: 72 bytes, little-endian.
void SerializeRecord(const EphemerisDay& record, unsigned char* out);

}  // namespace kelmora::tablegen
