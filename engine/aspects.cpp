#include "engine/aspects.h"

#include <cmath>
#include <cstdint>

#include "tables/tables.h"

namespace kelmora {

namespace {

// The last of the nine aspects whose orb window around its angle holds the
// separation s of bodies j and k (both ends included), 0 for none. Tried from
// the last down, so the first window found is the one a walk in aspect order
// would have written last.
int AspectInOrb(const AspectAngles& angles, int j, int k, double s) {
  for (int a = kAspectCount; a >= 1; --a) {
    const double pairOrb = (orbTable[j + 2][a] + orbTable[k + 2][a]) / 2;
    if (angles[a] - pairOrb <= s && s <= angles[a] + pairOrb) return a;
  }
  return 0;
}

// The last aspect whose angle equals the folded distance of two decades, 0
// for none.
int DecadeAspect(const AspectAngles& angles, double decadeA, double decadeB) {
  double d = std::fabs(decadeA - decadeB);
  if (d > 180) d = 360 - d;
  for (int a = kAspectCount; a >= 1; --a)
    if (d == angles[a]) return a;
  return 0;
}

// Letters the cell [j][k] (j != k) as a walk over all ordered pairs would:
// the orb windows first, where the later window wins, then the decades.
void LetterPair(ChartState& state, const AspectAngles& angles, const AspectLetters& letters, int j,
                int k) {
  const double s = state.planetSeparations[j][k];
  int a = AspectInOrb(angles, j, k, s);
  if (a != 0) {
    state.aspectMatrix[j][k] = letters[a];
    state.aspectSeparations[j][k] = s;
    return;
  }
  state.aspectMatrix[j][k] = '.';
  state.aspectSeparations[j][k] = 0;
  a = DecadeAspect(angles, state.planetDecades[j], state.planetDecades[k]);
  if (a != 0) state.aspectMatrix[j][k] = letters[a];
}

void Aspects(ChartState& state, const AspectAngles& angles, const AspectLetters& letters,
             char diagonal) {
  AspectMatrix& matrix = state.aspectMatrix;
  SeparationMatrix& separations = state.aspectSeparations;
  for (int j = 1; j <= kBodyCount; ++j) {
    matrix[j][j] = diagonal;
    separations[j][j] = 0;
    for (int k = j + 1; k <= kBodyCount; ++k) {
      LetterPair(state, angles, letters, j, k);
      // A pair's orb is the mean of two orbs and the decade distance is a
      // folded difference, so [k][j] gives what [j][k] gave whenever the two
      // separations are the same number (a NaN never is).
      if (state.planetSeparations[k][j] == state.planetSeparations[j][k]) {
        matrix[k][j] = matrix[j][k];
        separations[k][j] = separations[j][k];
      } else {
        LetterPair(state, angles, letters, k, j);
      }
    }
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
  // chains double in length; ten passes close every group of ten bodies. A
  // pass that adds nothing to the relation leaves every later pass nothing to
  // add either, so the walk ends there.
  for (int pass = 0; pass < 10; ++pass) {
    uint32_t column[kBodyCount + 1] = {};  // bit k of column[j]: cell [k][j] is "M"
    for (int k = 1; k <= kBodyCount; ++k)
      for (int j = 1; j <= kBodyCount; ++j)
        if (work[k] & (1u << j)) column[j] |= 1u << k;
    for (int i = 1; i <= kBodyCount; ++i)
      for (int j = 1; j <= kBodyCount; ++j)
        if (work[i] & (1u << j)) marks[i] |= (1u << j) | column[j];
    bool changed = false;
    for (int r = 1; r <= kBodyCount; ++r) {
      const uint32_t joined = work[r] | marks[r];
      changed = changed || joined != work[r];
      work[r] = joined;
    }
    if (!changed) break;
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
