#pragma once
// The house-analogy comparison of the mundane-house rectification: each
// house read as a mundane house (house n is sign n) and as a horizon house
// (from the Placidus cusps), six rows of analogies each, a pool of sign
// letters behind each column, a match flag per house and the chart's
// verdict: "1" every house matches, "0" some house does not, "2" every house
// matches but none of the four angles matches the ruler of its cusp's decan.

#include "engine/chart_state.h"
#include "techniques/mundane_state.h"

namespace kelmora {

// What a call writes: every member, or (for a search, which reads only the
// verdict) the letters, flags and verdict while the texts keep what they
// held.
enum class AnalogyRows { kAll, kVerdictOnly };

// Reads chart.houseCusps, chart.planetHouses and the shown copies
// shownPlanetSigns, aspectGlyphs, conjunctionGroups and aspectDirections of
// the same cast; copies planetHouses into shown.shownPlanetHouses and
// rewrites every member of `out`. A cusp of 360 degrees or more (the house
// tables allow up to 720) counts by its place on the circle.
void CompareHouseAnalogies(const ChartState& chart, ShownChart& shown, HouseAnalogies& out,
                           AnalogyRows rows = AnalogyRows::kAll);

}  // namespace kelmora
