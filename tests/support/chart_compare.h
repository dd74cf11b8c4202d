#pragma once
// Whether a search, a listing or a side cast left the chart on screen as it
// was: every member of the chart state and of the shown copies compared
// byte for byte, naming the first member that differs.

#include <gtest/gtest.h>

#include <cstring>

#include "engine/chart_state.h"

namespace kelmora::test {

namespace compare_detail {
template <typename T>
bool SameBytes(const T& a, const T& b) {
  return std::memcmp(&a, &b, sizeof a) == 0;
}
}  // namespace compare_detail

#define KELMORA_COMPARE_MEMBER(member)                \
  if (!compare_detail::SameBytes(a.member, b.member)) \
    return ::testing::AssertionFailure() << #member " differs";

// Every member of two chart states; chartTime too unless withChartTime is
// false (a routine that may normalise the chart's date in place).
inline ::testing::AssertionResult SameChartState(const ChartState& a, const ChartState& b,
                                                 bool withChartTime = true) {
  if (withChartTime) {
    KELMORA_COMPARE_MEMBER(chartTime)
  }
  KELMORA_COMPARE_MEMBER(radixTime)
  KELMORA_COMPARE_MEMBER(radixTimeZone)
  KELMORA_COMPARE_MEMBER(radixDaylightSaving)
  if (a.radixPlaceName != b.radixPlaceName) {
    return ::testing::AssertionFailure() << "radixPlaceName differs";
  }
  KELMORA_COMPARE_MEMBER(radixLatitude)
  KELMORA_COMPARE_MEMBER(radixLongitude)
  KELMORA_COMPARE_MEMBER(chartDayNumber)
  KELMORA_COMPARE_MEMBER(chartTimeZone)
  KELMORA_COMPARE_MEMBER(chartDaylightSaving)
  if (a.chartPlaceName != b.chartPlaceName) {
    return ::testing::AssertionFailure() << "chartPlaceName differs";
  }
  KELMORA_COMPARE_MEMBER(chartLatitude)
  KELMORA_COMPARE_MEMBER(chartLongitude)
  KELMORA_COMPARE_MEMBER(chartLatitudeLetter)
  KELMORA_COMPARE_MEMBER(chartLongitudeLetter)
  KELMORA_COMPARE_MEMBER(siderealHour)
  KELMORA_COMPARE_MEMBER(siderealMinute)
  KELMORA_COMPARE_MEMBER(siderealSecond)
  KELMORA_COMPARE_MEMBER(chartDayFraction)
  KELMORA_COMPARE_MEMBER(houseCusps)
  KELMORA_COMPARE_MEMBER(planetLongitudes)
  KELMORA_COMPARE_MEMBER(planetMotion)
  KELMORA_COMPARE_MEMBER(planetMotionCopy)
  KELMORA_COMPARE_MEMBER(separationSource)
  KELMORA_COMPARE_MEMBER(planetDecades)
  KELMORA_COMPARE_MEMBER(planetSeparations)
  KELMORA_COMPARE_MEMBER(planetSigns)
  KELMORA_COMPARE_MEMBER(aspectAngles)
  KELMORA_COMPARE_MEMBER(aspectSeparations)
  KELMORA_COMPARE_MEMBER(aspectMatrix)
  KELMORA_COMPARE_MEMBER(planetHouses)
  KELMORA_COMPARE_MEMBER(planetHousesWork)
  KELMORA_COMPARE_MEMBER(mundaneUtDayNumber)
  KELMORA_COMPARE_MEMBER(aspectLetters)
  return ::testing::AssertionSuccess();
}

inline ::testing::AssertionResult SameShownChart(const ShownChart& a, const ShownChart& b) {
  KELMORA_COMPARE_MEMBER(shownHouseCusps)
  KELMORA_COMPARE_MEMBER(shownPlanetLongitudes)
  KELMORA_COMPARE_MEMBER(shownPlanetDecades)
  KELMORA_COMPARE_MEMBER(shownPlanetSigns)
  KELMORA_COMPARE_MEMBER(shownPlanetHouses)
  KELMORA_COMPARE_MEMBER(shownSeparations)
  KELMORA_COMPARE_MEMBER(shownAspectSeparations)
  KELMORA_COMPARE_MEMBER(aspectGlyphs)
  KELMORA_COMPARE_MEMBER(conjunctionGroups)
  KELMORA_COMPARE_MEMBER(aspectDirections)
  return ::testing::AssertionSuccess();
}

#undef KELMORA_COMPARE_MEMBER

}  // namespace kelmora::test
