/*
 * Applies the birth time and place to a copy through CastOnCopy, runs the steps from day number to
 * separations, then optionally the planet-house step on the same copy.
 */
#include "techniques/natal_cast.h"

namespace kelmora {

ScratchChart CastNatalOnCopy(const ChartState& base, const ClockTime& birth,
                             const std::string& placeName, bool withHouses) {
  ScratchChart scratch = CastOnCopy(
      base,
      [&](ChartState& copy) {
        copy.chartTime = birth;
        copy.chartPlaceName = placeName;
      },
      kDayNumberStep, kSeparationStep);
  if (withHouses) RunPlanetHouseStep(scratch.chart, scratch.shown);
  return scratch;
}

}  // namespace kelmora
