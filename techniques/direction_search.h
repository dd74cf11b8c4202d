#pragma once
// The search of the date dialog's mode for the chart on screen: the tertiary
// directions or the solar ingress of the chart's moment and place at a
// target date. It casts on a copy; the chart on screen stays as it is.

#include <QString>

#include "chartwindow/clock_text.h"

namespace kelmora {

struct ProgramState;
struct TechniqueState;

// Runs the search (the target date is clamped in place), keeps its result
// text (and, for the ingress, the natal Sun as the return list's target) and
// gives the text shown: empty when nothing falls on the date.
QString RunDirectionSearch(const ProgramState& state, TechniqueState& techniques, bool tertiary,
                           DateNumbers& target);

}  // namespace kelmora
