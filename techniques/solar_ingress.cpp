/*
 * FindSolarIngressArcPairs casts the natal chart on a scratch copy and takes the natal Sun as the
 * target. It searches back from the target day and recasts the planets at the crossing's day and
 * fraction. It then computes their separations and passes them, with the folded age arc, to
 * IngressArcPairs.
 */
#include "techniques/solar_ingress.h"

#include "engine/day_numbers.h"
#include "engine/planet_positions.h"
#include "engine/separations.h"
#include "techniques/natal_cast.h"

namespace kelmora {

namespace {

// The Sun comes back to a longitude within 366 days.
constexpr int32_t kIngressSearchDays = 366;

}  // namespace

double IngressAgeArc(int32_t days) {
  // Days are multiplied before dividing: 100 days give 98.63°, and 200 days give 197.26°, folded
  // to 162.74°.
  double arc = static_cast<double>(days * 360) / 365;
  if (arc > 180) arc = 360 - arc;
  return arc;
}

QString IngressArcPairs(const SeparationMatrix& separations, double ageArc) {
  const double low = static_cast<double>(ageArc - kIngressHalfWindow);
  const double high = static_cast<double>(ageArc + kIngressHalfWindow);
  QString text;
  for (int i = 1; i <= kBodyCount; ++i) {
    // j starts at i, so each unordered pair is tested once, and each body against itself too.
    for (int j = i; j <= kBodyCount; ++j) {
      const double separation = separations[i][j];
      // Strict bounds: a separation exactly at the window's edge does not match.
      if (low < separation && separation < high) {
        text += QLatin1Char(' ');
        // Body 1 is A, so bodies 1 and 3 give " AMC".
        text += QChar(u'A' + (i - 1));
        text += QLatin1Char('M');
        text += QChar(u'A' + (j - 1));
      }
    }
  }
  return text;
}

SolarIngress FindSolarIngressArcPairs(const ChartState& base, const ClockTime& birth,
                                      const std::string& placeName, DateNumbers& target) {
  SolarIngress result;
  ScratchChart scratch = CastNatalOnCopy(base, birth, placeName, false);
  ChartState& chart = scratch.chart;
  result.targetArcsec = TargetArcsecOf(chart.planetLongitudes[kSun]);
  result.targetDayNumber = DayNumberOfDate(target.year, target.month, target.day);

  result.ingress = FindCrossingBackward(
      kSun, result.targetArcsec, result.targetDayNumber - kRecordDayOffset, kIngressSearchDays);
  if (!result.ingress) return result;  // no ingress in the table before the target

  const Crossing& ingress = *result.ingress;
  // The crossing's fraction of the day is stored before the positions are computed for that day.
  chart.chartDayFraction = ingress.fraction;
  ComputePlanetPositions(chart, ingress.dayNumber, chart.chartDayFraction, chart.planetLongitudes,
                         chart.planetMotion);
  result.ingressLongitudes = chart.planetLongitudes;
  ComputePlanetSeparations(chart, chart.planetLongitudes);

  result.ageArc = IngressAgeArc(result.targetDayNumber - ingress.dayNumber);
  result.pairText = IngressArcPairs(chart.planetSeparations, result.ageArc);
  return result;
}

}  // namespace kelmora
