#pragma once
// The aspect finding, the conjunction grouping and the place look-up as plain
// walks over every ordered pair, every aspect and every atlas entry: slow and
// obviously right, kept as the reference the engine's own routines must match
// to the bit.

#include "engine/chart_state.h"
#include "engine/recompute.h"

namespace kelmora::literal {

void LookUpPlace(const std::string& name, int32_t& zone, int32_t& latitude, int32_t& longitude,
                 char& latitudeLetter, char& longitudeLetter);
void FindAspects(ChartState& state);
void MhpFindAspects(ChartState& state);
void GroupConjunctions(ChartState& state);

// Steps 1 to 12 of the variant with the three routines above in place of the
// engine's.
void Recompute(ChartState& state, ShownChart& shown, EngineVariant variant);

}  // namespace kelmora::literal
