/*
 * Copies base into a scratch chart with empty shown data, lets prepare edit the copy when one is
 * given, then runs steps first..last.
 */
#include "techniques/scratch_cast.h"

namespace kelmora {

ScratchChart CastOnCopy(const ChartState& base, const std::function<void(ChartState&)>& prepare,
                        int first, int last) {
  ScratchChart scratch{base, {}};
  if (prepare) prepare(scratch.chart);
  RunRecomputeSteps(scratch.chart, scratch.shown, first, last);
  return scratch;
}

}  // namespace kelmora
