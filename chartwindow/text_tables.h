#pragma once
// The main window's small built-in tables: symbol-font letters of the bodies,
// signs and aspects, the house numbers in three forms, the sixteen aspect
// points, the pen styles of the aspect lines and the titles of the personar
// and return charts. They hold their values from start-up to the end of the
// program and nothing writes them.
//
// Drawn in the symbol font, 'A'..'J' are the bodies, 'a'..'l' the signs,
// 'M' 'N' 'O' 'P' 'R' 'S' 'T' 'V' 'W' the aspects and 'w', 'v', 'x' the
// Roman numerals I, V and X.

#include <QString>

#include "engine/chart_state.h"
#include "platform/canvas.h"
#include "tables/indexed_array.h"

namespace kelmora {

inline constexpr int kAspectPointCount = 16;

// Degrees from a body of its aspect points; 1 is the body itself.
inline constexpr IndexedArray<double, 1, kAspectPointCount> aspectPointAngles = {
    {0, 30, -30, 45, -45, 60, -60, 90, -90, 120, -120, 135, -135, 150, -150, 180}};
// The aspect letter of each aspect point.
extern const IndexedArray<QString, 1, kAspectPointCount> aspectPointLetters;

// Indexed by the natal point of the Sun's passages: 1 Ascendant, 2 MC,
// 3 Moon, 4 Mercury .. 11 Pluto.
extern const IndexedArray<QString, 1, 11> personarTitles;
extern const IndexedArray<QString, 1, 11> personarShortTitles;
// Indexed by the returning body: 1 Sun .. 7 Saturn.
extern const IndexedArray<QString, 1, 7> returnTitles;
extern const IndexedArray<QString, 1, 7> returnShortTitles;

// The styles of the aspect lines, taken in turn.
inline constexpr IndexedArray<platform::PenStyle, 1, 5> aspectPenStyles = {
    {platform::PenStyle::Solid, platform::PenStyle::Dash, platform::PenStyle::Dot,
     platform::PenStyle::DashDot, platform::PenStyle::DashDotDot}};

// Body order Sun .. Pluto.
inline constexpr BodyLetters planetGlyphLetters = {
    {'A', 'B', 'C', 'D', 'E', 'F', 'G', 'H', 'I', 'J'}};
// Signs 1 Aries .. 12 Pisces; entry 0 is 's' and is not a sign.
inline constexpr IndexedArray<char, 0, 12> signGlyphLetters = {
    {'s', 'a', 'b', 'c', 'd', 'e', 'f', 'g', 'h', 'i', 'j', 'k', 'l'}};
// The same twelve sign letters; the mundane-house comparison reads these.
inline constexpr IndexedArray<char, 1, 12> signLetters = {
    {'a', 'b', 'c', 'd', 'e', 'f', 'g', 'h', 'i', 'j', 'k', 'l'}};
// Aspect order 0, 30, 45, 60, 90, 120, 135, 150, 180 degrees.
inline constexpr AspectLetters aspectLetters = kAspectLetters;

// House numbers, the angular houses in Roman numerals: padded to two
// characters (entry 0 is " 0"), plain, and for the symbol font.
extern const IndexedArray<QString, 0, 12> houseLabelsPadded;
extern const IndexedArray<QString, 1, 12> houseLabels;
extern const IndexedArray<QString, 1, 12> houseLabelGlyphs;

}  // namespace kelmora
