/*
 * Checks the generated house-system lookup tables: spot values at listed indices, strict rises
 * with bounded steps, and the half-turn and mirror symmetries of each table. The midheaven and
 * right-ascension tables are read from index 1 onward. The Placidus and oblique-ascension tables
 * are indexed by latitude rows 42 to 60 and columns 0 to 360. The embedded-data tests measure each
 * blob with the extern end symbols declared below, and compare the blobs with a fresh run of the
 * generator. The last test also writes the tables to a per-process temporary directory and
 * compares those files byte for byte.
 */
#include "tools/tablegen/house_tables.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "tables/tables.h"

extern "C" {
// End markers of the embedded blobs; each pairs with the table object of the same name, so end
// minus start is the blob's byte length.
extern const char kelmora_midheavenTable_end[];
extern const char kelmora_placidusHouseTable_end[];
extern const char kelmora_longitudeToRaTable_end[];
extern const char kelmora_raToLongitudeTable_end[];
extern const char kelmora_obliqueAscensionTable_end[];
}

namespace kelmora {
namespace {

// Every house-table field lies in [0, kFullCircle), and a rising value wraps from kFullCircle - 1
// back to 0.
constexpr int32_t kFullCircle = 21600;  // arc-minutes

// The five fields of a house-table entry by number, in field order.
constexpr std::array<int32_t HouseTableEntry::*, 5> kFields = {
    &HouseTableEntry::ascendant, &HouseTableEntry::cusp2, &HouseTableEntry::cusp3,
    &HouseTableEntry::cusp11, &HouseTableEntry::cusp12};
// Kept parallel to kFields, so kFieldNames[f] labels failures for the field read through
// kFields[f].
constexpr std::array<const char*, 5> kFieldNames = {"ascendant", "cusp2", "cusp3", "cusp11",
                                                    "cusp12"};

// Copies the five fields of one Placidus entry into an array, so whole entries can be compared
// with EXPECT_EQ and iterated; latitude and ramc index the table directly with no range check.
std::array<int32_t, 5> Entry(int latitude, int ramc) {
  const HouseTableEntry& entry = placidusHouseTable[latitude][ramc];
  return {entry.ascendant, entry.cusp2, entry.cusp3, entry.cusp11, entry.cusp12};
}

// ---------------------------------------------------------------- Midheaven

TEST(MidheavenTable, ListedElements) {
  // Pairs of index and expected value; index 1 holds 0 and index 361 closes the circle at 1296000.
  const std::pair<int, int32_t> cases[] = {
      {1, 0},         {2, 3924},      {3, 7847},      {4, 11770},     {5, 15691},    {6, 19610},
      {31, 115857},   {46, 170876},   {91, 324000},   {181, 648000},  {271, 972000}, {330, 1176400},
      {331, 1180143}, {359, 1288153}, {360, 1292076}, {361, 1296000},
  };
  for (const auto& [k, value] : cases) EXPECT_EQ(value, midheavenTable[k]) << "element " << k;
}

// Checks that each step between neighbours lies between 3303 and 3924, plus two symmetries: moving
// the index up by 180 adds 648000, half of 1296000, and indices k and 362 - k sum to 1296000.
TEST(MidheavenTable, RisesStrictlyWithItsSymmetries) {
  for (int k = 1; k <= 360; ++k) {
    // k runs to 360 so that k + 1 reaches the last element, 361.
    const int32_t step = midheavenTable[k + 1] - midheavenTable[k];
    EXPECT_GE(step, 3303) << "element " << k;
    EXPECT_LE(step, 3924) << "element " << k;
  }
  // k stops at 181 so that k + 180 stays at or below 361; for example k = 1 gives 0 + 648000, the
  // listed value at index 181.
  for (int k = 1; k <= 181; ++k)
    EXPECT_EQ(midheavenTable[k] + 648000, midheavenTable[k + 180]) << "element " << k;
  // Mirror about index 181: for example k = 91 holds 324000 and pairs with index 271, and 1296000
  // - 324000 = 972000, the listed value there.
  for (int k = 1; k <= 361; ++k)
    EXPECT_EQ(1296000 - midheavenTable[k], midheavenTable[362 - k]) << "element " << k;
}

// ---------------------------------------------------------------- Placidus houses

TEST(PlacidusHouseTable, ListedEntries) {
  struct Case {
    int latitude, ramc;
    std::array<int32_t, 5> values;
  };
  // Columns 0 and 360 are listed with identical values at latitudes 42, 47 and 60, and the last
  // four entries form the 2x2 cell around RAMC column 329-330 and latitude 47-48.
  const Case cases[] = {
      {42, 0, {6583, 7736, 9080, 2194, 4558}},
      {42, 360, {6583, 7736, 9080, 2194, 4558}},
      {42, 1, {6631, 7786, 9136, 2263, 4618}},
      {47, 0, {6786, 7845, 9116, 2252, 4740}},
      {47, 360, {6786, 7845, 9116, 2252, 4740}},
      {47, 90, {10800, 12291, 14106, 7494, 9309}},
      {47, 180, {14814, 16860, 19348, 12484, 13755}},
      {47, 270, {0, 2675, 4211, 17389, 18925}},
      {50, 45, {8868, 10071, 11635, 5143, 7205}},
      {51, 180, {14630, 16679, 19289, 12451, 13656}},
      {59, 359, {7372, 8143, 9179, 2409, 5389}},
      {60, 0, {7474, 8221, 9243, 2517, 5533}},
      {60, 360, {7474, 8221, 9243, 2517, 5533}},
      {60, 1, {7512, 8264, 9294, 2595, 5586}},
      {60, 359, {7437, 8179, 9192, 2439, 5480}},
      // The entries around sidereal time 21h57m at 47.5° that the house-cusp
      // interpolation is checked with.
      {47, 329, {5216, 6320, 7441, 21523, 2595}},
      {48, 329, {5277, 6354, 7455, 21522, 2630}},
      {47, 330, {5273, 6371, 7494, 0, 2675}},
      {48, 330, {5333, 6405, 7508, 0, 2711}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(c.values, Entry(c.latitude, c.ramc))
        << "latitude " << c.latitude << " RAMC " << c.ramc;
  // Only the ascendant of this entry is pinned, so it is checked on its own.
  EXPECT_EQ(6534, placidusHouseTable[42][359].ascendant);
}

// Column 360 duplicates column 0 in every row, so later tests can read column ramc + 1 for any
// ramc up to 359 without wrapping.
TEST(PlacidusHouseTable, EveryFieldStaysOnTheCircleAndColumn360RepeatsColumn0) {
  for (int latitude = 42; latitude <= 60; ++latitude) {
    EXPECT_EQ(Entry(latitude, 0), Entry(latitude, 360)) << "latitude " << latitude;
    for (int ramc = 0; ramc <= 360; ++ramc)
      for (int32_t value : Entry(latitude, ramc)) {
        // The bound admits 0 but not kFullCircle itself, so a full turn must already be folded
        // back to 0.
        EXPECT_GE(value, 0) << "latitude " << latitude << " RAMC " << ramc;
        EXPECT_LT(value, kFullCircle) << "latitude " << latitude << " RAMC " << ramc;
      }
  }
}

// Each field rises across every row and wraps past 0 exactly once, at the column kAriesColumn
// gives for that field.
TEST(PlacidusHouseTable, EachFieldPassesAriesAndLibraAtTheSameColumnInEveryRow) {
  // Column where the field is exactly 0; it is exactly 10800 half a turn earlier.
  constexpr std::array<int, 5> kAriesColumn = {270, 240, 210, 330, 300};
  for (int latitude = 42; latitude <= 60; ++latitude)
    for (int f = 0; f < 5; ++f) {
      // For example, the ascendant (f = 0) has its zero column at 270, so column 90 must hold
      // 10800; the listed entry at latitude 47 has 10800 at column 90 and 0 at column 270.
      const int aries = kAriesColumn[f];
      SCOPED_TRACE(std::string(kFieldNames[f]) + " latitude " + std::to_string(latitude));
      EXPECT_EQ(0, placidusHouseTable[latitude][aries].*kFields[f]);
      // aries - 180 is at least 30 for every column in kAriesColumn, so this index never goes
      // negative.
      EXPECT_EQ(10800, placidusHouseTable[latitude][aries - 180].*kFields[f]);
      for (int ramc = 0; ramc < 360; ++ramc) {
        const int32_t here = placidusHouseTable[latitude][ramc].*kFields[f];
        const int32_t next = placidusHouseTable[latitude][ramc + 1].*kFields[f];
        // The only fall in a row is the crossing of 0° Aries.
        const bool crossing = ramc + 1 == aries;
        // next < here must be true exactly at the crossing column, so a drop anywhere else in the
        // row fails.
        EXPECT_EQ(crossing, next < here) << "RAMC " << ramc;
        // Across the wrap the step adds a full turn: for cusp11 at latitude 47, 21523 at column
        // 329 goes to 0 at column 330, giving 0 + 21600 - 21523 = 77.
        const int32_t step = crossing ? next + kFullCircle - here : next - here;
        // These step bounds must hold for every field, row and column.
        EXPECT_GE(step, 36) << "RAMC " << ramc;
        EXPECT_LE(step, 262) << "RAMC " << ramc;
      }
    }
}

// Values in one column of adjacent latitude rows differ by at most 216. The raw difference gets no
// wrap allowance, so both values must sit on the same side of the 0 crossing.
TEST(PlacidusHouseTable, NeighbouringRowsStayOnTheSameSideOfAries) {
  for (int latitude = 42; latitude < 60; ++latitude)
    for (int ramc = 0; ramc <= 360; ++ramc)
      for (int f = 0; f < 5; ++f)
        EXPECT_LE(std::abs(placidusHouseTable[latitude + 1][ramc].*kFields[f] -
                           placidusHouseTable[latitude][ramc].*kFields[f]),
                  216)
            << kFieldNames[f] << " latitude " << latitude << " RAMC " << ramc;
}

// ---------------------------------------------------------------- right ascension

TEST(RightAscensionTables, ListedElements) {
  // For the forward table, indices 541, 1081 and 1621 hold exact quarter turns of 21600.
  const std::pair<int, int32_t> toRa[] = {
      {1, 0},      {2, 9},      {3, 18},       {4, 28},       {5, 37},       {6, 46},
      {541, 5400}, {542, 5411}, {1081, 10800}, {1621, 16200}, {2160, 21591}, {2161, 21600},
  };
  for (const auto& [i, value] : toRa) EXPECT_EQ(value, longitudeToRaTable[i]) << "element " << i;
  // The same indices for the inverse table; both tables share the quarter points and differ
  // between them, for example index 2 holds 9 forward and 11 inverse.
  const std::pair<int, int32_t> toLongitude[] = {
      {1, 0},      {2, 11},     {3, 22},       {4, 32},       {5, 43},       {6, 54},
      {541, 5400}, {542, 5409}, {1081, 10800}, {1621, 16200}, {2160, 21589}, {2161, 21600},
  };
  for (const auto& [j, value] : toLongitude)
    EXPECT_EQ(value, raToLongitudeTable[j]) << "element " << j;
}

// Runs one set of checks over both tables, each with its own bounds on the step between
// neighbours.
TEST(RightAscensionTables, RiseStrictlyWithTheQuadrantSymmetries) {
  struct Case {
    // Held by reference, so the address comparison below can pick the trace label.
    const RightAscensionTable& table;
    int minStep, maxStep;
  };
  const Case cases[] = {{longitudeToRaTable, 8, 12}, {raToLongitudeTable, 9, 13}};
  for (const Case& c : cases) {
    SCOPED_TRACE(&c.table == &longitudeToRaTable ? "longitudeToRaTable" : "raToLongitudeTable");
    // i runs to 2160 so that i + 1 reaches 2161, the last element.
    for (int i = 1; i <= 2160; ++i) {
      EXPECT_GE(c.table[i + 1] - c.table[i], c.minStep) << "element " << i;
      EXPECT_LE(c.table[i + 1] - c.table[i], c.maxStep) << "element " << i;
    }
    // Half-turn symmetry: index i + 1080 holds index i's value plus 10800, for example 541 (5400)
    // against 1621 (16200).
    for (int i = 1; i <= 1081; ++i)
      EXPECT_EQ(c.table[i] + 10800, c.table[i + 1080]) << "element " << i;
    // Mirror about index 541: indices i and 1082 - i sum to 10800, for example i = 1 (0) pairs
    // with 1081 (10800).
    for (int i = 1; i <= 541; ++i)
      EXPECT_EQ(10800 - c.table[i], c.table[1082 - i]) << "element " << i;
  }
}

// The inverse table follows the broken line of the forward table, yet stays
// close to the true ecliptic longitude of each right ascension.
TEST(RightAscensionTables, InverseStaysCloseToTheTrueLongitude) {
  // Uses the generator's own obliquity constant in degrees, so the expected values and the table
  // rest on the same angle.
  const double cosObliquity = std::cos(tablegen::kAscensionObliquity * M_PI / 180);
  for (int j = 1; j <= 2160; ++j) {
    // Index j stands for (j - 1) / 6 degrees; for example j = 541 is 90 degrees, and the table
    // holds 5400 = 90 * 60 there.
    const double ra = (j - 1) / 6.0 * M_PI / 180;
    // atan2 of sin(ra) over cos(obliquity) * cos(ra) gives the ecliptic longitude in the right
    // quadrant; negative results are folded into [0, 360) by the next line.
    double longitude = std::atan2(std::sin(ra), cosObliquity * std::cos(ra)) * 180 / M_PI;
    if (longitude < 0) longitude += 360;
    // Allows 1.5 units of the table (degrees times 60) between the table and the exact longitude.
    EXPECT_NEAR(longitude * 60, raToLongitudeTable[j], 1.5) << "element " << j;
  }
}

// ---------------------------------------------------------------- oblique ascension

TEST(ObliqueAscensionTable, ListedEntries) {
  struct Case {
    int latitude, column;
    int32_t value;
  };
  // Columns 0 and 360 hold 0 and 21600 at every latitude, and columns 30 and 90 are listed at many
  // latitudes; their values fall as latitude rises.
  const Case cases[] = {
      {42, 0, 0},     {42, 1, 33},      {42, 2, 67},      {42, 3, 101},     {42, 4, 134},
      {42, 5, 167},   {60, 357, 21559}, {60, 358, 21573}, {60, 359, 21586}, {60, 360, 21600},
      {47, 90, 3737}, {48, 90, 3672},   {55, 90, 3103},   {56, 90, 2978},   {57, 90, 2853},
      {58, 90, 2728}, {59, 90, 2603},   {60, 90, 2478},   {42, 30, 1040},   {43, 30, 1018},
      {44, 30, 995},  {55, 30, 663},    {56, 30, 618},    {57, 30, 573},    {58, 30, 529},
      {59, 30, 484},  {60, 30, 439},
  };
  for (const Case& c : cases)
    EXPECT_EQ(c.value, obliqueAscensionTable[c.latitude][c.column])
        << "latitude " << c.latitude << " column " << c.column;
}

// Each row starts at 0, passes 10800 at column 180 and ends at kFullCircle, rising strictly, with
// columns c and 360 - c summing to kFullCircle.
TEST(ObliqueAscensionTable, RowsRiseFromAriesToAriesWithMirrorSymmetry) {
  for (int latitude = 42; latitude <= 60; ++latitude) {
    const auto& row = obliqueAscensionTable[latitude];
    SCOPED_TRACE("latitude " + std::to_string(latitude));
    EXPECT_EQ(0, row[0]);
    EXPECT_EQ(10800, row[180]);
    EXPECT_EQ(kFullCircle, row[360]);
    for (int column = 0; column < 360; ++column) EXPECT_LT(row[column], row[column + 1]) << column;
    // The mirror loop also checks column 180 against itself, which needs row[180] to be exactly
    // 10800.
    for (int column = 0; column <= 360; ++column)
      EXPECT_EQ(kFullCircle - row[column], row[360 - column]) << column;
  }
}

// Rows 56 to 59 must equal a linear interpolation between rows 55 and 60, rounded half up.
TEST(ObliqueAscensionTable, RowsAbove55LieBetweenRows55And60) {
  for (int latitude = 56; latitude <= 59; ++latitude)
    for (int column = 0; column <= 360; ++column) {
      const int32_t e55 = obliqueAscensionTable[55][column];
      const int32_t e60 = obliqueAscensionTable[60][column];
      // For example, column 90 at latitude 57: 3103 + (2478 - 3103) * 2 / 5.0 = 2853, the listed
      // value.
      const double exact = e55 + (e60 - e55) * (latitude - 55) / 5.0;
      // floor(x + 0.5) rounds exact halves upward, also when the row falls with latitude.
      EXPECT_EQ(static_cast<int32_t>(std::floor(exact + 0.5)),
                obliqueAscensionTable[latitude][column])
          << "latitude " << latitude << " column " << column;
    }
}

// ---------------------------------------------------------------- embedded data

// The embedded files are exactly as long as the types they are read through.
TEST(EmbeddedHouseTables, SizesMatchTheirTypes) {
  // Byte distance from a table object's address to its end marker.
  auto size = [](const void* begin, const char* end) {
    return static_cast<std::size_t>(end - static_cast<const char*>(begin));
  };
  EXPECT_EQ(sizeof(MidheavenTable), size(&kelmora_midheavenTable, kelmora_midheavenTable_end));
  EXPECT_EQ(sizeof(PlacidusHouseTable),
            size(&kelmora_placidusHouseTable, kelmora_placidusHouseTable_end));
  EXPECT_EQ(sizeof(RightAscensionTable),
            size(&kelmora_longitudeToRaTable, kelmora_longitudeToRaTable_end));
  EXPECT_EQ(sizeof(RightAscensionTable),
            size(&kelmora_raToLongitudeTable, kelmora_raToLongitudeTable_end));
  EXPECT_EQ(sizeof(ObliqueAscensionTable),
            size(&kelmora_obliqueAscensionTable, kelmora_obliqueAscensionTable_end));
}

// Index of the first differing int32, or -1.
template <typename T>
long FirstDifference(const T& a, const T& b) {
  // The comparison walks T as whole int32 words, so T must be a whole number of them.
  static_assert(sizeof(T) % sizeof(int32_t) == 0);
  // Copies both tables into int32 vectors with memcpy rather than reading them through a cast
  // pointer.
  std::vector<int32_t> x(sizeof(T) / sizeof(int32_t)), y(x.size());
  std::memcpy(x.data(), &a, sizeof(T));
  std::memcpy(y.data(), &b, sizeof(T));
  for (std::size_t i = 0; i < x.size(); ++i)
    if (x[i] != y[i]) return static_cast<long>(i);
  return -1;
}

// The committed data are what the generator computes now.
TEST(EmbeddedHouseTables, RegenerationGivesTheEmbeddedData) {
  // Recomputes all five tables; each check reports the first differing int32 index, so a failure
  // points at the first changed entry.
  const auto computed = tablegen::ComputeHouseTables();
  EXPECT_EQ(-1, FirstDifference(computed->midheaven, midheavenTable));
  EXPECT_EQ(-1, FirstDifference(computed->placidusHouses, placidusHouseTable));
  EXPECT_EQ(-1, FirstDifference(computed->longitudeToRa, longitudeToRaTable));
  EXPECT_EQ(-1, FirstDifference(computed->raToLongitude, raToLongitudeTable));
  EXPECT_EQ(-1, FirstDifference(computed->obliqueAscension, obliqueAscensionTable));
}

// The files the generator writes hold the tables byte for byte as the program
// reads them.
TEST(EmbeddedHouseTables, WrittenFilesMatchTheEmbeddedBytes) {
  // The process id in the directory name keeps separate test processes from writing into the same
  // directory.
  const auto directory = std::filesystem::temp_directory_path() /
                         ("kelmora_house_tables_" + std::to_string(::getpid()));
  std::filesystem::create_directories(directory);
  std::string error;
  // ASSERT ends the test if writing fails, since every comparison below reads the written files;
  // error carries the message.
  ASSERT_TRUE(tablegen::WriteHouseTables(*tablegen::ComputeHouseTables(), directory, error))
      << error;
  auto bytesOf = [&](const char* name) {
    std::ifstream in(directory / name, std::ios::binary);
    // Reads the whole file; a file that cannot be opened gives an empty vector, which then fails
    // the comparison.
    return std::vector<char>(std::istreambuf_iterator<char>(in), {});
  };
  auto embedded = [](const void* begin, const char* end) {
    // Copies the embedded bytes from the table's address up to its end marker.
    return std::vector<char>(static_cast<const char*>(begin), end);
  };
  EXPECT_EQ(embedded(&kelmora_midheavenTable, kelmora_midheavenTable_end),
            bytesOf("midheaven.bin"));
  EXPECT_EQ(embedded(&kelmora_placidusHouseTable, kelmora_placidusHouseTable_end),
            bytesOf("placidus_houses.bin"));
  EXPECT_EQ(embedded(&kelmora_longitudeToRaTable, kelmora_longitudeToRaTable_end),
            bytesOf("longitude_to_ra.bin"));
  EXPECT_EQ(embedded(&kelmora_raToLongitudeTable, kelmora_raToLongitudeTable_end),
            bytesOf("ra_to_longitude.bin"));
  EXPECT_EQ(embedded(&kelmora_obliqueAscensionTable, kelmora_obliqueAscensionTable_end),
            bytesOf("oblique_ascension.bin"));
  // Deletes the temporary directory together with the five files written into it.
  std::filesystem::remove_all(directory);
}

}  // namespace
}  // namespace kelmora
