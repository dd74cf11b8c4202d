#include <cmath>

#include "engine/planet_positions.h"

namespace kelmora {

namespace {
constexpr int32_t kArcSecondsPerCircle = 1296000;

// A moment far outside its day (a chart file's hour 2400 or zone 2e9 gives a
// day fraction far from 0..1) lands many circles away: reduce it whole, so
// that every longitude lies in [0, 360) and indexes its tables safely.
double ReducedIntoCircle(double x) {
  if (x >= 0 && x < kArcSecondsPerCircle) return x;
  double r = std::fmod(x, static_cast<double>(kArcSecondsPerCircle));
  if (r < 0) r += kArcSecondsPerCircle;
  if (r >= kArcSecondsPerCircle) r = 0;
  return r;
}
}  // namespace

double InterpolateLongitude(int32_t p0, int32_t p1, char letter, double f) {
  int32_t d = p1 - p0;
  double x;
  if (letter == 'R') {
    if (d > 0) d -= kArcSecondsPerCircle;
    x = static_cast<double>(p0 + static_cast<long double>(d) * f);
    if (x < 0) x += kArcSecondsPerCircle;
    // A position a floating error below 0 wraps to exactly 360 degrees:
    // that is 0.
    if (x >= kArcSecondsPerCircle) x -= kArcSecondsPerCircle;
  } else {
    if (d < 0) d += kArcSecondsPerCircle;
    x = static_cast<double>(p0 + static_cast<long double>(d) * f);
    if (x >= kArcSecondsPerCircle) x -= kArcSecondsPerCircle;
  }
  return ReducedIntoCircle(x) / 3600;
}

}  // namespace kelmora
