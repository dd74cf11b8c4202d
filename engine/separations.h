#pragma once
// The pairwise separations (the shorter arc, 0..180 degrees) and the 10-degree
// decade of each body.

#include "engine/chart_state.h"

namespace kelmora {

// Copies the longitudes into state.separationSource and writes
// state.planetDecades and all 100 cells of state.planetSeparations from that
// copy. state.planetSigns is left as it is.
void ComputePlanetSeparations(ChartState& state, const BodyLongitudes& longitudes);

// The mundane variant: the same, and state.planetSigns (1 Aries .. 12 Pisces).
void MhpComputePlanetSeparations(ChartState& state, const BodyLongitudes& longitudes);

}  // namespace kelmora
