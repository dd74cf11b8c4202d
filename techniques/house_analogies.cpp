#include "techniques/house_analogies.h"

#include <cstdint>
#include <string>

#include "engine/numeric.h"
#include "tables/indexed_array.h"

namespace kelmora {
namespace {

// A pool of sign letters: bit s - 1 for sign s. Only which letters a pool
// holds matters, never their order, repetition or the blanks among them.
using SignSet = uint16_t;

constexpr SignSet Signs(const char* letters) {
  SignSet set = 0;
  for (const char* c = letters; *c; ++c) set |= static_cast<SignSet>(1u << (*c - 'a'));
  return set;
}

constexpr char kBlank = ' ';

// The rulers of each sign; a blank second ruler: the sign has one.
constexpr IndexedArray<IndexedArray<char, 1, 2>, 1, kHouseCount> kSignRulers = {{{{'E', kBlank}},
                                                                                 {{'D', kBlank}},
                                                                                 {{'C', kBlank}},
                                                                                 {{'B', kBlank}},
                                                                                 {{'A', kBlank}},
                                                                                 {{'C', kBlank}},
                                                                                 {{'D', kBlank}},
                                                                                 {{'E', 'J'}},
                                                                                 {{'F', kBlank}},
                                                                                 {{'G', kBlank}},
                                                                                 {{'G', 'H'}},
                                                                                 {{'F', 'I'}}}};

// The signs the first ruler of each sign rules.
constexpr IndexedArray<SignSet, 1, kHouseCount> kRulerDomiciles = {
    {Signs("ah"), Signs("bg"), Signs("cf"), Signs("d"), Signs("e"), Signs("cf"), Signs("bg"),
     Signs("ah"), Signs("il"), Signs("jk"), Signs("jk"), Signs("il")}};

// The signs each body rules, Sun .. Pluto.
constexpr IndexedArray<SignSet, 1, kBodyCount> kBodyDomiciles = {
    {Signs("e"), Signs("d"), Signs("cf"), Signs("bg"), Signs("ah"), Signs("il"), Signs("jk"),
     Signs("k"), Signs("l"), Signs("h")}};

// What a body squaring or opposing another passes on to it, when the
// other stands outside the half circle ahead of it; `never` is the partner
// that never receives it. Pluto passes nothing on.
struct AspectRule {
  const char* bodyLetters;
  SignSet signs;
  int never;
};
constexpr IndexedArray<AspectRule, 1, kNeptune> kAspectRules = {{{"BE", Signs("dah"), 0},
                                                                 {"AD", Signs("ebg"), 0},
                                                                 {"F", Signs("il"), kJupiter},
                                                                 {"BE", Signs("dah"), 0},
                                                                 {"AD", Signs("ebg"), 0},
                                                                 {"C", Signs("cf"), kMercury},
                                                                 {"H", Signs("jk"), kUranus},
                                                                 {"G", Signs("jk"), kSaturn},
                                                                 {"C", Signs("cf"), kMercury}}};

// Pluto's own square or opposition with Venus or Mars, read in Pluto's row,
// gives Pluto these in place of what that body's rule gives it.
constexpr AspectRule kPlutoVenusRule = {"E", Signs("ah"), 0};
constexpr AspectRule kPlutoMarsRule = {"D", Signs("bg"), 0};

constexpr IndexedArray<const char*, 1, kHouseCount> kHouseLabels = {
    {"I", "2", "3", "IV", "5", "6", "VII", "8", "9", "X", "11", "12"}};

constexpr char SignLetter(int sign) { return static_cast<char>('a' + sign - 1); }
constexpr char BodyLetter(int body) { return static_cast<char>('A' + body - 1); }

bool IsSquareOrOpposition(char glyph) { return glyph == 'R' || glyph == 'W'; }

// The place of a cusp on the circle, 0 <= c < 360.
long double OnCircle(double cusp) {
  long double c = cusp;
  while (c >= 360.0L) c -= 360.0L;
  while (c < 0.0L) c += 360.0L;
  return c;
}

int SignOfCusp(double cusp) { return static_cast<int>(Int(OnCircle(cusp) / 30.0L)) + 1; }

// The sign whose decan holds the cusp: the sign itself, the sign four
// later or the sign eight later.
int DecanSignOfCusp(double cusp) {
  const long double c = OnCircle(cusp);
  const long double whole = Int(c / 30.0L);
  const int sign = static_cast<int>(whole) + 1;
  const int decan = static_cast<int>(Int((c - 30.0L * whole) / 10.0L));
  const int t = (sign + 4 * decan) % 12;
  return t == 0 ? 12 : t;
}

// What one body receives from the squares and oppositions of the others.
struct Received {
  std::string bodyLetters;
  SignSet signs = 0;
};

IndexedArray<Received, 1, kBodyCount> AspectAnalogies(const ShownChart& shown, bool texts) {
  // entries[i][j]: what j receives from i; null when the pair does not qualify.
  IndexedArray<IndexedArray<const AspectRule*, 1, kBodyCount>, 1, kBodyCount> entries{};
  for (int i = 1; i < kPluto; ++i) {
    const AspectRule& rule = kAspectRules[i];
    for (int j = 1; j <= kBodyCount; ++j) {
      if (j == i || j == rule.never) continue;
      if (IsSquareOrOpposition(shown.aspectGlyphs[i][j]) && shown.aspectDirections[i][j] == 'A') {
        entries[i][j] = &rule;
      }
    }
  }
  if (IsSquareOrOpposition(shown.aspectGlyphs[kPluto][kVenus]) &&
      shown.aspectDirections[kPluto][kVenus] == 'A') {
    entries[kVenus][kPluto] = &kPlutoVenusRule;
  }
  if (IsSquareOrOpposition(shown.aspectGlyphs[kPluto][kMars]) &&
      shown.aspectDirections[kPluto][kMars] == 'A') {
    entries[kMars][kPluto] = &kPlutoMarsRule;
  }
  IndexedArray<Received, 1, kBodyCount> received;
  for (int j = 1; j <= kBodyCount; ++j) {
    for (int i = 1; i <= kBodyCount; ++i) {
      if (!entries[i][j]) continue;
      if (texts) received[j].bodyLetters += entries[i][j]->bodyLetters;
      received[j].signs |= entries[i][j]->signs;
    }
  }
  return received;
}

// The four ruler rows of one column (mundane or horizon) and their letters
// in the column's pools.
struct RulerRows {
  HouseRulerLetters& signs;
  HouseRulerTexts& houses;
  HouseRulerTexts& conjunctions;
  HouseRulerTexts& aspectPairs;
};

}  // namespace

void CompareHouseAnalogies(const ChartState& chart, ShownChart& shown, HouseAnalogies& out,
                           AnalogyRows rows) {
  const bool texts = rows == AnalogyRows::kAll;
  shown.shownPlanetHouses = chart.planetHouses;
  const BodyHouses& houses = chart.planetHouses;

  // 1. What each body receives from the squares and oppositions.
  const IndexedArray<Received, 1, kBodyCount> received = AspectAnalogies(shown, texts);

  IndexedArray<SignSet, 1, kHouseCount> mundanePool{};
  IndexedArray<SignSet, 1, kHouseCount> horizonPool{};

  // 2-4. Cusp signs, the rulers of both columns and their domiciles.
  IndexedArray<int, 1, kHouseCount> cuspSigns{};
  for (int h = 1; h <= kHouseCount; ++h) {
    if (texts) {
      out.mundaneHouseOccupants[h] = " ";
      out.horizonHouseOccupants[h] = " ";
    }
    cuspSigns[h] = SignOfCusp(chart.houseCusps[h]);
    out.horizonCuspSignLetters[h] = SignLetter(cuspSigns[h]);
  }
  for (int n = 1; n <= kHouseCount; ++n) {
    out.signRulerLetters[n][1] = kSignRulers[n][1];
    out.signRulerLetters[n][2] = kSignRulers[n][2];
    mundanePool[n] = kRulerDomiciles[n];
  }
  for (int h = 1; h <= kHouseCount; ++h) {
    const int s = cuspSigns[h];
    out.horizonRulerLetters[h][1] = kSignRulers[s][1];
    out.horizonRulerLetters[h][2] = kSignRulers[s][2];
    horizonPool[h] |= kRulerDomiciles[s];
  }

  // 5. The bodies in their signs and houses.
  IndexedArray<int, 1, kBodyCount> bodySigns{};
  for (int k = 1; k <= kBodyCount; ++k) {
    const int s = static_cast<int>(Round(shown.shownPlanetSigns[k]));
    const int h = houses[k];
    bodySigns[k] = s;
    if (texts) {
      out.mundaneHouseOccupants[s] += BodyLetter(k);
      out.horizonHouseOccupants[h] += BodyLetter(k);
    }
    const SignSet letters = kBodyDomiciles[k] | received[k].signs;
    mundanePool[s] |= letters;
    horizonPool[h] |= letters;
  }

  // 6. Conjunction groups.
  IndexedArray<std::string, 1, kBodyCount> partners;
  IndexedArray<SignSet, 1, kBodyCount> partnerSigns{};
  for (int i = 1; i <= kBodyCount; ++i) {
    if (texts) partners[i] = " ";
    for (int j = 1; j <= kBodyCount; ++j) {
      if (shown.conjunctionGroups[i][j] != 'M') continue;
      if (texts) partners[i] += BodyLetter(j);
      partnerSigns[i] |= kBodyDomiciles[j] | received[j].signs;
    }
  }

  // 7. The ruler rows of both columns; each filled slot adds its ruler's
  // letters to the column's pool of the house.
  const auto fillRulerRows = [&](const HouseRulerLetters& rulers, const RulerRows& rows,
                                 IndexedArray<SignSet, 1, kHouseCount>& pool) {
    for (int n = 1; n <= kHouseCount; ++n) {
      for (int r = 1; r <= 2; ++r) {
        const char letter = rulers[n][r];
        if (letter < 'A' || letter > 'J') {
          rows.signs[n][r] = kBlank;
          if (texts) {
            rows.houses[n][r] = " ";
            rows.conjunctions[n][r] = " ";
            rows.aspectPairs[n][r] = " ";
          }
          continue;
        }
        const int k = letter - 'A' + 1;
        const int house = houses[k];
        rows.signs[n][r] = SignLetter(bodySigns[k]);
        if (texts) {
          rows.houses[n][r] = kHouseLabels[house];
          rows.conjunctions[n][r] = partners[k];
          rows.aspectPairs[n][r] = received[k].bodyLetters;
        }
        pool[n] |= kRulerDomiciles[bodySigns[k]] | kRulerDomiciles[house] | partnerSigns[k] |
                   received[k].signs;
      }
    }
  };
  fillRulerRows(out.signRulerLetters,
                {out.mundaneRulerSignLetters, out.mundaneRulerHouseLabels,
                 out.mundaneRulerConjunctions, out.mundaneRulerAspectPairs},
                mundanePool);
  fillRulerRows(out.horizonRulerLetters,
                {out.horizonRulerSignLetters, out.horizonRulerHouseLabels,
                 out.horizonRulerConjunctions, out.horizonRulerAspectPairs},
                horizonPool);

  // 8-9. Match flags and the verdict.
  bool allMatch = true;
  for (int h = 1; h <= kHouseCount; ++h) {
    const bool match = (mundanePool[h] & horizonPool[h]) != 0;
    out.houseMatchFlags[h] = match ? '1' : '0';
    allMatch = allMatch && match;
  }
  if (!allMatch) {
    out.mundaneMatchState = "0";
    return;
  }

  // 10. The decan test of the four angles.
  bool anyAxis = false;
  for (const int h : {1, 4, 7, 10}) {
    const int decanSign = DecanSignOfCusp(chart.houseCusps[h]);
    if ((mundanePool[h] & kRulerDomiciles[decanSign]) != 0) anyAxis = true;
  }
  out.mundaneMatchState = anyAxis ? "1" : "2";
}

}  // namespace kelmora
