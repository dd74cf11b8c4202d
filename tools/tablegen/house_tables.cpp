#include "tools/tablegen/house_tables.h"

#include <cmath>
#include <cstring>
#include <fstream>
#include <numbers>
#include <type_traits>
#include <vector>

namespace kelmora::tablegen {
namespace {

constexpr double kDegree = std::numbers::pi / 180.0;

double Sin(double degrees) { return std::sin(degrees * kDegree); }
double Cos(double degrees) { return std::cos(degrees * kDegree); }
double Tan(double degrees) { return std::tan(degrees * kDegree); }
double Asin(double x) { return std::asin(x) / kDegree; }

// atan2 in degrees, taken into [0, 360).
double Atan2(double y, double x) {
  double angle = std::atan2(y, x) / kDegree;
  if (angle < 0) angle += 360.0;
  if (angle >= 360.0) angle -= 360.0;
  return angle;
}

// Rounded arc-minutes of an angle in degrees, with 360° stored as 0.
int32_t ArcMinutesOnCircle(double degrees) {
  const int32_t minutes = RoundHalfUp(degrees * 60.0);
  return minutes == 21600 ? 0 : minutes;
}

// Floor of a / b for b > 0.
int64_t FloorDiv(int64_t a, int64_t b) {
  int64_t q = a / b;
  if (a % b != 0 && a < 0) --q;
  return q;
}

// round(numerator / denominator), half up, exactly in integers (denominator > 0).
int32_t RoundRatio(int64_t numerator, int64_t denominator) {
  return static_cast<int32_t>(FloorDiv(2 * numerator + denominator, 2 * denominator));
}

// Ecliptic longitude of right ascension `ra` for obliquity `obliquity`.
double EclipticLongitude(double ra, double obliquity) {
  return Atan2(Sin(ra), Cos(ra) * Cos(obliquity));
}

double Declination(double longitude, double obliquity) {
  return Asin(Sin(obliquity) * Sin(longitude));
}

// Placidus trisection: the cusp is the ecliptic point whose right ascension α
// lies the fraction f of its own semi-arc D(α) past θ + b.
struct CuspRule {
  double offset;
  double fraction;
};

CuspRule RuleOf(int cusp) {
  switch (cusp) {
    case 11:
      return {0.0, 1.0 / 3.0};
    case 12:
      return {0.0, 2.0 / 3.0};
    case 2:
      return {60.0, 2.0 / 3.0};
    default:
      return {120.0, 1.0 / 3.0};
  }
}

template <typename T>
bool WriteInt32s(const T& table, const std::filesystem::path& path, std::string& error) {
  static_assert(std::is_trivially_copyable_v<T> && sizeof(T) % sizeof(int32_t) == 0);
  constexpr std::size_t count = sizeof(T) / sizeof(int32_t);
  std::vector<int32_t> values(count);
  std::memcpy(values.data(), &table, sizeof(T));
  std::vector<char> bytes;
  bytes.reserve(sizeof(T));
  for (int32_t value : values) {
    const auto u = static_cast<uint32_t>(value);
    for (int shift = 0; shift < 32; shift += 8) bytes.push_back(static_cast<char>(u >> shift));
  }
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  out.close();
  if (!out) {
    error = "cannot write " + path.string();
    return false;
  }
  return true;
}

}  // namespace

int32_t RoundHalfUp(double x) { return static_cast<int32_t>(std::floor(x + 0.5)); }

double MidheavenLongitude(double ramc) { return EclipticLongitude(ramc, kHouseObliquity); }

double AscendantLongitude(double ramc, double latitude) {
  const double e = kHouseObliquity;
  return Atan2(Cos(ramc), -(Sin(ramc) * Cos(e) + Tan(latitude) * Sin(e)));
}

double PlacidusCuspLongitude(int cusp, double ramc, double latitude) {
  const CuspRule rule = RuleOf(cusp);
  const double tanLatitude = Tan(latitude);
  double ra = ramc + rule.offset + 90.0 * rule.fraction;
  // Converges in at most about 40 rounds within the table's band; the cap only
  // guards against a latitude where the semi-arc no longer exists.
  for (int round = 0; round < 1000; ++round) {
    const double declination = Declination(EclipticLongitude(ra, kHouseObliquity), kHouseObliquity);
    const double semiArc = 90.0 + Asin(tanLatitude * Tan(declination));
    const double next = ramc + rule.offset + rule.fraction * semiArc;
    const bool settled = std::fabs(next - ra) < 1e-9;
    ra = next;
    if (settled) break;
  }
  return EclipticLongitude(ra, kHouseObliquity);
}

double RightAscension(double longitude) {
  if (longitude == 360.0) return 360.0;
  return Atan2(Cos(kAscensionObliquity) * Sin(longitude), Cos(longitude));
}

double ObliqueAscension(double longitude, double latitude) {
  const double declination = Declination(longitude, kAscensionObliquity);
  return RightAscension(longitude) - Asin(Tan(declination) * Tan(latitude));
}

void ComputeMidheavenTable(MidheavenTable& table) {
  for (int k = 1; k <= 360; ++k) table[k] = RoundHalfUp(MidheavenLongitude(k - 1) * 3600.0);
  // The last element closes the circle for the inverse search.
  table[361] = 1296000;
}

void ComputePlacidusHouseTable(PlacidusHouseTable& table) {
  for (int latitude = 42; latitude <= 60; ++latitude) {
    auto& row = table[latitude];
    for (int ramc = 0; ramc < 360; ++ramc) {
      HouseTableEntry& entry = row[ramc];
      entry.ascendant = ArcMinutesOnCircle(AscendantLongitude(ramc, latitude));
      entry.cusp2 = ArcMinutesOnCircle(PlacidusCuspLongitude(2, ramc, latitude));
      entry.cusp3 = ArcMinutesOnCircle(PlacidusCuspLongitude(3, ramc, latitude));
      entry.cusp11 = ArcMinutesOnCircle(PlacidusCuspLongitude(11, ramc, latitude));
      entry.cusp12 = ArcMinutesOnCircle(PlacidusCuspLongitude(12, ramc, latitude));
    }
    row[360] = row[0];
  }
}

void ComputeRightAscensionTables(RightAscensionTable& longitudeToRa,
                                 RightAscensionTable& raToLongitude) {
  for (int i = 1; i <= 2161; ++i)
    longitudeToRa[i] = RoundHalfUp(RightAscension((i - 1) / 6.0) * 60);

  // The longitude where the broken line through ((i − 1)·10′, longitudeToRa[i])
  // reaches each right ascension on the 10′ grid, rounded in exact integers.
  int i = 1;
  for (int j = 1; j <= 2161; ++j) {
    const int32_t ra = (j - 1) * 10;
    while (i < 2161 && longitudeToRa[i + 1] <= ra) ++i;
    if (longitudeToRa[i] == ra) {
      raToLongitude[j] = (i - 1) * 10;
      continue;
    }
    const int64_t rise = longitudeToRa[i + 1] - longitudeToRa[i];
    raToLongitude[j] =
        RoundRatio(int64_t{(i - 1) * 10} * rise + 10 * (ra - longitudeToRa[i]), rise);
  }
}

void ComputeObliqueAscensionTable(ObliqueAscensionTable& table) {
  auto computed = [](int column, int latitude) {
    return RoundHalfUp(ObliqueAscension(column, latitude) * 60);
  };
  for (int column = 0; column <= 360; ++column) {
    for (int latitude = 45; latitude <= 55; ++latitude)
      table[latitude][column] = computed(column, latitude);
    table[60][column] = computed(column, 60);

    // Rows 56 to 59 lie on the straight line from row 55 to row 60.
    const int64_t e55 = table[55][column];
    const int64_t e60 = table[60][column];
    for (int latitude = 56; latitude <= 59; ++latitude)
      table[latitude][column] = RoundRatio(5 * e55 + (e60 - e55) * (latitude - 55), 5);

    // Rows 42 to 44 lie on the line from latitude 40°, which has no row, to row 45.
    const int64_t e40 = computed(column, 40);
    const int64_t e45 = table[45][column];
    for (int latitude = 42; latitude <= 44; ++latitude)
      table[latitude][column] = RoundRatio(5 * e40 + (e45 - e40) * (latitude - 40), 5);
  }
}

std::unique_ptr<HouseTables> ComputeHouseTables() {
  auto tables = std::make_unique<HouseTables>();
  ComputeMidheavenTable(tables->midheaven);
  ComputePlacidusHouseTable(tables->placidusHouses);
  ComputeRightAscensionTables(tables->longitudeToRa, tables->raToLongitude);
  ComputeObliqueAscensionTable(tables->obliqueAscension);
  return tables;
}

bool WriteHouseTables(const HouseTables& tables, const std::filesystem::path& directory,
                      std::string& error) {
  return WriteInt32s(tables.midheaven, directory / "midheaven.bin", error) &&
         WriteInt32s(tables.placidusHouses, directory / "placidus_houses.bin", error) &&
         WriteInt32s(tables.longitudeToRa, directory / "longitude_to_ra.bin", error) &&
         WriteInt32s(tables.raToLongitude, directory / "ra_to_longitude.bin", error) &&
         WriteInt32s(tables.obliqueAscension, directory / "oblique_ascension.bin", error);
}

}  // namespace kelmora::tablegen
