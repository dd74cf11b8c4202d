#pragma once
// The longitudes and motion letters of the ten bodies at a UT moment, by
// linear interpolation between the 0h UT ephemeris records of the day and the
// next day.

#include <cstdint>

#include "engine/chart_state.h"

namespace kelmora {

// Longitude in degrees, 0 <= result < 360, at the fraction f of the day
// between p0 and p1 (arc-seconds at 0h UT of the day and of the next day).
// The letter alone chooses the rule: 'R' moves backwards, every other letter
// forwards; a difference across 0 degrees is taken as the short way in that
// direction.
double InterpolateLongitude(int32_t p0, int32_t p1, char letter, double f);

// Writes the ten longitudes and motion letters ('D' for the Sun and the
// Moon) for the UT day number and the fraction of it, and the same letters
// into state.planetMotionCopy. A day before the first record stands at the
// first record (fraction 0); a day whose next record is missing stands at the
// last record (the last pair at fraction 1).
void ComputePlanetPositions(ChartState& state, int32_t dayNumber, double dayFraction,
                            BodyLongitudes& longitudes, BodyLetters& motion);

// The mundane variant: the same longitudes and letters; planetMotionCopy is
// left as it is.
void MhpComputePlanetPositions(ChartState& state, int32_t dayNumber, double dayFraction,
                               BodyLongitudes& longitudes, BodyLetters& motion);

}  // namespace kelmora
