// A cast on a copy leaves the chart it was copied from as it was.
#include "techniques/scratch_cast.h"

#include <gtest/gtest.h>

#include <cstring>

namespace kelmora {
namespace {

TEST(ScratchCastTest, CastsTheCopyAndLeavesTheBaseAlone) {
  ChartState base;
  base.chartTime = {2000, 1, 1, 12, 0, 0};
  base.chartPlaceName = "Budapest";
  ShownChart baseShown;
  RecomputeChart(base, baseShown);
  const ChartState before = base;

  const ScratchChart scratch =
      CastOnCopy(base, [](ChartState& copy) { copy.chartTime = {1990, 7, 15, 10, 5, 3}; });
  EXPECT_NE(scratch.chart.planetLongitudes[1], base.planetLongitudes[1]);
  EXPECT_EQ(scratch.chart.chartTime.year, 1990);
  EXPECT_EQ(std::memcmp(&before.houseCusps, &base.houseCusps, sizeof base.houseCusps), 0);
  EXPECT_EQ(
      std::memcmp(&before.planetLongitudes, &base.planetLongitudes, sizeof base.planetLongitudes),
      0);
  EXPECT_EQ(before.chartTime, base.chartTime);
}

}  // namespace
}  // namespace kelmora
