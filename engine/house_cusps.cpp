#include "engine/house_cusps.h"

#include <cmath>

#include "engine/numeric.h"
#include "tables/tables.h"

namespace kelmora {

namespace {

constexpr int32_t kArcSecondsPerCircle = 1296000;
constexpr int32_t kArcMinutesPerCircle = 21600;

// The sidereal-time step delivers hours 0..23, minutes 0..59 and seconds
// 0 <= s < 60. Anything else (a caller's own values) is brought into one day
// first, so no table is read outside its columns.
void BringIntoOneDay(int32_t& hours, int32_t& minutes, double& seconds) {
  if (hours >= 0 && hours <= 23 && minutes >= 0 && minutes <= 59 && seconds >= 0 && seconds < 60)
    return;
  long double t =
      static_cast<long double>(hours) * 3600 + static_cast<long double>(minutes) * 60 + seconds;
  if (!std::isfinite(t)) t = 0;
  t = std::fmod(t, 86400.0L);
  if (t < 0) t += 86400;
  if (t >= 86400) t = 0;
  const int32_t whole = static_cast<int32_t>(Trunc(t));
  hours = whole / 3600;
  minutes = whole % 3600 / 60;
  seconds = static_cast<double>(t - (whole - whole % 60));
}

// One of the five cusps of the house table, interpolated across latitude
// (rows row and nextRow, weight s / 3600 of the next row) and then across the
// RAMC degree (columns column and nextColumn, weight g / 240).
template <int32_t HouseTableEntry::*Field>
double TableCusp(int row, int nextRow, int32_t s, int column, int nextColumn, double g) {
  const auto at = [](int r, int c) { return placidusHouseTable[r][c].*Field; };
  const auto acrossLatitude = [&](int c) {
    const int64_t low = at(row, c);
    const int64_t high = at(nextRow, c);
    return static_cast<double>(low + static_cast<long double>((high - low) * s) / 3600);
  };
  const double x = acrossLatitude(column);
  double y = acrossLatitude(nextColumn);
  if (y < x) y = static_cast<double>(static_cast<long double>(y) + kArcMinutesPerCircle);
  const double e = static_cast<double>(static_cast<long double>(y) - x);
  const double w = static_cast<double>(x + static_cast<long double>(e) * g / 240);
  return static_cast<double>(static_cast<long double>(w) / 60);
}

double Opposite(double partner) {
  const double o = static_cast<double>(static_cast<long double>(partner) - 180);
  return o < 0 ? static_cast<double>(static_cast<long double>(partner) + 180) : o;
}

}  // namespace

void ComputeHouseCusps(int32_t siderealHour, int32_t siderealMinute, double siderealSecond,
                       int32_t latitude, HouseCusps& cusps) {
  int32_t hours = siderealHour;
  int32_t minutes = siderealMinute;
  double seconds = siderealSecond;
  BringIntoOneDay(hours, minutes, seconds);

  // The RAMC degree (table element k, RAMC k - 1) and the seconds of time
  // past it, 0 <= g < 240 (240 seconds of time = 1 degree).
  const int32_t m = hours * 60 + Div(minutes, 4) * 4;
  const int k = Div(m, 4) + 1;
  const int kNext = k + 1 == 361 ? 1 : k + 1;
  const double t =
      static_cast<double>(static_cast<long double>(hours * 3600 + minutes * 60) + seconds);
  const double g = static_cast<double>(static_cast<long double>(t) - m * 60);

  // MC from the Midheaven table, across 0 degrees at the last RAMC degree.
  const int32_t a = midheavenTable[k];
  const int32_t b = midheavenTable[kNext];
  const int32_t d = a <= b ? b - a : b + kArcSecondsPerCircle - a;
  const double v = static_cast<double>(a + static_cast<long double>(d) * g / 240);
  cusps[10] = static_cast<double>(static_cast<long double>(v) / 3600);

  // The table covers 42..60 degrees north; outside the band the cusps are
  // those of its nearer edge. On a whole degree the next row has no weight
  // and is not read (there is no row after 60).
  int32_t held = latitude;
  if (held < kHouseTableLowestLatitude) held = kHouseTableLowestLatitude;
  if (held > kHouseTableHighestLatitude) held = kHouseTableHighestLatitude;
  const int row = Div(held, 3600);
  const int32_t s = Mod(held, 3600);
  const int nextRow = s == 0 ? row : row + 1;
  const int column = k - 1;
  const int nextColumn = kNext - 1;

  cusps[1] = TableCusp<&HouseTableEntry::ascendant>(row, nextRow, s, column, nextColumn, g);
  cusps[2] = TableCusp<&HouseTableEntry::cusp2>(row, nextRow, s, column, nextColumn, g);
  cusps[3] = TableCusp<&HouseTableEntry::cusp3>(row, nextRow, s, column, nextColumn, g);
  cusps[11] = TableCusp<&HouseTableEntry::cusp11>(row, nextRow, s, column, nextColumn, g);
  cusps[12] = TableCusp<&HouseTableEntry::cusp12>(row, nextRow, s, column, nextColumn, g);

  cusps[4] = Opposite(cusps[10]);
  cusps[5] = Opposite(cusps[11]);
  cusps[6] = Opposite(cusps[12]);
  cusps[7] = Opposite(cusps[1]);
  cusps[8] = Opposite(cusps[2]);
  cusps[9] = Opposite(cusps[3]);
}

}  // namespace kelmora
