#pragma once
// Computation of the Midheaven, Placidus house, right-ascension and
// oblique-ascension tables. make_house_tables writes them into tables/data/;
// the test of the embedded tables recomputes them here and compares.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "tables/table_types.h"

namespace kelmora::tablegen {

// The house tables and the ascension tables were made with two different
// obliquities of the ecliptic; each keeps its own.
inline constexpr double kHouseObliquity = 23.445513;
inline constexpr double kAscensionObliquity = 23.45;

// floor(x + 0.5): halves round up, negative halves too.
int32_t RoundHalfUp(double x);

// The rules, unrounded, in degrees; every angle result lies in [0, 360).
// Ecliptic longitude of the Midheaven for RAMC `ramc` (house obliquity).
double MidheavenLongitude(double ramc);
// Ascendant for RAMC `ramc` at north latitude `latitude` (house obliquity).
double AscendantLongitude(double ramc, double latitude);
// Placidus cusp 2, 3, 11 or 12 for RAMC `ramc` at `latitude` (house obliquity).
double PlacidusCuspLongitude(int cusp, double ramc, double latitude);
// Right ascension of ecliptic longitude `longitude`; 360 for 360 (ascension obliquity).
double RightAscension(double longitude);
// Oblique ascension of `longitude` at north latitude `latitude`; 360 for 360.
double ObliqueAscension(double longitude, double latitude);

void ComputeMidheavenTable(MidheavenTable& table);
void ComputePlacidusHouseTable(PlacidusHouseTable& table);
// raToLongitude inverts the broken line of longitudeToRa, not the trigonometry,
// so that converting back and forth through the two tables is consistent.
void ComputeRightAscensionTables(RightAscensionTable& longitudeToRa,
                                 RightAscensionTable& raToLongitude);
void ComputeObliqueAscensionTable(ObliqueAscensionTable& table);

struct HouseTables {
  MidheavenTable midheaven;
  PlacidusHouseTable placidusHouses;
  RightAscensionTable longitudeToRa;
  RightAscensionTable raToLongitude;
  ObliqueAscensionTable obliqueAscension;
};

// All five tables (about 300 kB, hence on the heap).
std::unique_ptr<HouseTables> ComputeHouseTables();

// Writes midheaven.bin, placidus_houses.bin, longitude_to_ra.bin,
// ra_to_longitude.bin and oblique_ascension.bin into `directory`: every table
// as its int32 values in memory order, little-endian, nothing else. Returns
// false with a message in `error` when a file cannot be written.
bool WriteHouseTables(const HouseTables& tables, const std::filesystem::path& directory,
                      std::string& error);

}  // namespace kelmora::tablegen
