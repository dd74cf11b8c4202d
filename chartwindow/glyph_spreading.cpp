#include "chartwindow/glyph_spreading.h"

#include <utility>

#include "engine/numeric.h"

namespace kelmora {
namespace {

// Each value is worked out in extended precision and kept as a double.
double Stored(long double value) { return static_cast<double>(value); }

void SortByDisplayLongitude(DisplaySlots& spread) {
  // The exact exchange loop decides which of two equal longitudes ends lower.
  for (int i = 1; i <= kBodyCount; ++i) {
    for (int j = i; j <= kBodyCount; ++j) {
      if (spread[i].displayLongitude > spread[j].displayLongitude) std::swap(spread[i], spread[j]);
    }
  }
}

void ReduceAbove360(DisplaySlots& spread) {
  for (DisplaySlot& slot : spread) {
    if (slot.displayLongitude > 360) slot.displayLongitude = Stored(slot.displayLongitude - 360.0L);
  }
}

// Scans the neighbour pairs with the gap limit; pushes the first pair
// narrower than it and says so.
bool PushNarrowPair(DisplaySlots& spread, int limit) {
  for (int i = 1; i <= kBodyCount; ++i) {
    const int j = i == kBodyCount ? 1 : i + 1;
    double& a = spread[i].displayLongitude;
    double& b = spread[j].displayLongitude;
    if (a > b) b = Stored(b + 360.0L);
    const double gap = Stored(static_cast<long double>(b) - a);
    if (gap < limit) {
      a = Stored(a - 2.0L);
      b = Stored(b + 2.0L);
      ReduceAbove360(spread);
      return true;
    }
  }
  return false;
}

}  // namespace

DisplaySlots SpreadPlanetGlyphs(const BodyLongitudes& longitudes, const BodyLetters& glyphLetters,
                                const BodyLetters& motionLetters, int* pushes) {
  DisplaySlots spread{};
  for (int k = 1; k <= kBodyCount; ++k) {
    const long double lambda = longitudes[k];
    DisplaySlot& slot = spread[k];
    slot.degreeInSign = Stored(lambda - 30 * Int(lambda / 30));
    slot.minutes = Stored(60 * (slot.degreeInSign - Int(slot.degreeInSign)));
    slot.displayLongitude = longitudes[k];
    slot.glyphLetter = glyphLetters[k];
    slot.motionLetter = motionLetters[k];
  }

  int pushCount = 0;
  int limit = 1;
  while (limit <= 6) {
    SortByDisplayLongitude(spread);
    if (pushCount < kMaxGlyphPushes && PushNarrowPair(spread, limit)) {
      ++pushCount;
      limit = 1;
      continue;
    }
    ReduceAbove360(spread);
    ++limit;
  }
  if (pushes) *pushes = pushCount;
  return spread;
}

int FindSlotOfBody(const DisplaySlots& spread, char glyphLetter) {
  int found = 0;
  for (int j = 1; j <= kBodyCount; ++j) {
    if (spread[j].glyphLetter == glyphLetter) found = j;
  }
  return found;
}

}  // namespace kelmora
