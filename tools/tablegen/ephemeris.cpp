#include "tools/tablegen/ephemeris.h"

#include <erfa.h>
#include <libnova/earth.h>
#include <libnova/jupiter.h>
#include <libnova/lunar.h>
#include <libnova/mars.h>
#include <libnova/mercury.h>
#include <libnova/neptune.h>
#include <libnova/pluto.h>
#include <libnova/saturn.h>
#include <libnova/uranus.h>
#include <libnova/venus.h>

#include <array>
#include <cmath>
#include <cstdlib>

#include "tables/calendar.h"

namespace kelmora::tablegen {
namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kDegree = kPi / 180.0;
constexpr double kArcsecondsPerRadian = 648000.0 / kPi;
constexpr int32_t kCircle = 1296000;

// Light-time for one astronomical unit, in days.
constexpr double kLightDaysPerAu = 0.0057755183;
constexpr double kLightKilometresPerDay = 299792.458 * 86400.0;

// Observed TT − UT at 1 January of 1900, 1902, ..., 2000, in seconds.
constexpr double kObservedDeltaT[] = {
    -2.7, 0.0,  2.6,  5.4,  7.7,  10.5, 13.4, 16.0, 18.2, 20.2, 21.2, 22.4, 23.5,
    23.9, 24.3, 24.0, 23.9, 23.9, 23.7, 24.0, 24.3, 25.3, 26.2, 27.3, 28.2, 29.1,
    30.0, 30.7, 31.4, 32.2, 33.1, 34.0, 35.0, 36.5, 38.3, 40.2, 42.2, 44.5, 46.5,
    48.5, 50.5, 52.2, 53.8, 54.9, 55.8, 56.9, 58.3, 60.0, 61.6, 63.0, 63.8,
};

using Vec = std::array<double, 3>;

double Length(const Vec& v) { return std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]); }

Vec FromSpherical(double longitudeDeg, double latitudeDeg, double radius) {
  const double l = longitudeDeg * kDegree, b = latitudeDeg * kDegree;
  return {radius * std::cos(b) * std::cos(l), radius * std::cos(b) * std::sin(l),
          radius * std::sin(b)};
}

// Heliocentric Earth in the J2000 ecliptic, in AU. The library hands the
// latitude back with the wrong sign.
Vec EarthHeliocentric(double jdTt) {
  ln_helio_posn p;
  ln_get_earth_helio_coords(jdTt, &p);
  return FromSpherical(p.L, -p.B, p.R);
}

using HelioFunction = void (*)(double, ln_helio_posn*);

HelioFunction PlanetTheory(int body) {
  switch (body) {
    case 3:
      return ln_get_mercury_helio_coords;
    case 4:
      return ln_get_venus_helio_coords;
    case 5:
      return ln_get_mars_helio_coords;
    case 6:
      return ln_get_jupiter_helio_coords;
    case 7:
      return ln_get_saturn_helio_coords;
    case 8:
      return ln_get_uranus_helio_coords;
    case 9:
      return ln_get_neptune_helio_coords;
    case 10:
      return ln_get_pluto_helio_coords;
  }
  std::abort();
}

// Geocentric planet in the J2000 ecliptic, where its light left it.
Vec PlanetGeocentric(int body, double jdTt, const Vec& earth) {
  const HelioFunction theory = PlanetTheory(body);
  double tau = 0.0;
  Vec g{};
  for (int iteration = 0; iteration < 4; ++iteration) {
    ln_helio_posn p;
    theory(jdTt - tau, &p);
    const Vec planet = FromSpherical(p.L, p.B, p.R);
    for (int i = 0; i < 3; ++i) g[i] = planet[i] - earth[i];
    tau = kLightDaysPerAu * Length(g);
  }
  return g;
}

// Geocentric Moon in the J2000 ecliptic, in kilometres, where its light left it.
Vec MoonGeocentric(double jdTt) {
  double tau = 0.0;
  Vec g{};
  for (int iteration = 0; iteration < 3; ++iteration) {
    ln_rect_posn r;
    ln_get_lunar_geo_posn(jdTt - tau, &r, 0);
    g = {r.X, r.Y, r.Z};
    tau = Length(g) / kLightKilometresPerDay;
  }
  return g;
}

struct OfDate {
  double longitude;  // radians, mean ecliptic and equinox of date
  double latitude;   // radians
};

// J2000 ecliptic → J2000 equator → mean equator of date → mean ecliptic of date.
struct FrameOfDate {
  double precession[3][3];
  double epsilon0;
  double epsilon;

  explicit FrameOfDate(double jdTt) {
    epsilon0 = eraObl80(2451545.0, 0.0);
    eraPmat76(jdTt, 0.0, precession);
    epsilon = eraObl80(jdTt, 0.0);
  }

