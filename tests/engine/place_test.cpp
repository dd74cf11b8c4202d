#include "engine/place.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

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

// The first atlas entry of the name, found by walking the atlas from its
// first entry, or null.
const helyseg* WalkTheAtlas(const std::string& name) {
  static const std::vector<std::string_view> names = [] {
    std::vector<std::string_view> list;
    for (const helyseg& place : atlas) list.push_back(place.name ? place.name : "");
    return list;
  }();
  for (int k = Atlas::low; k <= Atlas::high; ++k) {
    if (atlas[k].name != nullptr && names[k - Atlas::low] == name) return &atlas[k];
  }
  return nullptr;
}

// The name with every accented letter of the atlas's names written plain.
std::string WithoutAccents(std::string name) {
  static const std::pair<std::string_view, char> accents[] = {
      {"á", 'a'}, {"é", 'e'}, {"í", 'i'}, {"ó", 'o'}, {"ö", 'o'}, {"ő", 'o'},
      {"ú", 'u'}, {"ü", 'u'}, {"ű", 'u'}, {"Á", 'A'}, {"É", 'E'}, {"Í", 'I'},
      {"Ó", 'O'}, {"Ö", 'O'}, {"Ő", 'O'}, {"Ú", 'U'}, {"Ü", 'U'}, {"Ű", 'U'}};
  for (const auto& [accented, plain] : accents) {
    for (size_t at = name.find(accented); at != std::string::npos; at = name.find(accented, at)) {
      name.replace(at, accented.size(), 1, plain);
    }
  }
  return name;
}

// The name with its first plain a or e accented.
std::string WithAnAccent(std::string name) {
  const size_t at = name.find_first_of("ae");
  if (at != std::string::npos) name.replace(at, 1, name[at] == 'a' ? "á" : "é");
  return name;
}

// The name with its ASCII letters in upper or in lower case.
std::string InCase(std::string name, bool upper) {
  for (char& c : name) {
    if (upper && c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    if (!upper && c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return name;
}

// Every atlas name gives its own entry, and every near miss (other case, an
// accent more or less, a blank or a NUL before or after, a letter short or
// more, half the name) gives what a walk of the atlas from its first entry
// finds for it: the entry of the name it then spells ("Baj" for "Baja"),
// else Budapest.
TEST(LookUpPlace, EveryAtlasNameAndItsNearMissesAsTheAtlasWalkFindsThem) {
  const helyseg kBudapest{"Budapest", 1, 171000, 68640, 'N', 'E'};
  int names = 0, nearMissesInTheAtlas = 0;
  for (const helyseg& entry : atlas) {
    if (entry.name == nullptr) continue;
    ++names;
    const std::string name = entry.name;
    // The first letter in the other case.
    const std::string toggled = InCase(name.substr(0, 1), name[0] >= 'a') + name.substr(1);
    const std::string probes[] = {name,
                                  name + " ",
                                  " " + name,
                                  name + "  ",
                                  name.substr(0, name.size() - 1),
                                  name.substr(0, name.size() / 2),
                                  name + "a",
                                  name + std::string(1, '\0'),
                                  std::string(1, '\0') + name,
                                  toggled,
                                  InCase(name, false),
                                  InCase(name, true),
                                  WithoutAccents(name),
                                  WithAnAccent(name)};
    for (const std::string& probe : probes) {
      const helyseg* want = WalkTheAtlas(probe);
      if (probe == name) {
        ASSERT_EQ(want, &entry) << probe;
      } else if (want != nullptr) {
        ++nearMissesInTheAtlas;
      }
      for (bool mundane : {false, true}) {
        const PlaceOutputs o = Look(probe, mundane);
        const helyseg& expected = want ? *want : kBudapest;
        ASSERT_EQ(expected.zone, o.zone) << probe;
        ASSERT_EQ(expected.latitude, o.latitude) << probe;
        ASSERT_EQ(expected.longitude, o.longitude) << probe;
        ASSERT_EQ(expected.latitudeLetter, o.latitudeLetter) << probe;
        ASSERT_EQ(expected.longitudeLetter, o.longitudeLetter) << probe;
      }
    }
  }
  EXPECT_EQ(names, Atlas::high);
  // Some near misses are other names of the atlas.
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
