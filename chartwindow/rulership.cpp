#include "chartwindow/ruler_state.h"
#include "chartwindow/text_tables.h"
#include "engine/numeric.h"

namespace kelmora {
namespace {

// The sign each body rules when its parity flag is 1 and when it is 0.
constexpr IndexedArray<int32_t, 1, kBodyCount> kRulesWhenOdd = {{5, 4, 3, 7, 1, 9, 11, 11, 12, 8}};
constexpr IndexedArray<int32_t, 1, kBodyCount> kRulesWhenEven = {
    {5, 4, 6, 2, 8, 12, 10, 11, 12, 8}};

// Only the Sun to Saturn rule signs.
constexpr int kLastRuler = kSaturn;

// Sign 1..12 of a longitude; the whole circle (360 degrees) is Aries again.
int32_t SignOf(double longitude) {
  const auto sign = static_cast<int32_t>(Trunc(static_cast<long double>(longitude) / 30)) + 1;
  return sign == 13 ? 1 : sign;
}

QString HouseSentence(int house, int32_t ruler, const QString& kind) {
  if (ruler == 0)
    return QStringLiteral("Az ") + houseLabelsPadded[house] + kind +
           QStringLiteral("háznak nincs ura. ");
  return QStringLiteral("Az ") + houseLabelsPadded[house] + kind + QStringLiteral("ház ura a ") +
         houseLabelsPadded[ruler] + QStringLiteral("-ben. ");
}

}  // namespace

void PrepareRulership(ChartState& state, const ShownChart& shown, RulerState& rulers) {
  AspectMatrix& matrix = state.aspectMatrix;
  // What stays of a row after the diagonal and the "." cells are emptied is
  // one "M" for each other member of the body's group.
  for (int i = 1; i <= kBodyCount; ++i) matrix[i][i] = 0;
  for (int i = 1; i <= kBodyCount; ++i) {
    for (int j = 1; j <= kBodyCount; ++j) {
      if (matrix[i][j] == '.') matrix[i][j] = 0;
    }
  }
  for (int i = 1; i <= kBodyCount; ++i) {
    QString& text = rulers.conjunctionRowTexts[i];
    text.clear();
    for (int j = 1; j <= kBodyCount; ++j) {
      if (matrix[i][j] != 0) text += QLatin1Char(matrix[i][j]);
    }
  }

  for (int i = 1; i <= kBodyCount; ++i) {
    const QString& text = rulers.conjunctionRowTexts[i];
    uint8_t flag;
    if (text == QLatin1String("M")) {
      flag = 1;  // one partner, whichever body it is
    } else if (text.isEmpty()) {
      flag = 0;
    } else {
      // A group that holds Uranus, Neptune or Pluto does not count; a body's
      // own column is its diagonal and never counts.
      flag = 1;
      for (int outer = kUranus; outer <= kPluto; ++outer) {
        if (shown.conjunctionGroups[i][outer] == 'M') flag = 0;
      }
    }
    rulers.conjunctionFlags[i] = flag;
  }

  for (int i = 1; i <= kBodyCount; ++i) {
    int64_t k = Trunc(static_cast<long double>(shown.shownPlanetLongitudes[i]) / 30);
    if (rulers.conjunctionFlags[i] == 0) k += 1;
    rulers.signParityFlags[i] = Mod<int64_t>(k, 2) == 1 ? 1 : 0;
  }

  for (int i = 1; i <= kBodyCount; ++i) {
    rulers.rulershipTable[i] =
        rulers.signParityFlags[i] == 1 ? kRulesWhenOdd[i] : kRulesWhenEven[i];
  }

  // Not reduced: a cusp of 360 degrees or more has sign 13, which no body rules.
  for (int h = 1; h <= kCuspCount; ++h) {
    rulers.cuspSigns[h] =
        static_cast<int32_t>(Trunc(static_cast<long double>(shown.shownHouseCusps[h]) / 30)) + 1;
  }
}

void BuildRulerSentences(const ChartState& state, const ShownChart& shown, RulerState& rulers) {
  const QString houseKind = QStringLiteral("-es ");
  const QString mundaneKind = QStringLiteral("-es mundán ");

  for (int h = 1; h <= kCuspCount; ++h) {
    rulers.houseRulers[h] = 0;
    for (int p = 1; p <= kLastRuler; ++p) {
      if (rulers.rulershipTable[p] == rulers.cuspSigns[h]) {
        rulers.houseRulers[h] = state.planetHousesWork[p];
      }
    }
  }
  rulers.houseRulerText.clear();
  for (int h = 1; h <= kCuspCount; ++h) {
    rulers.houseRulerLines[h] = HouseSentence(h, rulers.houseRulers[h], houseKind);
    rulers.houseRulerText += rulers.houseRulerLines[h];
  }

  // Mundane house h is sign h.
  for (int h = 1; h <= kCuspCount; ++h) rulers.cuspSigns[h] = h;
  for (int h = 1; h <= kCuspCount; ++h) {
    rulers.mundaneRulers[h] = 0;
    for (int p = 1; p <= kLastRuler; ++p) {
      if (rulers.rulershipTable[p] == rulers.cuspSigns[h]) {
        rulers.mundaneRulers[h] = SignOf(shown.shownPlanetLongitudes[p]);
      }
    }
  }
  rulers.mundaneRulerText.clear();
  for (int h = 1; h <= kCuspCount; ++h) {
    rulers.mundaneRulerLines[h] = HouseSentence(h, rulers.mundaneRulers[h], mundaneKind);
    rulers.mundaneRulerText += rulers.mundaneRulerLines[h];
  }
}

void BuildDecanLists(const ShownChart& shown, DecanState& decans) {
  for (int s = 1; s <= 12; ++s) decans.decanGlyphs[s].clear();
  for (int p = 1; p <= kBodyCount; ++p) {
    const long double x = shown.shownPlanetLongitudes[p];
    const long double k = Int(x / 30);             // sign index 0..11
    const long double d = Int((x - 30 * k) / 10);  // decan 0..2; a boundary opens the later one
    long double v = k + 1 + 4 * d;                 // 1..20
    v = v - 12 * Int(v / 12);
    if (v == 0) v = 12;
    decans.decanSigns[p] = static_cast<double>(v);
  }
  for (int s = 1; s <= 12; ++s) {
    for (int p = 1; p <= kBodyCount; ++p) {
      if (Round(decans.decanSigns[p]) == s)
        decans.decanGlyphs[s] += QLatin1Char(planetGlyphLetters[p]);
    }
  }
}

}  // namespace kelmora
