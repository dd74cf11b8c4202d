#include "angular_relations.h"

#include <cmath>
#include <cstdint>

#include "tables.h"

namespace kelmora {

namespace {

void Aspects(ChartState& state, const AspectAngles& angles, const AspectLetters& letters,
             char diagonal) {
  AspectMatrix& matrix = state.aspectMatrix;
  for (int i = 1; i <= kBodyCount; ++i)
    for (int j = 1; j <= kBodyCount; ++j) {
      matrix[i][j] = '.';
      state.aspectSeparations[i][j] = 0;
    }

  // Orb windows; the aspect loop is outermost, so where raised orbs let two
  // windows overlap the larger angle wins.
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

  // Decade aspects for the pairs in no orb window: the folded distance of
  // the two decades equals an aspect angle (never 45 or 135, as decades are
  // multiples of 10).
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
  // The relation as bit sets: bit j of work[i] is set where cell [i][j] is
  // exactly "M"; marks[i] gathers the cells to be marked "M".
  uint32_t work[kBodyCount + 1] = {};
  uint32_t marks[kBodyCount + 1] = {};
  for (int i = 1; i <= kBodyCount; ++i)
    for (int j = 1; j <= kBodyCount; ++j)
      if (matrix[i][j] == 'M') work[i] |= 1u << j;

  // Each pass joins the pairs linked through one common partner, so the
  // chains double in length; ten passes close every group of ten bodies.
  for (int pass = 0; pass < 10; ++pass) {
    uint32_t column[kBodyCount + 1] = {};  // bit k of column[j]: cell [k][j] is "M"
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

void MarkAspectDirections(ChartState& state, const BodyLongitudes& longitudes) {
  state.separationSource = longitudes;
  const BodyLongitudes& p = state.separationSource;
  AspectMatrix& matrix = state.aspectMatrix;
  for (int i = 1; i <= kBodyCount; ++i) {
    const long double pi = p[i];
    for (int j = 1; j <= kBodyCount; ++j) {
      const char cell = matrix[i][j];
      if (cell == '.' || cell == '+') {
        matrix[i][j] = '.';
        continue;
      }
      const long double pj = p[j];
      const bool ahead = (pi + 180 > 360 && pi - 180 > pj) || (pi < pj && pi + 180 > pj);
      matrix[i][j] = ahead ? 'F' : 'A';
    }
  }
  for (int k = 1; k <= kBodyCount; ++k) matrix[k][k] = '+';
}

}  // namespace kelmora
