#pragma once
// The chart state: the inputs of a chart, the results of every engine step
// and the engine's working variables, plus the shown-chart copies that the
// windows draw from. The engine routines are free functions over these
// variables; the main routines and their Mhp twins work on whichever state
// they are given.
//
// Arrays are indexed from 1 (bodies 1 Sun .. 10 Pluto, cusps 1..12 with 1 the
// Ascendant and 10 the MC, aspects 1..9 for 0, 30, 45, 60, 90, 120, 135, 150,
// 180 degrees). Every value starts at zero, every character at 0 and every
// text empty.

#include <cstdint>
#include <string>

#include "tables/indexed_array.h"

namespace kelmora {

inline constexpr int kBodyCount = 10;
inline constexpr int kCuspCount = 12;
inline constexpr int kAspectCount = 9;

enum Body : int {
  kSun = 1,
  kMoon,
  kMercury,
  kVenus,
  kMars,
  kJupiter,
  kSaturn,
  kUranus,
  kNeptune,
  kPluto,
};

// A civil clock time: year, month, day, hour, minute, second.
struct ClockTime {
  int32_t year = 0;
  int32_t month = 0;
  int32_t day = 0;
  int32_t hour = 0;
  int32_t minute = 0;
  int32_t second = 0;
  bool operator==(const ClockTime&) const = default;
};

using BodyLongitudes = IndexedArray<double, 1, kBodyCount>;
using BodyLetters = IndexedArray<char, 1, kBodyCount>;
using BodyHouses = IndexedArray<int32_t, 1, kBodyCount>;
using HouseCusps = IndexedArray<double, 1, kCuspCount>;
using AspectAngles = IndexedArray<double, 1, kAspectCount>;
using AspectLetters = IndexedArray<char, 1, kAspectCount>;

// Angles in degrees by body pair, [row body][column body].
using SeparationMatrix = IndexedArray<IndexedArray<double, 1, kBodyCount>, 1, kBodyCount>;

// One-character texts by body pair, [row body][column body]. A cell holds its
// one character; 0 is the empty text (every cell before the first recompute,
// and the cells the chart window empties for its conjunction texts).
using AspectMatrix = IndexedArray<IndexedArray<char, 1, kBodyCount>, 1, kBodyCount>;

// The nine aspect letters of the symbol font in aspect order.
inline constexpr AspectLetters kAspectLetters = {{'M', 'N', 'O', 'P', 'R', 'S', 'T', 'V', 'W'}};
// The nine aspect angles in degrees in aspect order.
inline constexpr AspectAngles kAspectAngles = {{0, 30, 45, 60, 90, 120, 135, 150, 180}};

struct ChartState {
  // --- Inputs of a chart, set by the callers ---
  ClockTime chartTime;  // civil clock time of the chart's zone, summer hour included
  ClockTime radixTime;  // the birth chart's clock time, for returns and events
  // The birth chart's own zone, summer hour, place and coordinates, kept
  // with radixTime (KeepRadixPlace): the stepper and the clock chart rewrite
  // the chart's values below, a return chart its place.
  int32_t radixTimeZone = 0;
  int32_t radixDaylightSaving = 0;
  std::string radixPlaceName;
  int32_t radixLatitude = 0;
  int32_t radixLongitude = 0;
  // Day number of chartTime's date; the main sidereal-time step moves it to
  // the UT date.
  int32_t chartDayNumber = 0;
  int32_t chartTimeZone = 0;        // whole hours east of Greenwich
  int32_t chartDaylightSaving = 0;  // 0 or 1 hour
  std::string chartPlaceName;       // an atlas name, UTF-8
  int32_t chartLatitude = 0;        // arc-seconds, north positive
  int32_t chartLongitude = 0;       // arc-seconds, east positive
  char chartLatitudeLetter = 0;     // 'N' or 'S'
  char chartLongitudeLetter = 0;    // 'E' or 'W'

  // --- Results of the steps (the work variables) ---
  int32_t siderealHour = 0;  // local sidereal time (the RAMC in time units)
  int32_t siderealMinute = 0;
  double siderealSecond = 0;
  double chartDayFraction = 0;  // UT seconds of the day / 86400
  HouseCusps houseCusps{};      // degrees; [1] Ascendant, [10] MC
  BodyLongitudes planetLongitudes{};
  BodyLetters planetMotion{};      // 'D', 'R' or 'S'
  BodyLetters planetMotionCopy{};  // written by the main position step only; the drawing reads it
  // Working copy of the longitudes: the separation, aspect-direction and
  // planets-in-houses steps fill it; the last leaves some raised by 360.
  BodyLongitudes separationSource{};
  BodyLongitudes planetDecades{};  // start of each body's 10-degree band
  SeparationMatrix planetSeparations{};
  BodyLongitudes planetSigns{};  // 1..12; written by the mundane separation step only
  AspectAngles aspectAngles{};   // written by the main aspect step
  // The separation of each pair found in an orb, 0 elsewhere.
  SeparationMatrix aspectSeparations{};
  // The engine's work matrix: aspect letters, then conjunction groups, then
  // direction marks.
  AspectMatrix aspectMatrix{};
  BodyHouses planetHouses{};
  BodyHouses
      planetHousesWork{};  // the main house step's accumulator; the house-ruler texts read it
  int32_t mundaneUtDayNumber = 0;  // UT day of the chart in the mundane variant

  // --- Read-only input from the chart window ---
  // The aspect letters the main aspect step writes; the chart window sets the
  // same nine letters at start-up.
  AspectLetters aspectLetters = kAspectLetters;
};

// The chart's zone, summer hour, place and coordinates become the radix's:
// taken where radixTime is, when a chart is entered, opened or started.
inline void KeepRadixPlace(ChartState& chart) {
  chart.radixTimeZone = chart.chartTimeZone;
  chart.radixDaylightSaving = chart.chartDaylightSaving;
  chart.radixPlaceName = chart.chartPlaceName;
  chart.radixLatitude = chart.chartLatitude;
  chart.radixLongitude = chart.chartLongitude;
}

// The copies the callers take from the work variables at fixed points of a
// recompute; the drawing and the windows read only these. No engine routine
// writes them.
struct ShownChart {
  HouseCusps shownHouseCusps{};
  BodyLongitudes shownPlanetLongitudes{};
  BodyLongitudes shownPlanetDecades{};
  BodyLongitudes shownPlanetSigns{};
  BodyHouses shownPlanetHouses{};  // taken by the tertiary directions and the mundane comparison
  SeparationMatrix shownSeparations{};
  SeparationMatrix shownAspectSeparations{};
  AspectMatrix aspectGlyphs{};       // aspect letters, after the aspect step
  AspectMatrix conjunctionGroups{};  // after the conjunction-group step
  AspectMatrix aspectDirections{};   // after the aspect-direction step
};

}  // namespace kelmora
