#include "tests/engine/libnova_chart.h"

#include <libnova/jupiter.h>
#include <libnova/lunar.h>
#include <libnova/mars.h>
#include <libnova/mercury.h>
#include <libnova/neptune.h>
#include <libnova/nutation.h>
#include <libnova/pluto.h>
#include <libnova/saturn.h>
#include <libnova/sidereal_time.h>
#include <libnova/solar.h>
#include <libnova/transform.h>
#include <libnova/uranus.h>
#include <libnova/venus.h>

#include <cmath>

namespace kelmora::reference {
namespace {

constexpr double kDegree = M_PI / 180;

double Normalised(double degrees) {
  double d = std::fmod(degrees, 360.0);
  return d < 0 ? d + 360 : d;
}

// The ecliptic longitude of the point of the ecliptic with right ascension ra.
double LongitudeOfRightAscension(double ra, double obliquity) {
  return Normalised(
      std::atan2(std::sin(ra * kDegree), std::cos(ra * kDegree) * std::cos(obliquity)) / kDegree);
}

// Placidus: the cusp trisects the diurnal (houses 11, 12) or nocturnal
// (houses 2, 3) semi-arc of its own declination.
double PlacidusCusp(double ramc, double obliquity, double latitude, double fraction, bool above) {
  double lon = Normalised(ramc + (above ? 30 : 150));
  for (int i = 0; i < 50; ++i) {
    const double declination = std::asin(std::sin(obliquity) * std::sin(lon * kDegree));
    const double ascensionalDifference =
        std::asin(std::tan(latitude * kDegree) * std::tan(declination)) / kDegree;
    const double diurnal = 90 + ascensionalDifference;
    const double ra = above ? ramc + fraction * diurnal : ramc + 180 - fraction * (180 - diurnal);
    const double next = LongitudeOfRightAscension(ra, obliquity);
    if (std::fabs(next - lon) < 1e-10) return next;
    lon = next;
  }
  return lon;
}

}  // namespace

Chart ComputeChart(double jdUt, double deltaT, double longitude, double latitude) {
  Chart chart{};
  const double jd = jdUt + deltaT / 86400;
  ln_nutation nutation;
  ln_get_nutation(jd, &nutation);
  const double obliquity = (nutation.ecliptic + nutation.obliquity) * kDegree;

  ln_lnlat_posn ecl;
  ln_get_solar_ecl_coords(jd, &ecl);
  chart.longitudes[1] = Normalised(ecl.lng);
  ln_get_lunar_ecl_coords(jd, &ecl, 0);
  chart.longitudes[2] = Normalised(ecl.lng + nutation.longitude);

  using EquFunction = void (*)(double, ln_equ_posn*);
  const EquFunction planets[] = {ln_get_mercury_equ_coords, ln_get_venus_equ_coords,
                                 ln_get_mars_equ_coords,    ln_get_jupiter_equ_coords,
                                 ln_get_saturn_equ_coords,  ln_get_uranus_equ_coords,
                                 ln_get_neptune_equ_coords, ln_get_pluto_equ_coords};
  for (int k = 0; k < 8; ++k) {
    ln_equ_posn equ;
    planets[k](jd, &equ);
    ln_get_ecl_from_equ(&equ, jd, &ecl);
    chart.longitudes[k + 3] = Normalised(ecl.lng);
  }

  chart.ramc = Normalised(ln_get_apparent_sidereal_time(jdUt) * 15 + longitude);
  const double ramc = chart.ramc;
  chart.cusps[10] = LongitudeOfRightAscension(ramc, obliquity);
  chart.cusps[1] = Normalised(
      std::atan2(std::cos(ramc * kDegree), -(std::sin(ramc * kDegree) * std::cos(obliquity) +
                                             std::tan(latitude * kDegree) * std::sin(obliquity))) /
      kDegree);
  chart.cusps[11] = PlacidusCusp(ramc, obliquity, latitude, 1.0 / 3, true);
  chart.cusps[12] = PlacidusCusp(ramc, obliquity, latitude, 2.0 / 3, true);
  chart.cusps[2] = PlacidusCusp(ramc, obliquity, latitude, 2.0 / 3, false);
  chart.cusps[3] = PlacidusCusp(ramc, obliquity, latitude, 1.0 / 3, false);
  for (int i = 1; i <= 3; ++i) {
    chart.cusps[i + 3] = Normalised(chart.cusps[i + 9] + 180);
    chart.cusps[i + 6] = Normalised(chart.cusps[i] + 180);
  }
  return chart;
}

}  // namespace kelmora::reference
