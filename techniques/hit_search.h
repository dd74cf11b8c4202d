#pragma once
// The personar and return searches: the Sun's passages over a natal point
// and a body's returns to its natal longitude, from the day before the radix
// date onward, on the one crossing search. The radix they start from is cast
// on a copy of the chart state. A radix whose body stands on its natal
// longitude has the arrival of that stay as its first return, also when it
// lies before the start day.

#include <QString>
#include <cstdint>
#include <vector>

#include "engine/chart_state.h"
#include "techniques/scratch_cast.h"

namespace kelmora {

// One hit in UT: its date and truncated clock time (the hour may be 24 on a
// retrograde day) and the letter of the motion that brings the body onto
// the target ('D' or 'R').
struct Hit {
  ClockTime ut;
  char motionLetter = 'D';
};

inline constexpr int32_t kMaxSunPassages = 13;
inline constexpr int32_t kMaxReturns = 1000;
// The last record a personar or return search examines, unless it starts
// later; then it examines the start day and the day after it (the radix day).
inline constexpr int32_t kLastHitSearchRecord = 65001;

// The radix moment at the chart place's atlas values (zone, coordinates and
// the summer-time test of the radix day), cast on a copy of `chart`: the
// sidereal time, cusps and positions of the copy describe the radix.
ScratchChart RecastRadix(const ChartState& chart);

// The record of the day before the radix date, not before record 1. The
// radix date is clamped in place as the day-number conversion does.
int32_t SearchStartRecord(ClockTime& radixTime);

// The longitude in arc-seconds over which the Sun's passages are searched:
// point 1 the Ascendant and 2 the MC of the chart on screen, 3..11 the radix
// bodies Moon .. Pluto.
double PersonarTargetArcsec(int point, const HouseCusps& shownCusps,
                            const BodyLongitudes& radixLongitudes);

// At most 13 passages of the Sun over the target, from startRecord on.
std::vector<Hit> FindSunPassages(double targetArcsec, int32_t startRecord);

// At most 1000 returns of body 1..7 to the target, from startRecord on;
// Mercury .. Saturn on their days' motion letters.
std::vector<Hit> FindReturns(int body, double targetArcsec, int32_t startRecord);

// A list line: "1987.03.09. 04:05:06 GMT", with " R" after it when
// showMotion and the hit's day was not direct.
QString HitLine(const Hit& hit, bool showMotion);

}  // namespace kelmora
