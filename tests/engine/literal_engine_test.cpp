// The engine's aspect finding and conjunction grouping give, to the bit,
// what the plain walks of literal_engine give: over random
// charts (dates outside the ephemeris, unknown places, raised orbs), main
// and mundane, and over random matrices that no chart produces.

#include "tests/engine/literal_engine.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <random>
#include <string>

#include "engine/aspects.h"
#include "engine/place.h"
#include "tables/tables.h"

namespace kelmora {
namespace {

// Byte for byte: doubles to the bit, NaNs included.
template <typename T>
bool Bits(const T& a, const T& b) {
  static_assert(std::is_trivially_copyable_v<T>);
  return std::memcmp(&a, &b, sizeof(T)) == 0;
}

// Every field of the two states and of the two shown charts; the names of
// those that differ.
std::string Differences(const ChartState& a, const ChartState& b, const ShownChart& sa,
                        const ShownChart& sb) {
  std::string out;
#define KELMORA_SAME(x, y, field) \
  if (!Bits(x.field, y.field)) out += #field " ";
  if (!(a.chartTime == b.chartTime)) out += "chartTime ";
  if (!(a.radixTime == b.radixTime)) out += "radixTime ";
  if (a.chartPlaceName != b.chartPlaceName) out += "chartPlaceName ";
  KELMORA_SAME(a, b, chartDayNumber)
  KELMORA_SAME(a, b, chartTimeZone)
  KELMORA_SAME(a, b, chartDaylightSaving)
  KELMORA_SAME(a, b, chartLatitude)
  KELMORA_SAME(a, b, chartLongitude)
  KELMORA_SAME(a, b, chartLatitudeLetter)
  KELMORA_SAME(a, b, chartLongitudeLetter)
  KELMORA_SAME(a, b, siderealHour)
  KELMORA_SAME(a, b, siderealMinute)
  KELMORA_SAME(a, b, siderealSecond)
  KELMORA_SAME(a, b, chartDayFraction)
  KELMORA_SAME(a, b, houseCusps)
  KELMORA_SAME(a, b, planetLongitudes)
  KELMORA_SAME(a, b, planetMotion)
  KELMORA_SAME(a, b, planetMotionCopy)
  KELMORA_SAME(a, b, separationSource)
  KELMORA_SAME(a, b, planetDecades)
  KELMORA_SAME(a, b, planetSeparations)
  KELMORA_SAME(a, b, planetSigns)
  KELMORA_SAME(a, b, aspectAngles)
  KELMORA_SAME(a, b, aspectSeparations)
  KELMORA_SAME(a, b, aspectMatrix)
  KELMORA_SAME(a, b, planetHouses)
  KELMORA_SAME(a, b, planetHousesWork)
  KELMORA_SAME(a, b, mundaneUtDayNumber)
  KELMORA_SAME(a, b, aspectLetters)
  KELMORA_SAME(sa, sb, shownHouseCusps)
  KELMORA_SAME(sa, sb, shownPlanetLongitudes)
  KELMORA_SAME(sa, sb, shownPlanetDecades)
  KELMORA_SAME(sa, sb, shownPlanetSigns)
  KELMORA_SAME(sa, sb, shownPlanetHouses)
  KELMORA_SAME(sa, sb, shownSeparations)
  KELMORA_SAME(sa, sb, shownAspectSeparations)
  KELMORA_SAME(sa, sb, aspectGlyphs)
  KELMORA_SAME(sa, sb, conjunctionGroups)
  KELMORA_SAME(sa, sb, aspectDirections)
#undef KELMORA_SAME
  return out;
}

class LiteralEngineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    FillBuiltInTables();
    orbTable = defaultOrbTable;
  }
  void TearDown() override { orbTable = defaultOrbTable; }

  int Uniform(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }
  double Real(double low, double high) {
    return std::uniform_real_distribution<double>(low, high)(random_);
  }

  // The built-in orbs, or each raised by up to eight times (windows overlap),
  // or a few set to whole and half degrees (window edges hit exactly).
  void ShuffleOrbs() {
    orbTable = defaultOrbTable;
    const int kind = Uniform(0, 2);
    for (OrbRow& row : orbTable) {
      for (double& orb : row) {
        if (kind == 1) orb *= Real(1, 8);
        if (kind == 2 && Uniform(0, 3) == 0) orb = Uniform(0, 60) / 2.0;
      }
    }
  }

  std::string PlaceName() {
    switch (Uniform(0, 9)) {
      case 0:
        return "Nowhere " + std::to_string(Uniform(0, 999));
      case 1:
        return std::string("Buda\0pest", 9);
      case 2:
        return std::string();
      default: {
        const char* name = atlas[Uniform(Atlas::low, Atlas::high)].name;
        return name ? name : std::string();
      }
    }
  }

