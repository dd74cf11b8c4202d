#include "tests/engine/literal_engine.h"

#include <cmath>

#include "engine/place.h"
#include "tables/tables.h"

namespace kelmora::literal {

namespace {

void Aspects(ChartState& state, const AspectAngles& angles, const AspectLetters& letters,
             char diagonal) {
  AspectMatrix& matrix = state.aspectMatrix;
  for (int i = 1; i <= kBodyCount; ++i)
    for (int j = 1; j <= kBodyCount; ++j) {
      matrix[i][j] = '.';
      state.aspectSeparations[i][j] = 0;
    }
  for (int a = 1; a <= kAspectCount; ++a) {
    for (int j = 1; j <= kBodyCount; ++j) {
      for (int k = 1; k <= kBodyCount; ++k) {
        const double pairOrb = (orbTable[j + 2][a] + orbTable[k + 2][a]) / 2;
        const double low = angles[a] - pairOrb;
        const double high = angles[a] + pairOrb;
        const double s = state.planetSeparations[j][k];
        if (low <= s && s <= high) {
          matrix[j][k] = letters[a];
          state.aspectSeparations[j][k] = s;
        }
      }
    }
  }
  for (int i = 1; i <= kBodyCount; ++i) {
    for (int j = 1; j <= kBodyCount; ++j) {
      if (matrix[i][j] != '.') continue;
      double d = std::fabs(state.planetDecades[i] - state.planetDecades[j]);
      if (d > 180) d = 360 - d;
      for (int a = 1; a <= kAspectCount; ++a)
        if (d == angles[a]) matrix[i][j] = letters[a];
    }
  }
  for (int i = 1; i <= kBodyCount; ++i) {
    matrix[i][i] = diagonal;
    state.aspectSeparations[i][i] = 0;
  }
}

}  // namespace

void FindAspects(ChartState& state) {
  state.aspectAngles = kAspectAngles;
  Aspects(state, state.aspectAngles, state.aspectLetters, '.');
}

void MhpFindAspects(ChartState& state) { Aspects(state, kAspectAngles, kAspectLetters, '+'); }

void GroupConjunctions(ChartState& state) {
  AspectMatrix& matrix = state.aspectMatrix;
  uint32_t work[kBodyCount + 1] = {};
  uint32_t marks[kBodyCount + 1] = {};
  for (int i = 1; i <= kBodyCount; ++i)
    for (int j = 1; j <= kBodyCount; ++j)
      if (matrix[i][j] == 'M') work[i] |= 1u << j;
  for (int pass = 0; pass < 10; ++pass) {
    uint32_t column[kBodyCount + 1] = {};
    for (int k = 1; k <= kBodyCount; ++k)
      for (int j = 1; j <= kBodyCount; ++j)
        if (work[k] & (1u << j)) column[j] |= 1u << k;
    for (int i = 1; i <= kBodyCount; ++i)
      for (int j = 1; j <= kBodyCount; ++j)
        if (work[i] & (1u << j)) marks[i] |= (1u << j) | column[j];
    for (int r = 1; r <= kBodyCount; ++r) work[r] |= marks[r];
  }
  for (int i = 1; i <= kBodyCount; ++i)
    for (int j = 1; j <= kBodyCount; ++j)
      matrix[i][j] = i == j ? '+' : (marks[i] & (1u << j)) ? 'M' : '.';
}

void Recompute(ChartState& state, ShownChart& shown, EngineVariant variant) {
  const bool main = variant == EngineVariant::kMain;
  RunRecomputeSteps(state, shown, kDayNumberStep, kDateStep, variant);
  auto place = [&] {
    LookUpPlace(state.chartPlaceName, state.chartTimeZone, state.chartLatitude,
                state.chartLongitude, state.chartLatitudeLetter, state.chartLongitudeLetter);
  };
  // The mundane run looks the place up before the daylight-saving test.
  if (!main) place();
  RunRecomputeSteps(state, shown, kDaylightSavingStep, kDaylightSavingStep, variant);
  if (main) place();
  RunRecomputeSteps(state, shown, kSiderealTimeStep, kSeparationStep, variant);
  if (main) {
    FindAspects(state);
  } else {
    MhpFindAspects(state);
  }
  shown.shownAspectSeparations = state.aspectSeparations;
  shown.aspectGlyphs = state.aspectMatrix;
  GroupConjunctions(state);
  shown.conjunctionGroups = state.aspectMatrix;
  RunRecomputeSteps(state, shown, kAspectDirectionStep, kPlanetHouseStep, variant);
}

}  // namespace kelmora::literal
