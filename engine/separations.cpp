#include "engine/separations.h"

#include <cmath>

#include "engine/numeric.h"

namespace kelmora {

namespace {

void PlanetSeparations(ChartState& state, const BodyLongitudes& longitudes, bool writeSigns) {
  state.separationSource = longitudes;
  const BodyLongitudes& source = state.separationSource;
  for (int i = 1; i <= kBodyCount; ++i) {
    const double li = source[i];
    state.planetDecades[i] = static_cast<double>(Int(static_cast<long double>(li) / 10) * 10);
    if (writeSigns)
      state.planetSigns[i] = static_cast<double>(Int(static_cast<long double>(li) / 30) + 1);
    for (int j = 1; j <= kBodyCount; ++j) {
      // The difference is formed in extended precision and then held as a
      // double, like every real intermediate of the engine.
      double d = static_cast<double>(std::fabs(static_cast<long double>(li) - source[j]));
      if (d > 180) d = 360 - d;
      state.planetSeparations[i][j] = d;
    }
  }
}

}  // namespace

void ComputePlanetSeparations(ChartState& state, const BodyLongitudes& longitudes) {
  PlanetSeparations(state, longitudes, false);
}

void MhpComputePlanetSeparations(ChartState& state, const BodyLongitudes& longitudes) {
  PlanetSeparations(state, longitudes, true);
}

}  // namespace kelmora