  std::mt19937_64 random_{20240507};
};

TEST_F(LiteralEngineTest, RandomChartsMainAndMundaneAgreeToTheBit) {
  constexpr int kCharts = 100000;
  int differing = 0;
  for (int n = 0; n < kCharts; ++n) {
    if (n % 500 == 0) ShuffleOrbs();
    ChartState base;
    base.chartTime = {Uniform(1880, 2100), Uniform(0, 13), Uniform(0, 33),
                      Uniform(0, 23),      Uniform(0, 59), Uniform(0, 59)};
    base.radixTime = base.chartTime;
    base.chartPlaceName = PlaceName();
    const EngineVariant variant = n % 2 == 0 ? EngineVariant::kMain : EngineVariant::kMundane;
    ChartState fast = base, slow = base;
    ShownChart fastShown, slowShown;
    if (variant == EngineVariant::kMain) {
      RecomputeChart(fast, fastShown);
    } else {
      RecomputeMundaneChart(fast, fastShown);
    }
    literal::Recompute(slow, slowShown, variant);
    const std::string diff = Differences(slow, fast, slowShown, fastShown);
    if (!diff.empty() && ++differing <= 5) {
      ADD_FAILURE() << "chart " << n << " (" << base.chartPlaceName << ", " << base.chartTime.year
                    << "-" << base.chartTime.month << "-" << base.chartTime.day << "): " << diff;
    }
  }
  EXPECT_EQ(0, differing);
}

// Separations that no chart gives: asymmetric, NaN, exactly on window edges,
// decades at aspect distances; random letters.
TEST_F(LiteralEngineTest, AspectsOfArbitrarySeparationsAgree) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  for (int n = 0; n < 20000; ++n) {
    if (n % 100 == 0) ShuffleOrbs();
    ChartState base;
    for (int i = 1; i <= kBodyCount; ++i) {
      base.planetDecades[i] = 10.0 * Uniform(0, 35);
      for (int j = i; j <= kBodyCount; ++j) {
        double s = Uniform(0, 3) == 0 ? Uniform(0, 360) / 2.0 : Real(0, 180);
        base.planetSeparations[i][j] = base.planetSeparations[j][i] = s;
        if (Uniform(0, 20) == 0) base.planetSeparations[j][i] = Real(0, 180);
        if (Uniform(0, 50) == 0) base.planetSeparations[i][j] = nan;
      }
    }
    for (char& letter : base.aspectLetters) letter = static_cast<char>(Uniform('A', 'Z'));
    for (const bool mundane : {false, true}) {
      ChartState fast = base, slow = base;
      if (mundane) {
        MhpFindAspects(fast);
        literal::MhpFindAspects(slow);
      } else {
        FindAspects(fast);
        literal::FindAspects(slow);
      }
      ASSERT_TRUE(Bits(slow.aspectMatrix, fast.aspectMatrix)) << n;
      ASSERT_TRUE(Bits(slow.aspectSeparations, fast.aspectSeparations)) << n;
      ASSERT_TRUE(Bits(slow.aspectAngles, fast.aspectAngles)) << n;
    }
  }
}

// Any matrix of letters, "M" cells asymmetric and in chains of any length.
TEST_F(LiteralEngineTest, ConjunctionGroupsOfArbitraryMatricesAgree) {
  for (int n = 0; n < 100000; ++n) {
    ChartState fast;
    const int density = Uniform(0, 100);
    for (auto& row : fast.aspectMatrix) {
      for (char& cell : row) cell = Uniform(0, 99) < density ? 'M' : "N.+F"[Uniform(0, 3)];
    }
    ChartState slow = fast;
    GroupConjunctions(fast);
    literal::GroupConjunctions(slow);
    ASSERT_TRUE(Bits(slow.aspectMatrix, fast.aspectMatrix)) << n;
  }
  // One chain through all ten bodies, in the order that needs the most passes.
  ChartState fast;
  for (auto& row : fast.aspectMatrix) {
    for (char& cell : row) cell = '.';
  }
  for (int i = 1; i < kBodyCount; ++i)
    fast.aspectMatrix[i][i + 1] = fast.aspectMatrix[i + 1][i] = 'M';
  ChartState slow = fast;
  GroupConjunctions(fast);
  literal::GroupConjunctions(slow);
  EXPECT_TRUE(Bits(slow.aspectMatrix, fast.aspectMatrix));
  EXPECT_EQ('M', fast.aspectMatrix[1][kBodyCount]);
}

}  // namespace
}  // namespace kelmora
