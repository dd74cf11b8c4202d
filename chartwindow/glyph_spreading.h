#pragma once
// Spreading of the planet glyphs: bodies close together in longitude get
// display longitudes at least 6 degrees apart, so that their glyphs in a
// planet ring do not cover each other.

#include "engine/chart_state.h"
#include "tables/indexed_array.h"

namespace kelmora {

// One place of the planet ring. The five values always belong to one body;
// degree and minutes describe the body's true longitude.
struct DisplaySlot {
  double displayLongitude = 0;  // degrees, unrotated; may end below 0 or at 360
  char glyphLetter = 0;
  char motionLetter = 0;
  double degreeInSign = 0;  // D = L - 30 Int(L/30)
  double minutes = 0;       // 60 (D - Int(D))
};
using DisplaySlots = IndexedArray<DisplaySlot, 1, kBodyCount>;

// More pushes than any set of ten longitudes has been seen to need; beyond
// it the slots are used as they stand.
inline constexpr int kMaxGlyphPushes = 20000;

// The display slots of the ten bodies, in ascending order of display
// longitude (a first slot raised by 360 in the last scan stays raised).
// `pushes`, when given, receives the number of pushes made.
DisplaySlots SpreadPlanetGlyphs(const BodyLongitudes& longitudes, const BodyLetters& glyphLetters,
                                const BodyLetters& motionLetters, int* pushes = nullptr);

// The slot that shows body `glyphLetter`: the last one with that letter, or
// 0 when none has it.
int FindSlotOfBody(const DisplaySlots& spread, char glyphLetter);

}  // namespace kelmora
