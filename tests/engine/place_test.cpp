#include "engine/place.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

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

// Every atlas name gives its own entry; a near miss (a blank before or
// after, a letter short, a NUL before or after) gives the entry of the name
// it then spells, if the atlas has one ("Baj" for "Baja"), else Budapest.
// The entries are found by name in a map of the atlas.
TEST(LookUpPlace, EveryAtlasNameAndItsNearMisses) {
  std::map<std::string, const helyseg*> byName;
  for (const helyseg& place : atlas) {
    if (place.name != nullptr) byName.emplace(place.name, &place);  // the first entry stays
  }
  ASSERT_GT(byName.size(), 3000u);
  int nearMissesInTheAtlas = 0;
  for (const auto& [name, entry] : byName) {
    for (const std::string& probe : {name, name + " ", " " + name, name.substr(0, name.size() - 1),
                                     name + std::string(1, '\0'), std::string(1, '\0') + name}) {
      const PlaceOutputs o = Look(probe);
      const auto found = probe.find('\0') == std::string::npos ? byName.find(probe) : byName.end();
      if (found == byName.end()) {
        ASSERT_EQ(171000, o.latitude) << probe;
        ASSERT_EQ(68640, o.longitude) << probe;
        ASSERT_EQ(1, o.zone) << probe;
        continue;
      }
      if (probe != name) ++nearMissesInTheAtlas;
      const helyseg& want = *found->second;
      ASSERT_EQ(want.zone, o.zone) << probe;
      ASSERT_EQ(want.latitude, o.latitude) << probe;
      ASSERT_EQ(want.longitude, o.longitude) << probe;
      ASSERT_EQ(want.latitudeLetter, o.latitudeLetter) << probe;
      ASSERT_EQ(want.longitudeLetter, o.longitudeLetter) << probe;
    }
  }
  // Some names are another name a letter short.
  EXPECT_GT(nearMissesInTheAtlas, 0);
  ExpectBudapest(Look(""));
}

// Names looked up one after the other each give their own values, whatever
// came before: the same name twice, another name, an unknown one between.
TEST(LookUpPlace, EachLookUpGivesItsOwnName) {
  struct Expected {
    const char* name;
    int32_t latitude, longitude;
  };
  const Expected sequence[] = {
      {"Szeged", 166517, 72535},  {"Szeged", 166517, 72535}, {"Aba", 169323, 66689},
      {"Nowhere", 171000, 68640}, {"Aba", 169323, 66689},    {"Szeged", 166517, 72535},
      {"", 171000, 68640},        {"Szeged", 166517, 72535},
  };
  for (const Expected& e : sequence) {
    for (bool mundane : {false, true}) {
      const PlaceOutputs o = Look(e.name, mundane);
      EXPECT_EQ(e.latitude, o.latitude) << e.name;
      EXPECT_EQ(e.longitude, o.longitude) << e.name;
    }
  }
}

}  // namespace
}  // namespace kelmora
