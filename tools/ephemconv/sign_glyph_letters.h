#pragma once
// The symbol-font letters of the signs, which the ephemeris text uses as sign
// marks. The chart windows draw their sign glyphs with the same letters; the
// converter runs as a program of its own, without the main window that fills
// the chart's copy at start-up, so it keeps this constant one.

#include "tables/indexed_array.h"

namespace kelmora::ephemconv {

// [1..12]: 'a' (Aries) .. 'l' (Pisces); [0] holds 's' and is no sign.
inline constexpr IndexedArray<char, 0, 12> signGlyphLetters{
    {'s', 'a', 'b', 'c', 'd', 'e', 'f', 'g', 'h', 'i', 'j', 'k', 'l'}};

}  // namespace kelmora::ephemconv
