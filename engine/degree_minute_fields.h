#pragma once
// A geographic coordinate in arc-seconds as the dialogs' two fields hold it:
// signed whole degrees and arc-minutes 0..59 that always count toward plus,
// so that degrees -18 with minutes 30 stand for -17°30'. The split is the
// exact inverse of the join for every whole number of arc-minutes, negative
// values included: -5400 (-1°30') is degrees -2 with minutes 30, and joins
// back to -5400.

#include <cstdint>

namespace kelmora {

struct DegreeMinuteFields {
  int32_t degrees = 0;
  int32_t minutes = 0;  // 0..59
  bool operator==(const DegreeMinuteFields&) const = default;
};

// degrees · 3600 + minutes · 60, held to the int32 range.
int32_t JoinDegreeMinuteFields(int32_t degrees, int32_t minutes);
inline int32_t JoinDegreeMinuteFields(const DegreeMinuteFields& fields) {
  return JoinDegreeMinuteFields(fields.degrees, fields.minutes);
}

// The fields of a coordinate. Left-over arc-seconds are dropped toward zero
// first (68670 shows as 19°4', -5430 as -1°30'); then the degrees are the
// whole degrees at or below the value and the minutes what remains.
DegreeMinuteFields SplitArcSeconds(int32_t arcSeconds);

}  // namespace kelmora
