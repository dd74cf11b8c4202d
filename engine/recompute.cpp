#include "engine/recompute.h"

#include "engine/aspects.h"
#include "engine/day_numbers.h"
#include "engine/daylight_saving.h"
#include "engine/house_cusps.h"
#include "engine/place.h"
#include "engine/planet_houses.h"
#include "engine/planet_positions.h"
#include "engine/separations.h"
#include "engine/sidereal_time.h"

namespace kelmora {

namespace {
bool IsMain(EngineVariant variant) { return variant == EngineVariant::kMain; }
}  // namespace

void RunDayNumberStep(ChartState& state, EngineVariant variant) {
  ClockTime& t = state.chartTime;
  state.chartDayNumber = IsMain(variant) ? DayNumberOfDate(t.year, t.month, t.day)
                                         : MhpDayNumberOfDate(t.year, t.month, t.day);
}

void RunDateStep(ChartState& state, EngineVariant variant) {
  ClockTime& t = state.chartTime;
  if (IsMain(variant))
    DateOfDayNumber(state.chartDayNumber, t.year, t.month, t.day);
  else
    MhpDateOfDayNumber(state.chartDayNumber, t.year, t.month, t.day);
}

void RunDaylightSavingStep(ChartState& state, EngineVariant variant) {
  const ClockTime& t = state.chartTime;
  state.chartDaylightSaving =
      IsMain(variant) ? IsDaylightSavingTime(state.chartDayNumber, t.hour, t.minute, t.second)
                      : MhpIsDaylightSavingTime(state.chartDayNumber, t.hour, t.minute, t.second);
}

void RunPlaceStep(ChartState& state, EngineVariant variant) {
  if (IsMain(variant))
    LookUpPlace(state.chartPlaceName, state.chartTimeZone, state.chartLatitude,
                state.chartLongitude, state.chartLatitudeLetter, state.chartLongitudeLetter);
  else
    MhpLookUpPlace(state.chartPlaceName, state.chartTimeZone, state.chartLatitude,
                   state.chartLongitude, state.chartLatitudeLetter, state.chartLongitudeLetter);
}

void RunSiderealTimeStep(ChartState& state, EngineVariant variant) {
  const ClockTime& t = state.chartTime;
  if (IsMain(variant))
    ComputeSiderealTime(t.hour, t.minute, t.second, state.chartTimeZone, state.chartDaylightSaving,
                        state.siderealHour, state.siderealMinute, state.siderealSecond,
                        state.chartLongitude, state.chartDayNumber, state.chartDayFraction);
  else
    MhpComputeSiderealTime(t.hour, t.minute, t.second, state.chartTimeZone,
                           state.chartDaylightSaving, state.siderealHour, state.siderealMinute,
                           state.siderealSecond, state.chartLongitude, state.chartDayNumber,
                           state.mundaneUtDayNumber, state.chartDayFraction);
}

void RunHouseCuspStep(ChartState& state, ShownChart& shown, EngineVariant variant) {
  if (IsMain(variant)) {
    ComputeHouseCusps(state.siderealHour, state.siderealMinute, state.siderealSecond,
                      state.chartLatitude, state.houseCusps);
    shown.shownHouseCusps = state.houseCusps;
  } else {
    // The wheel keeps the cusps of the last main recompute.
    MhpComputeHouseCusps(state.siderealHour, state.siderealMinute, state.siderealSecond,
                         state.chartLatitude, state.houseCusps);
  }
}

void RunPlanetPositionStep(ChartState& state, ShownChart& shown, EngineVariant variant) {
  if (IsMain(variant)) {
    ComputePlanetPositions(state, state.chartDayNumber, state.chartDayFraction,
                           state.planetLongitudes, state.planetMotion);
    shown.shownPlanetLongitudes = state.planetLongitudes;
  } else {
    MhpComputePlanetPositions(state, state.mundaneUtDayNumber, state.chartDayFraction,
                              state.planetLongitudes, state.planetMotion);
  }
}

void RunSeparationStep(ChartState& state, ShownChart& shown, EngineVariant variant) {
  if (IsMain(variant)) {
    ComputePlanetSeparations(state, state.planetLongitudes);
  } else {
    MhpComputePlanetSeparations(state, state.planetLongitudes);
    shown.shownPlanetSigns = state.planetSigns;
  }
  shown.shownPlanetLongitudes = state.separationSource;
  shown.shownPlanetDecades = state.planetDecades;
  shown.shownSeparations = state.planetSeparations;
}

void RunAspectStep(ChartState& state, ShownChart& shown, EngineVariant variant) {
  if (IsMain(variant))
    FindAspects(state);
  else
    MhpFindAspects(state);
  shown.shownAspectSeparations = state.aspectSeparations;
  shown.aspectGlyphs = state.aspectMatrix;
}

void RunConjunctionStep(ChartState& state, ShownChart& shown, EngineVariant variant) {
  if (IsMain(variant))
    GroupConjunctions(state);
  else
    MhpGroupConjunctions(state);
  shown.conjunctionGroups = state.aspectMatrix;
}

void RunAspectDirectionStep(ChartState& state, ShownChart& shown, EngineVariant variant) {
  // Mark the aspects of the aspect step, not the conjunction groups.
  state.aspectMatrix = shown.aspectGlyphs;
  if (IsMain(variant))
    MarkAspectDirections(state, state.planetLongitudes);
  else
    MhpMarkAspectDirections(state, state.planetLongitudes);
  shown.aspectDirections = state.aspectMatrix;
}

void RunPlanetHouseStep(ChartState& state, ShownChart& /*shown*/, EngineVariant variant) {
  if (IsMain(variant))
    AssignPlanetHouses(state, state.planetLongitudes, state.houseCusps, state.planetHouses);
  else
    MhpAssignPlanetHouses(state, state.planetLongitudes, state.houseCusps, state.planetHouses);
}

void RunRecomputeSteps(ChartState& state, ShownChart& shown, int first, int last,
                       EngineVariant variant) {
  // The mundane run looks the place up before the daylight-saving test;
  // neither reads what the other writes.
  static constexpr int kMainOrder[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
  static constexpr int kMundaneOrder[] = {1, 2, 4, 3, 5, 6, 7, 8, 9, 10, 11, 12};
  const int* order = IsMain(variant) ? kMainOrder : kMundaneOrder;
  for (int n = 0; n < 12; ++n) {
    const int step = order[n];
    if (step < first || step > last) continue;
    switch (step) {
      case kDayNumberStep:
        RunDayNumberStep(state, variant);
        break;
      case kDateStep:
        RunDateStep(state, variant);
        break;
      case kDaylightSavingStep:
        RunDaylightSavingStep(state, variant);
        break;
      case kPlaceStep:
        RunPlaceStep(state, variant);
        break;
      case kSiderealTimeStep:
        RunSiderealTimeStep(state, variant);
        break;
      case kHouseCuspStep:
        RunHouseCuspStep(state, shown, variant);
        break;
      case kPlanetPositionStep:
        RunPlanetPositionStep(state, shown, variant);
        break;
      case kSeparationStep:
        RunSeparationStep(state, shown, variant);
        break;
      case kAspectStep:
        RunAspectStep(state, shown, variant);
        break;
      case kConjunctionStep:
        RunConjunctionStep(state, shown, variant);
        break;
      case kAspectDirectionStep:
        RunAspectDirectionStep(state, shown, variant);
        break;
      case kPlanetHouseStep:
        RunPlanetHouseStep(state, shown, variant);
        break;
    }
  }
}

void RecomputeChart(ChartState& state, ShownChart& shown) {
  RunRecomputeSteps(state, shown, kDayNumberStep, kPlanetHouseStep, EngineVariant::kMain);
}

void RecomputeMundaneChart(ChartState& state, ShownChart& shown) {
  RunRecomputeSteps(state, shown, kDayNumberStep, kPlanetHouseStep, EngineVariant::kMundane);
}

}  // namespace kelmora
