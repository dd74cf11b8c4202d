#include "direction_search.h"

#include "program_state.h"
#include "solar_ingress.h"
#include "technique_state.h"
#include "tertiary_direction.h"

namespace kelmora {

QString RunDirectionSearch(const ProgramState& state, TechniqueState& techniques, bool tertiary,
                           DateNumbers& target) {
  const ChartState& chart = state.chart;
  if (tertiary) {
    const TertiaryHits hits = FindTertiaryDirectionHits(
        chart, chart.chartTime, chart.chartPlaceName, target, state.directionOrbDays);
    techniques.tertiaryDirectionText = hits.glyphText;
    techniques.tertiaryHouseText = hits.houseText;
    return techniques.tertiaryDirectionText;
  }
  const SolarIngress ingress =
      FindSolarIngressArcPairs(chart, chart.chartTime, chart.chartPlaceName, target);
  techniques.solarIngressText = ingress.pairText;
  techniques.searchTargetArcsec = ingress.targetArcsec;
  return techniques.solarIngressText;
}

}  // namespace kelmora
