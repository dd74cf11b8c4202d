#pragma once
// The aspect finding and the conjunction grouping as plain walks over every
// ordered pair and every aspect: slow and obviously right, kept as the
// reference the engine's own routines must match to the bit.

#include "engine/chart_state.h"
#include "engine/recompute.h"

namespace kelmora::literal {

void FindAspects(ChartState& state);
void MhpFindAspects(ChartState& state);
void GroupConjunctions(ChartState& state);

// Steps 1 to 12 of the variant with the aspect finding and the conjunction
// grouping above in place of the engine's.
void Recompute(ChartState& state, ShownChart& shown, EngineVariant variant);

}  // namespace kelmora::literal
