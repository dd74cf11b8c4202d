#pragma once
// The house of each body. A body shortly before a cusp already counts in the
// house the cusp opens: up to 5 degrees before an angular cusp (1, 4, 7, 10)
// and up to 3 degrees before any other.

#include "engine/chart_state.h"

namespace kelmora {

// Writes houses[1..10] (1..12) and state.planetHousesWork (the same houses),
// and leaves in state.separationSource the longitudes with those below the
// Ascendant's boundary raised by 360. A body that no house interval holds
// (possible when cusps run past 360 or out of order) takes the house whose
// boundary it passed last going round the circle.
void AssignPlanetHouses(ChartState& state, const BodyLongitudes& longitudes,
                        const HouseCusps& cusps, BodyHouses& houses);

// The mundane variant: the same houses; state.planetHousesWork is left as it is.
void MhpAssignPlanetHouses(ChartState& state, const BodyLongitudes& longitudes,
                           const HouseCusps& cusps, BodyHouses& houses);

}  // namespace kelmora
