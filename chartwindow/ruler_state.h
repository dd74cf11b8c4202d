#pragma once
// What every full refresh derives from the shown chart for the caption and the
// decan wheel: the conjunction texts and flags, the sign each body rules, the
// house-ruler and mundane-ruler sentences, and the decan lists.
//
// Bodies are 1 Sun .. 10 Pluto, signs 1 Aries .. 12 Pisces, houses 1..12.
// Only the Sun to Saturn rule signs.

#include <QString>
#include <cstdint>

#include "engine/chart_state.h"
#include "tables/indexed_array.h"

namespace kelmora {

struct RulerState {
  // Per body: one "M" for each other member of its conjunction group.
  IndexedArray<QString, 1, kBodyCount> conjunctionRowTexts{};
  // 1 when the body counts as conjoined for the choice of its sign.
  IndexedArray<uint8_t, 1, kBodyCount> conjunctionFlags{};
  // 1 when the body rules the odd-numbered one of its two signs.
  IndexedArray<uint8_t, 1, kBodyCount> signParityFlags{};
  // The sign each body rules in this chart.
  IndexedArray<int32_t, 1, kBodyCount> rulershipTable{};
  // The sign of each cusp (13 for a cusp of 360 degrees or more) as
  // PrepareRulership leaves it; BuildRulerSentences then sets element h to h.
  IndexedArray<int32_t, 1, kCuspCount> cuspSigns{};

  // The house in which the ruler of house h stands; 0 = no ruler.
  IndexedArray<int32_t, 1, kCuspCount> houseRulers{};
  IndexedArray<QString, 1, kCuspCount> houseRulerLines{};
  QString houseRulerText;  // the twelve sentences joined; the timer rotates it
  // The sign in which the ruler of sign h stands; 0 = no ruler.
  IndexedArray<int32_t, 1, kCuspCount> mundaneRulers{};
  IndexedArray<QString, 1, kCuspCount> mundaneRulerLines{};
  QString mundaneRulerText;  // the twelve mundane sentences joined; the timer rotates it
};

inline constexpr int kDecanScratchHigh = 34;

struct DecanState {
  // Elements 1..10: the decan sign of each body as a whole number. Elements
  // 11..34 are the chart drawing's scratch; the decan lists never touch them.
  IndexedArray<double, 1, kDecanScratchHigh> decanSigns{};
  // Per sign: the glyph letters of the bodies whose decan falls on it, in
  // body order.
  IndexedArray<QString, 1, 12> decanGlyphs{};
};

// The first text step of a full refresh, right after the conjunction groups
// (RunConjunctionStep): empties the conjunction row texts and builds them, the
// conjunction and parity flags, the rulership table and the cusp signs from
// the work matrix, shown.conjunctionGroups, shown.shownPlanetLongitudes and
// shown.shownHouseCusps. It empties the diagonal and the "." cells of
// state.aspectMatrix, which the aspect-direction step refills from the aspect
// letters before it marks the directions.
void PrepareRulership(ChartState& state, const ShownChart& shown, RulerState& rulers);

// The second text step, right after the planets in houses
// (RunPlanetHouseStep): the house-ruler and mundane-ruler sentences from the
// rulership table and cusp signs of the same refresh, state.planetHousesWork
// and shown.shownPlanetLongitudes.
void BuildRulerSentences(const ChartState& state, const ShownChart& shown, RulerState& rulers);

// The decan lists from shown.shownPlanetLongitudes; the last text step of
// every refresh, the views that skip the ruler sentences included.
void BuildDecanLists(const ShownChart& shown, DecanState& decans);

}  // namespace kelmora
