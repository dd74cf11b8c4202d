#include "engine/planet_houses.h"

#include <cmath>

namespace kelmora {

namespace {

bool IsAngular(int cusp) { return cusp == 1 || cusp == 4 || cusp == 7 || cusp == 10; }

double ReducedIntoCircle(double x) {
  double r = std::fmod(x, 360.0);
  if (r < 0) r += 360;
  if (r >= 360) r = 0;
  return r;
}

// The house of a body that no interval holds: the one whose boundary lies the
// shortest way behind it on the circle; of equal boundaries the later house,
// which is the one that opens there.
int32_t HouseByCircle(double longitude, const IndexedArray<double, 1, kCuspCount>& boundaries) {
  const double p = ReducedIntoCircle(longitude);
  int32_t house = 1;
  double shortest = 360;
  for (int i = 1; i <= kCuspCount; ++i) {
    double behind = p - ReducedIntoCircle(boundaries[i]);
    if (behind < 0) behind += 360;
    if (behind <= shortest) {
      shortest = behind;
      house = i;
    }
  }
  return house;
}

void PlanetHouses(ChartState& state, const BodyLongitudes& longitudes, const HouseCusps& cusps,
                  BodyHouses& houses, BodyHouses& work) {
  state.separationSource = longitudes;
  const HouseCusps c = cusps;

  IndexedArray<double, 1, kCuspCount> b;
  for (int i = 1; i <= kCuspCount; ++i) {
    const double orb = IsAngular(i) ? 5 : 3;
    b[i] = c[i] - orb;
    if (b[i] < 0) b[i] = c[i] + (360 - orb);
  }

  const double r = b[1];
  IndexedArray<double, 1, kCuspCount + 1> w;
  w[1] = r;
  for (int i = 2; i <= kCuspCount; ++i) w[i] = b[i] > r ? b[i] : b[i] + 360;
  w[13] = r + 360;

  BodyLongitudes& p = state.separationSource;
  for (int k = 1; k <= kBodyCount; ++k)
    if (p[k] < r) p[k] += 360;

  for (int k = 1; k <= kBodyCount; ++k) {
    bool matched = false;
    for (int i = 1; i <= kCuspCount; ++i) {
      if (w[i] <= p[k] && p[k] < w[i + 1]) {
        work[k] = i;
        matched = true;
      }
    }
    if (!matched) work[k] = HouseByCircle(p[k], b);
  }

  for (int k = 1; k <= kBodyCount; ++k) houses[k] = work[k];
}

}  // namespace

void AssignPlanetHouses(ChartState& state, const BodyLongitudes& longitudes,
                        const HouseCusps& cusps, BodyHouses& houses) {
  PlanetHouses(state, longitudes, cusps, houses, state.planetHousesWork);
}

void MhpAssignPlanetHouses(ChartState& state, const BodyLongitudes& longitudes,
                           const HouseCusps& cusps, BodyHouses& houses) {
  BodyHouses work{};
  PlanetHouses(state, longitudes, cusps, houses, work);
}

}  // namespace kelmora
