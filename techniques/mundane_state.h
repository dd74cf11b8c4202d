#pragma once
// The mundane-house rectification's own chart: the second engine instance
// with its shown copies, the house comparison's results and the window's
// state. The evaluation casts on this chart only; the chart on screen shares
// nothing with it but the clock time it is asked to evaluate.

#include <cstdint>
#include <string>

#include "engine/chart_state.h"
#include "tables/indexed_array.h"

namespace kelmora {

inline constexpr int kHouseCount = 12;

// [house 1..12][ruler 1..2]
using HouseRulerLetters = IndexedArray<IndexedArray<char, 1, 2>, 1, kHouseCount>;
using HouseRulerTexts = IndexedArray<IndexedArray<std::string, 1, 2>, 1, kHouseCount>;
using HouseLetters = IndexedArray<char, 1, kHouseCount>;
using HouseTexts = IndexedArray<std::string, 1, kHouseCount>;

// What CompareHouseAnalogies writes, every member in full at every call.
// Body letters 'A' Sun .. 'J' Pluto and sign letters 'a' Aries .. 'l' Pisces
// are the symbol font's glyph letters; a blank fills the second ruler slot of
// a sign with one ruler (" " in the texts).
struct HouseAnalogies {
  HouseRulerLetters signRulerLetters{};   // the rulers of sign n: of mundane house n
  HouseLetters horizonCuspSignLetters{};  // the sign on cusp h
  HouseRulerLetters horizonRulerLetters{};
  HouseRulerLetters mundaneRulerSignLetters{};  // the sign each ruler stands in
  HouseRulerLetters horizonRulerSignLetters{};
  HouseRulerTexts mundaneRulerHouseLabels;  // the horizon house each ruler stands in
  HouseRulerTexts horizonRulerHouseLabels;
  HouseRulerTexts mundaneRulerConjunctions;  // a blank, then the ruler's group
  HouseRulerTexts horizonRulerConjunctions;
  HouseTexts mundaneHouseOccupants;         // a blank, then the bodies in sign n
  HouseTexts horizonHouseOccupants;         // a blank, then the bodies in house h
  HouseRulerTexts mundaneRulerAspectPairs;  // what the ruler receives from its squares
  HouseRulerTexts horizonRulerAspectPairs;
  HouseLetters houseMatchFlags{};  // '1' when the two pools of house h share a sign
  std::string mundaneMatchState;   // "0", "1" or "2"
};

struct MundaneState {
  ChartState chart;  // the second engine instance
  ShownChart shown;  // its copies, which only the comparison reads
  HouseAnalogies analogies;

  int32_t selectedMundaneHouse = 1;  // the house the window shows, 1..12
  ClockTime mundaneStartTime;        // the chart time at the latest opening
};

}  // namespace kelmora
