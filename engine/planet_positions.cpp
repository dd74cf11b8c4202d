#include "engine/planet_positions.h"

#include "engine/day_numbers.h"
#include "tables/tables.h"

namespace kelmora {

namespace {

void PlanetPositions(int32_t dayNumber, double dayFraction, BodyLongitudes& longitudes,
                     BodyLetters& motion, BodyLetters* motionCopy) {
  // The pair of records that holds the moment, held to the table: before the
  // first record the first record itself, from the last record on the last
  // pair at its end.
  const int first = EphemerisRecordOfDay(kFirstEphemerisDay);
  const int last = EphemerisRecordOfDay(kLastEphemerisDay);
  int record;
  double f = dayFraction;
  if (dayNumber < kFirstEphemerisDay) {
    record = first;
    f = 0;
  } else if (dayNumber >= kLastEphemerisDay) {
    record = last - 1;
    f = 1;
  } else {
    record = EphemerisRecordOfDay(dayNumber);
  }
  const EphemerisDay& today = ephemerisTable[record];
  const EphemerisDay& tomorrow = ephemerisTable[record + 1];

  for (int k = 1; k <= kBodyCount; ++k) {
    const char letter = k <= kMoon ? 'D' : today.motion[k - 2];
    motion[k] = letter;
    if (motionCopy != nullptr) (*motionCopy)[k] = letter;
    longitudes[k] = InterpolateLongitude(today.longitudes[k], tomorrow.longitudes[k], letter, f);
  }
}

}  // namespace

void ComputePlanetPositions(ChartState& state, int32_t dayNumber, double dayFraction,
                            BodyLongitudes& longitudes, BodyLetters& motion) {
  PlanetPositions(dayNumber, dayFraction, longitudes, motion, &state.planetMotionCopy);
}

void MhpComputePlanetPositions(ChartState& /*state*/, int32_t dayNumber, double dayFraction,
                               BodyLongitudes& longitudes, BodyLetters& motion) {
  PlanetPositions(dayNumber, dayFraction, longitudes, motion, nullptr);
}

}  // namespace kelmora
