#include "engine/place.h"

#include <gtest/gtest.h>

#include "tables/tables.h"

namespace kelmora {
namespace {

struct PlaceOutputs {
  int32_t zone = -99, latitude = -99, longitude = -99;
  char latitudeLetter = '?', longitudeLetter = '?';
};

PlaceOutputs Look(const std::string& name, bool mundane = false) {
  PlaceOutputs o;
  (mundane ? MhpLookUpPlace : LookUpPlace)(name, o.zone, o.latitude, o.longitude, o.latitudeLetter,
                                           o.longitudeLetter);
  return o;
}

void ExpectBudapest(const PlaceOutputs& o) {
  EXPECT_EQ(1, o.zone);
  EXPECT_EQ(171000, o.latitude);
  EXPECT_EQ(68640, o.longitude);
  EXPECT_EQ('N', o.latitudeLetter);
  EXPECT_EQ('E', o.longitudeLetter);
}

TEST(LookUpPlace, UnknownNamesGiveBudapest) {
  using namespace std::string_literals;
  for (const std::string& name : {"Budapest"s, ""s, "budapest"s, "Budapest "s, " Budapest"s,
                                  "Nowhere"s, "Szeged\0x"s, "\0"s}) {
    SCOPED_TRACE(name);
    ExpectBudapest(Look(name));
    ExpectBudapest(Look(name, true));
  }
}

TEST(LookUpPlace, AnAtlasEntryOverwritesEveryOutput) {
  for (int k : {1, 2, Atlas::high}) {
    const helyseg& entry = atlas[k];
    if (entry.name == nullptr) continue;  // an atlas still being filled
    SCOPED_TRACE(entry.name);
    for (bool mundane : {false, true}) {
      const PlaceOutputs o = Look(entry.name, mundane);
      EXPECT_EQ(entry.zone, o.zone);
      EXPECT_EQ(entry.latitude, o.latitude);
      EXPECT_EQ(entry.longitude, o.longitude);
      EXPECT_EQ(entry.latitudeLetter, o.latitudeLetter);
      EXPECT_EQ(entry.longitudeLetter, o.longitudeLetter);
    }
  }
}

TEST(LookUpPlace, NamesCompareExactly) {
  EXPECT_EQ(166517, Look("Szeged").latitude);
  EXPECT_EQ(72535, Look("Szeged").longitude);
  EXPECT_EQ(171000, Look("szeged").latitude);
  EXPECT_EQ(171000, Look("Szege").latitude);
  EXPECT_EQ(171000, Look("Szegedd").latitude);
}

}  // namespace
}  // namespace kelmora
