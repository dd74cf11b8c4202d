/*
 * Turns the engine's forward crossing search into dated hits for the personar and return lists.
 * SearchStartRecord gives the record to start from, PersonarTargetArcsec gives the longitude to
 * search, and FindSunPassages or FindReturns produce the hits, which HitLine formats.
 * SearchForward stops at kLastHitSearchRecord unless the start lies later.
 */
#include "techniques/hit_search.h"

#include <algorithm>

#include "engine/crossing_search.h"
#include "engine/day_numbers.h"
#include "platform/number_text.h"
#include "techniques/natal_cast.h"

namespace kelmora {
namespace {

std::vector<Hit> HitsOf(const std::vector<Crossing>& crossings) {
  std::vector<Hit> hits;
  hits.reserve(crossings.size());
  for (const Crossing& crossing : crossings) {
    Hit hit;
    DateOfDayNumber(crossing.dayNumber, hit.ut.year, hit.ut.month, hit.ut.day);
    hit.ut.hour = crossing.hour;
    hit.ut.minute = crossing.minute;
    hit.ut.second = crossing.second;
    hit.motionLetter = crossing.motionLetter;
    hits.push_back(hit);
  }
  return hits;
}

std::vector<Hit> SearchForward(int body, double target, int32_t startRecord, int32_t maxHits) {
  // A start past the usual end is examined with the day after it, the radix
  // day, whose own 0h a return may fall on (the walk ends at the table's
  // last day with a successor).
  const int32_t last = std::max(startRecord + 1, kLastHitSearchRecord);
  return HitsOf(FindCrossingsForward(body, target, startRecord, last, maxHits));
}

}  // namespace

ScratchChart RecastRadix(const ChartState& chart) {
  return CastNatalOnCopy(chart, chart.radixTime, chart.chartPlaceName, false);
}

int32_t SearchStartRecord(ClockTime& radixTime) {
  const int32_t dayBefore =
      DayNumberOfDate(radixTime.year, radixTime.month, radixTime.day) - 1 - kRecordDayOffset;
  return std::max(dayBefore, 1);
}

double PersonarTargetArcsec(int point, const HouseCusps& shownCusps,
                            const BodyLongitudes& radixLongitudes) {
  // Points 1 and 2 read cusps 1 and 10. Points 3..11 read radix longitudes 2..10, so point 3 gives
  // body 2.
  if (point == 1) return TargetArcsecOf(shownCusps[1]);
  if (point == 2) return TargetArcsecOf(shownCusps[10]);
  return TargetArcsecOf(radixLongitudes[point - 1]);
}

std::vector<Hit> FindSunPassages(double targetArcsec, int32_t startRecord) {
  return SearchForward(kSun, targetArcsec, startRecord, kMaxSunPassages);
}

std::vector<Hit> FindReturns(int body, double targetArcsec, int32_t startRecord) {
  return SearchForward(body, targetArcsec, startRecord, kMaxReturns);
}

QString HitLine(const Hit& hit, bool showMotion) {
  const ClockTime& t = hit.ut;
  using platform::TwoDigits;
  QString line = platform::DateText(t.year, t.month, t.day) + QLatin1Char(' ') + TwoDigits(t.hour) +
                 QLatin1Char(':') + TwoDigits(t.minute) + QLatin1Char(':') + TwoDigits(t.second) +
                 QStringLiteral(" GMT");
  // The " R" mark appears only when showMotion is set and the letter is anything other than 'D'.
  if (showMotion && hit.motionLetter != 'D') line += QStringLiteral(" R");
  return line;
}

}  // namespace kelmora
