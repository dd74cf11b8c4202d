#pragma once
// The twelve steps of a recompute on a chart state, each followed by the
// shown-chart copies that belong to it, in a main and a mundane variant. The
// callers run them in order; a full recompute of the chart on screen runs
// steps 1 to 12. The windows may work on the state between two steps (the
// chart window reads the conjunction groups from aspectMatrix after step 10:
// step 11 refills the matrix from aspectGlyphs before it marks directions).

#include "engine/chart_state.h"

namespace kelmora {

enum class EngineVariant { kMain, kMundane };

enum RecomputeStep : int {
  kDayNumberStep = 1,    // chartDayNumber from chartTime's date (the date is clamped in place)
  kDateStep,             // chartTime's date from chartDayNumber: the normalised date
  kDaylightSavingStep,   // chartDaylightSaving
  kPlaceStep,            // zone, coordinates and letters of chartPlaceName
  kSiderealTimeStep,     // sidereal time, day fraction, UT day
  kHouseCuspStep,        // houseCusps; main: copied into shownHouseCusps
  kPlanetPositionStep,   // planetLongitudes, planetMotion; main: shownPlanetLongitudes
  kSeparationStep,       // separations and decades, copied; mundane: signs too
  kAspectStep,           // aspectMatrix, copied into aspectGlyphs
  kConjunctionStep,      // groups, copied into conjunctionGroups
  kAspectDirectionStep,  // refill from aspectGlyphs, marks, copied into aspectDirections
  kPlanetHouseStep,      // planetHouses
};

void RunDayNumberStep(ChartState& state, EngineVariant variant = EngineVariant::kMain);
void RunDateStep(ChartState& state, EngineVariant variant = EngineVariant::kMain);
void RunDaylightSavingStep(ChartState& state, EngineVariant variant = EngineVariant::kMain);
void RunPlaceStep(ChartState& state, EngineVariant variant = EngineVariant::kMain);
// Main: moves chartDayNumber to the UT day when the UT hour is negative, so
// every run sets chartDayNumber from the date (step 1) before this step.
// Mundane: chartDayNumber stays; the UT day goes to mundaneUtDayNumber.
void RunSiderealTimeStep(ChartState& state, EngineVariant variant = EngineVariant::kMain);
void RunHouseCuspStep(ChartState& state, ShownChart& shown,
                      EngineVariant variant = EngineVariant::kMain);
void RunPlanetPositionStep(ChartState& state, ShownChart& shown,
                           EngineVariant variant = EngineVariant::kMain);
void RunSeparationStep(ChartState& state, ShownChart& shown,
                       EngineVariant variant = EngineVariant::kMain);
void RunAspectStep(ChartState& state, ShownChart& shown,
                   EngineVariant variant = EngineVariant::kMain);
void RunConjunctionStep(ChartState& state, ShownChart& shown,
                        EngineVariant variant = EngineVariant::kMain);
void RunAspectDirectionStep(ChartState& state, ShownChart& shown,
                            EngineVariant variant = EngineVariant::kMain);
void RunPlanetHouseStep(ChartState& state, ShownChart& shown,
                        EngineVariant variant = EngineVariant::kMain);

// Runs the steps first..last in the order of a recompute of the variant
// (the mundane variant looks the place up before the daylight-saving test).
void RunRecomputeSteps(ChartState& state, ShownChart& shown, int first, int last,
                       EngineVariant variant = EngineVariant::kMain);

// Steps 1 to 12 of the main variant: the chart on screen.
void RecomputeChart(ChartState& state, ShownChart& shown);

// The mundane variant's run, steps 1 to 12; the mundane-house comparison
// runs after it.
void RecomputeMundaneChart(ChartState& state, ShownChart& shown);

}  // namespace kelmora
