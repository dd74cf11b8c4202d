#pragma once
// The aspect matrix of a chart and the steps that rework it: the conjunction
// groups and the direction marks.

#include "engine/chart_state.h"

namespace kelmora {

// Letters every pair whose separation lies within an aspect's orb window
// (angle -/+ the mean of the two bodies' orbs, both ends included; a later
// aspect overwrites an earlier one) and stores that separation in
// state.aspectSeparations; a pair still without a letter takes the aspect
// whose angle equals the distance of the two decades. "." elsewhere and on
// the diagonal. Reads state.planetSeparations, state.planetDecades,
// orbTable and state.aspectLetters; also rewrites state.aspectAngles.
void FindAspects(ChartState& state);

// The mundane variant: its own angles and the fixed letters M N O P R S T V W;
// "+" on the diagonal; state.aspectAngles is left as it is.
void MhpFindAspects(ChartState& state);

// Replaces state.aspectMatrix by the conjunction groups of its "M" cells: "M"
// where a chain of conjunctions joins the two bodies, "." elsewhere, "+" on
// the diagonal.
void GroupConjunctions(ChartState& state);
inline void MhpGroupConjunctions(ChartState& state) { GroupConjunctions(state); }

// Copies the longitudes into state.separationSource and marks every aspect
// cell of state.aspectMatrix (any text but "." and "+") 'F' when the column
// body lies more than 0 and less than 180 degrees ahead of the row body, 'A'
// otherwise; other cells become ".", the diagonal "+".
void MarkAspectDirections(ChartState& state, const BodyLongitudes& longitudes);
inline void MhpMarkAspectDirections(ChartState& state, const BodyLongitudes& longitudes) {
  MarkAspectDirections(state, longitudes);
}

}  // namespace kelmora