  OfDate Apply(const Vec& ecliptic2000) const {
    const double c0 = std::cos(epsilon0), s0 = std::sin(epsilon0);
    const Vec equator2000{ecliptic2000[0], c0 * ecliptic2000[1] - s0 * ecliptic2000[2],
                          s0 * ecliptic2000[1] + c0 * ecliptic2000[2]};
    Vec equator{};
    for (int i = 0; i < 3; ++i)
      for (int j = 0; j < 3; ++j) equator[i] += precession[i][j] * equator2000[j];
    const double c = std::cos(epsilon), s = std::sin(epsilon);
    const double x = equator[0];
    const double y = c * equator[1] + s * equator[2];
    const double z = -s * equator[1] + c * equator[2];
    return {std::atan2(y, x), std::atan2(z, std::hypot(x, y))};
  }
};

// Arc-seconds in [0, 1296000).
double NormalisedArcseconds(double arcseconds) {
  double a = std::fmod(arcseconds, static_cast<double>(kCircle));
  if (a < 0) a += kCircle;
  return a;
}

int32_t RoundToArcsecond(double arcseconds) {
  const auto v = static_cast<int32_t>(std::floor(NormalisedArcseconds(arcseconds) + 0.5));
  return v % kCircle;
}

int32_t RoundToArcminute(double arcseconds) {
  const auto minutes =
      static_cast<int32_t>(std::floor(NormalisedArcseconds(arcseconds) / 60.0 + 0.5));
  return (minutes % (kCircle / 60)) * 60;
}

// The step to the next value, the short way round the circle.
int32_t Step(int32_t from, int32_t to) {
  int32_t d = to - from;
  if (d > kCircle / 2) d -= kCircle;
  if (d <= -kCircle / 2) d += kCircle;
  return d;
}

char Sense(int32_t step) { return step > 0 ? 'D' : step < 0 ? 'R' : 0; }

}  // namespace

void DateOfDay(int32_t dayNumber, int32_t& year, int32_t& month, int32_t& day) {
  // Inverse of Fliegel and Van Flandern's Julian Day Number.
  int64_t l = static_cast<int64_t>(dayNumber) + 1 + 68569;
  const int64_t n = 4 * l / 146097;
  l = l - (146097 * n + 3) / 4;
  const int64_t i = 4000 * (l + 1) / 1461001;
  l = l - 1461 * i / 4 + 31;
  const int64_t j = 80 * l / 2447;
  day = static_cast<int32_t>(l - 2447 * j / 80);
  l = j / 11;
  month = static_cast<int32_t>(j + 2 - 12 * l);
  year = static_cast<int32_t>(100 * (n - 49) + i + l);
}

double DeltaT(int32_t dayNumber) {
  int32_t year, month, day;
  DateOfDay(dayNumber, year, month, day);
  if (year >= 2000) {
    const double t = (year - 2000) / 100.0;
    return 68.7 + 106.6 * t + 30.8 * t * t;
  }
  // Between the values of 1 January of the even years before and after.
  const int32_t evenYear = year - year % 2;
  const int index = (evenYear - 1900) / 2;
  const double day0 = GregorianDayNumber(evenYear, 1, 1);
  const double day1 = GregorianDayNumber(evenYear + 2, 1, 1);
  const double f = (dayNumber - day0) / (day1 - day0);
  return kObservedDeltaT[index] + f * (kObservedDeltaT[index + 1] - kObservedDeltaT[index]);
}

EphemerisDay ComputeEphemerisDay(int32_t dayNumber) {
  EphemerisDay record{};
  DateOfDay(dayNumber, record.year, record.month, record.day);

  const double jdUt = dayNumber + 0.5;
  const double jdTt = jdUt + DeltaT(dayNumber) / 86400.0;

  double dpsi, deps;
  eraNut80(jdTt, 0.0, &dpsi, &deps);
  const double trueObliquity = eraObl80(jdTt, 0.0) + deps;
  const double nutationArcseconds = dpsi * kArcsecondsPerRadian;

  // Apparent sidereal time: mean time plus the equation of the equinoxes.
  const double gmstSeconds = eraGmst82(jdUt, 0.0) * 86400.0 / (2.0 * kPi);
  const double gastSeconds = gmstSeconds + nutationArcseconds * std::cos(trueObliquity) / 15.0;
  int32_t s = static_cast<int32_t>(std::floor(gastSeconds + 0.5)) % 86400;
  if (s < 0) s += 86400;
  record.gstHour = s / 3600;
  record.gstMinute = s % 3600 / 60;
  record.gstSecond = s % 60;

  const FrameOfDate frame(jdTt);
  const Vec earth = EarthHeliocentric(jdTt);

  // Sun: geometric position, then nutation and the annual aberration.
  const Vec sunVector{-earth[0], -earth[1], -earth[2]};
  const OfDate sun = frame.Apply(sunVector);
  const double sunArcseconds = sun.longitude * kArcsecondsPerRadian;
  record.longitudes[1] =
      RoundToArcsecond(sunArcseconds + nutationArcseconds - 20.4898 / Length(sunVector));

  // Moon: light-time only, no aberration.
  const OfDate moon = frame.Apply(MoonGeocentric(jdTt));
  record.longitudes[2] =
      RoundToArcminute(moon.longitude * kArcsecondsPerRadian + nutationArcseconds);

  // Planets: the classical annual aberration in longitude.
  constexpr double kAberration = 20.49552;
  for (int body = 3; body <= 10; ++body) {
    const OfDate p = frame.Apply(PlanetGeocentric(body, jdTt, earth));
    const double aberration =
        -kAberration * std::cos(sun.longitude - p.longitude) / std::cos(p.latitude);
    record.longitudes[body] =
        RoundToArcminute(p.longitude * kArcsecondsPerRadian + nutationArcseconds + aberration);
  }
  return record;
}

