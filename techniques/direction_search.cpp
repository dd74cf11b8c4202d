/*
 * Runs the search of the dialog's mode for the chart's moment and place at the target date. It
 * stores the result texts in the technique state and returns the text the dialog shows.
 */
#include "techniques/direction_search.h"

#include "chartwindow/program_state.h"
#include "techniques/solar_ingress.h"
#include "techniques/technique_state.h"
#include "techniques/tertiary_direction.h"

namespace kelmora {

QString RunDirectionSearch(const ProgramState& state, TechniqueState& techniques, bool tertiary,
                           DateNumbers& target) {
  const ChartState& chart = state.chart;
  if (tertiary) {
    // Only the tertiary search takes the orb; the ingress search does not read directionOrbDays.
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
