#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tables/tables.h"

namespace kelmora {
namespace {

static_assert(Atlas::low == 1 && Atlas::high == 3138);

// The code points of a UTF-8 text; nullopt when the text is not well-formed.
std::optional<std::u32string> DecodeUtf8(std::string_view text) {
  std::u32string out;
  for (std::size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    int length;
    char32_t c;
    if (lead < 0x80) {
      length = 1, c = lead;
    } else if ((lead & 0xE0) == 0xC0) {
      length = 2, c = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
      length = 3, c = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
      length = 4, c = lead & 0x07;
    } else {
      return std::nullopt;
    }
    if (i + length > text.size()) return std::nullopt;
    for (int k = 1; k < length; ++k) {
      const auto next = static_cast<unsigned char>(text[i + k]);
      if ((next & 0xC0) != 0x80) return std::nullopt;
      c = (c << 6) | (next & 0x3F);
    }
    static constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (c < kSmallest[length] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return std::nullopt;
    out += c;
    i += length;
  }
  return out;
}

// Alphabetical rank of a letter: the letters of one group rank alike, a capital
// with its small letter; -1 outside the alphabet. Digraphs have no rank of
// their own, so "cs" compares as c, s.
int Rank(char32_t c) {
  static constexpr std::u32string_view kGroups[] = {
      U"aáAÁ", U"bB",   U"cC",   U"dD", U"eéEÉ", U"fF",   U"gG", U"hH", U"iíIÍ", U"jJ",
      U"kK",   U"lL",   U"mM",   U"nN", U"oóOÓ", U"öőÖŐ", U"pP", U"qQ", U"rR",   U"sS",
      U"tT",   U"uúUÚ", U"üűÜŰ", U"vV", U"wW",   U"xX",   U"yY", U"zZ"};
  for (int rank = 0; rank < static_cast<int>(std::size(kGroups)); ++rank)
    if (kGroups[rank].find(c) != std::u32string_view::npos) return rank;
  return -1;
}

// Letter ranks of a name; comparing them compares names by the alphabetical
// rule, a name that begins another coming first.
std::vector<int> SortKey(std::string_view name) {
  std::vector<int> key;
  for (char32_t c : DecodeUtf8(name).value_or(U"")) key.push_back(Rank(c));
  return key;
}

// Entry number of a name, 0 when the atlas does not hold it.
int FindEntry(std::string_view name) {
  for (int i = Atlas::low; i <= Atlas::high; ++i)
    if (name == atlas[i].name) return i;
  return 0;
}

// Stretches of entries whose stored order departs from the alphabetical rule.
struct Stretch {
  int first, last;
};
constexpr Stretch kDepartures[] = {{368, 370},   {1453, 1457}, {1655, 1656}, {2127, 2128},
                                   {2624, 2625}, {2942, 2943}, {3015, 3016}, {3045, 3047}};

bool Abroad(std::string_view name) {
  return name == "Bécs" || name == "Róma" || name == "Wadowice";
}

TEST(Atlas, ListingOrder) {
  EXPECT_STREQ("Aba", atlas[1].name);
  EXPECT_STREQ("Budapest", atlas[393].name);
  EXPECT_STREQ("Zsurk", atlas[3137].name);
  EXPECT_STREQ("Zubogy", atlas[3138].name);

  const int cun = FindEntry("Cún");
  ASSERT_NE(0, cun);
  EXPECT_STREQ("Csurgónagymarton", atlas[cun - 1].name);
  EXPECT_STREQ("Dabas", atlas[cun + 1].name);
}

TEST(Atlas, TellingRows) {
  struct Row {
    int entry;
    const char* name;
    int32_t latitude, longitude;
  };
  const Row rows[] = {
      {1, "Aba", 169323, 66689},         {240, "Bécs", 173580, 58980},
      {393, "Budapest", 171000, 68640},  {1219, "Kásád", 164799, 66240},
      {1411, "Komló", 166286, 65743},    {1443, "Kömlő", 171361, 73602},
      {1670, "Méhtelek", 172681, 82420}, {2299, "Róma", 151200, 45000},
      {3055, "Wadowice", 179520, 70200}, {3138, "Zubogy", 174168, 74081},
  };
  for (const Row& row : rows) {
    const helyseg& place = atlas[row.entry];
    EXPECT_STREQ(row.name, place.name) << row.entry;
    EXPECT_EQ(1, place.zone) << row.name;
    EXPECT_EQ(row.latitude, place.latitude) << row.name;
    EXPECT_EQ(row.longitude, place.longitude) << row.name;
    EXPECT_EQ('N', place.latitudeLetter) << row.name;
    EXPECT_EQ('E', place.longitudeLetter) << row.name;
  }

  const int tornanadaska = FindEntry("Tornanádaska");
  const int felsoszolnok = FindEntry("Felsőszölnök");
  ASSERT_NE(0, tornanadaska);
  ASSERT_NE(0, felsoszolnok);
  EXPECT_EQ(174824, atlas[tornanadaska].latitude);
  EXPECT_EQ(58182, atlas[felsoszolnok].longitude);
}

TEST(Atlas, EntryNumbers) {
  struct Entry {
    int entry;
    const char* name;
  };
  // The telling rows and the listing test pin the other numbered entries.
  const Entry entries[] = {
      {368, "Bozsok"},
      {369, "Bozzai"},
      {370, "Bózsva"},
      {1138, "Jászfelsőszentgyörgy"},
      {1453, "Köröstarcsa"},
      {1454, "Kőröstetétlen"},
      {1455, "Körösújfalu"},
      {1456, "Körösszakál"},
      {1457, "Körösszegapáti"},
      {1655, "Mátyásdomb"},
      {1656, "Matty"},
      {2127, "Pénzesgyőr"},
      {2128, "Penyige"},
      {2624, "Szilvásvárad"},
      {2625, "Szilvásszentmárton"},
      {2942, "Vámosújfalu"},
      {2943, "Vámosszabadi"},
      {3015, "Vértestolna"},
      {3016, "Vértesszőlős"},
      {3045, "Vízvár"},
      {3046, "Vizslás"},
      {3047, "Vizsoly"},
  };
  for (const Entry& e : entries) EXPECT_STREQ(e.name, atlas[e.entry].name) << e.entry;
}

TEST(Atlas, AlphabeticalOrderOutsideTheListedDepartures) {
  // Pairs that show the rule: accents rank with the plain vowel except ö, ő
  // and ü, ű; digraphs count as two letters; a prefix comes first.
  struct Pair {
    const char* before;
    const char* after;
  };
  const Pair pairs[] = {
      {"Kaposszerdahely", "Kaposújlak"},
      {"Kisszőlős", "Kistamási"},
      {"Eger", "Egerág"},
      {"Komló", "Kömlő"},
      {"Komoró", "Kömörő"},
      {"Csurgónagymarton", "Cún"},
      {"Zsurk", "Zubogy"},
      {"Bozsok", "Bózsva"},
  };
  for (const Pair& p : pairs) {
    EXPECT_LT(SortKey(p.before), SortKey(p.after)) << p.before << " / " << p.after;
    EXPECT_LT(FindEntry(p.before), FindEntry(p.after)) << p.before << " / " << p.after;
    EXPECT_NE(0, FindEntry(p.before)) << p.before;
  }

  auto inOneDeparture = [](int i, int j) {
    return std::any_of(std::begin(kDepartures), std::end(kDepartures),
                       [&](const Stretch& s) { return s.first <= i && j <= s.last; });
  };
  for (int i = Atlas::low; i < Atlas::high; ++i) {
    if (inOneDeparture(i, i + 1)) continue;
    EXPECT_LT(SortKey(atlas[i].name), SortKey(atlas[i + 1].name))
        << i << " " << atlas[i].name << " / " << atlas[i + 1].name;
  }
  // Each listed departure really departs from the rule.
  for (const Stretch& s : kDepartures) {
    bool departs = false;
    for (int i = s.first; i < s.last; ++i)
      departs |= SortKey(atlas[i + 1].name) < SortKey(atlas[i].name);
    EXPECT_TRUE(departs) << s.first;
  }
}

TEST(Atlas, NamesFollowTheRulesAndStayDistinctUnderTheOrderingRule) {
  constexpr std::u32string_view kCapitals = U"ABCDEFGHIJKLMNOPRSTUVWYZÁÉÓÖŐÚÜ";
  constexpr std::u32string_view kSmall = U"abcdefghijklmnoprstuvwyzáéíóöőúüű";
  std::vector<std::vector<int>> keys;
  for (int i = Atlas::low; i <= Atlas::high; ++i) {
    const char* name = atlas[i].name;
    ASSERT_NE(nullptr, name) << i;
    const std::optional<std::u32string> letters = DecodeUtf8(name);
    ASSERT_TRUE(letters.has_value()) << i << " is not UTF-8";
    EXPECT_GE(letters->size(), 2u) << name;
    EXPECT_LE(letters->size(), 20u) << name;
    ASSERT_FALSE(letters->empty()) << i;
    EXPECT_NE(kCapitals.npos, kCapitals.find(letters->front())) << name;
    EXPECT_EQ(letters->npos, letters->find_first_not_of(kSmall, 1)) << name;
    keys.push_back(SortKey(name));
  }
  std::sort(keys.begin(), keys.end());
  EXPECT_EQ(keys.end(), std::adjacent_find(keys.begin(), keys.end()));

  // The shortest and the longest name.
  EXPECT_NE(0, FindEntry("Ág"));
  EXPECT_EQ(20u, DecodeUtf8(atlas[1138].name)->size());
}

TEST(Atlas, ZoneLettersAndRanges) {
  int32_t minLatitude = INT32_MAX, maxLatitude = INT32_MIN;
  int32_t minLongitude = INT32_MAX, maxLongitude = INT32_MIN;
  int abroad = 0;
  for (const helyseg& place : atlas) {
    EXPECT_EQ(1, place.zone) << place.name;
    EXPECT_EQ('N', place.latitudeLetter) << place.name;
    EXPECT_EQ('E', place.longitudeLetter) << place.name;
    // 42° to 49°52' north, inside the house tables' band of 42° to 60°.
    EXPECT_GE(place.latitude, 151200) << place.name;
    EXPECT_LE(place.latitude, 179520) << place.name;
    EXPECT_GE(place.longitude, 45000) << place.name;
    EXPECT_LE(place.longitude, 82420) << place.name;
    if (Abroad(place.name)) {
      ++abroad;
      continue;
    }
    minLatitude = std::min(minLatitude, place.latitude);
    maxLatitude = std::max(maxLatitude, place.latitude);
    minLongitude = std::min(minLongitude, place.longitude);
    maxLongitude = std::max(maxLongitude, place.longitude);
  }
  EXPECT_EQ(3, abroad);
  // The Hungarian entries: Kásád to Tornanádaska, Felsőszölnök to Méhtelek.
  EXPECT_EQ(164799, minLatitude);
  EXPECT_EQ(174824, maxLatitude);
  EXPECT_EQ(58182, minLongitude);
  EXPECT_EQ(82420, maxLongitude);
}

}  // namespace
}  // namespace kelmora