std::vector<char> MotionLetters(int body, const std::vector<int32_t>& v) {
  const int n = static_cast<int>(v.size());
  std::vector<char> letters(v.size(), 0);
  if (n == 0) return letters;
  if (n == 1) {
    letters[0] = 'D';
    return letters;
  }
  const bool slow = body >= 8;  // Uranus, Neptune, Pluto
  for (int i = 0; i + 1 < n;) {
    const int32_t d = Step(v[i], v[i + 1]);
    if (d != 0) {
      letters[i++] = Sense(d);
      continue;
    }
    if (!slow) {
      letters[i++] = 'S';
      continue;
    }
    // The plateau holding day i runs from a to b; the day b moves off it.
    int a = i, b = i;
    while (a > 0 && v[a - 1] == v[i]) --a;
    while (b + 1 < n && v[b + 1] == v[i]) ++b;
    char in = a > 0 ? Sense(Step(v[a - 1], v[a])) : 0;
    char out = b + 1 < n ? Sense(Step(v[b], v[b + 1])) : 0;
    if (in == 0) in = out;
    if (out == 0) out = in;
    const int length = b - a + 1;
    int firstS = length + 1, lastS = length;  // no 'S' when in and out agree
    if (in != out) {
      if (length >= 7) {
        firstS = 4;
        lastS = length - 3;
      } else {
        firstS = lastS = (length + 1) / 2;
      }
    }
    for (int j = i; j < b; ++j) {
      const int position = j - a + 1;
      letters[j] = position < firstS ? in : position <= lastS ? 'S' : out;
    }
    i = b;
  }
  // The last day has no next one: the sense of its own change.
  const char last = Sense(Step(v[n - 2], v[n - 1]));
  letters[n - 1] = last != 0 ? last : letters[n - 2];
  return letters;
}

void AssignMotionLetters(std::vector<EphemerisDay>& records) {
  // Mercury days at a turn from direct to retrograde motion that share the
  // turning longitude with the next day but keep the neighbouring letter.
  struct Pin {
    int32_t year, month, day;
    char letter;
  };
  constexpr Pin kMercuryPins[] = {
      {1900, 3, 15, 'D'}, {1910, 1, 17, 'R'}, {1910, 9, 13, 'R'}, {2036, 4, 23, 'D'}};

  std::vector<int32_t> series(records.size());
  for (int body = 3; body <= 10; ++body) {
    for (size_t k = 0; k < records.size(); ++k) series[k] = records[k].longitudes[body];
    const std::vector<char> letters = MotionLetters(body, series);
    for (size_t k = 0; k < records.size(); ++k) records[k].motion[body - 2] = letters[k];
  }
  for (const Pin& pin : kMercuryPins) {
    for (size_t k = 0; k + 1 < records.size(); ++k) {
      const EphemerisDay& r = records[k];
      if (r.year == pin.year && r.month == pin.month && r.day == pin.day &&
          r.longitudes[3] == records[k + 1].longitudes[3])
        records[k].motion[1] = pin.letter;
    }
  }
}

void SerializeRecord(const EphemerisDay& record, unsigned char* out) {
  auto put = [&out](int32_t value) {
    const auto u = static_cast<uint32_t>(value);
    for (int shift = 0; shift < 32; shift += 8) *out++ = static_cast<unsigned char>(u >> shift);
  };
  put(record.year);
  put(record.month);
  put(record.day);
  put(record.gstHour);
  put(record.gstMinute);
  put(record.gstSecond);
  for (int body = 1; body <= 10; ++body) put(record.longitudes[body]);
  for (int planet = 1; planet <= 8; ++planet)
    *out++ = static_cast<unsigned char>(record.motion[planet]);
}

}  // namespace kelmora::tablegen
