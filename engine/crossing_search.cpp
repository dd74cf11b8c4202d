#include "engine/crossing_search.h"

#include <algorithm>
#include <cmath>

#include "engine/numeric.h"
#include "tables/tables.h"

namespace kelmora {

namespace {

// A body cast at a whole second of UT lies a whole number of 1/86400 parts
// of an arc-second from a whole value, so at least 1.2e-5" from one unless
// it stands on it; the trip through degrees moves a whole value by some
// 1e-10". The tolerance lies well between.
constexpr long double kWholeValueTolerance = 1e-6L;

}  // namespace

double TargetArcsecOf(double longitudeDegrees) {
  const long double arcsec = static_cast<long double>(longitudeDegrees) * 3600;
  const long double whole = std::nearbyintl(arcsec);
  long double target = std::fabs(arcsec - whole) < kWholeValueTolerance ? whole : arcsec;
  if (target >= kCircleArcsec) target -= kCircleArcsec;
  return static_cast<double>(target);
}

std::optional<Crossing> CrossingBetween(double l0, double l1, char motionLetter, double target) {
  Crossing crossing;
  crossing.motionLetter = motionLetter;
  if (motionLetter == 'D') {
    if (l0 < l1) {
      if (!(l0 <= target && target < l1)) return std::nullopt;
    } else if (l1 < l0) {
      if (!((l0 <= target && target < kCircleArcsec) || (0 <= target && target < l1)))
        return std::nullopt;
    } else {
      return std::nullopt;  // no motion: the day holds no crossing
    }
    crossing.dailyMotion = l1 > l0 ? l1 - l0 : kCircleArcsec + l1 - l0;
    crossing.motionToTarget = target >= l0 ? target - l0 : kCircleArcsec + target - l0;
  } else if (motionLetter == 'R') {
    if (l1 < l0) {
      if (!(l1 <= target && target < l0)) return std::nullopt;
    } else if (l0 < l1) {
      if (!((l1 <= target && target < kCircleArcsec) || (0 <= target && target < l0)))
        return std::nullopt;
    } else {
      return std::nullopt;
    }
    crossing.dailyMotion = l0 > l1 ? l0 - l1 : kCircleArcsec + l0 - l1;
    crossing.motionToTarget = target < l0 ? l0 - target : kCircleArcsec + l0 - target;
  } else {
    return std::nullopt;
  }
  crossing.fraction = static_cast<long double>(crossing.motionToTarget) / crossing.dailyMotion;
  crossing.secondsOfDay = static_cast<long double>(crossing.fraction) * 86400;
  const long double s = crossing.secondsOfDay;
  crossing.hour = static_cast<int32_t>(Trunc(s / 3600));
  crossing.minute = static_cast<int32_t>(Trunc((s - 3600.0L * crossing.hour) / 60));
  crossing.second =
      static_cast<int32_t>(Trunc(s - 60.0L * crossing.minute - 3600.0L * crossing.hour));
  return crossing;
}

char MotionLetterOn(int body, int32_t record) {
  if (body <= 2) return 'D';
  return ephemerisTable[record].motion[body - 2];
}

std::optional<Crossing> CrossingOnRecord(int body, double target, int32_t record) {
  if (record < 1 || record > kLastCrossingRecord) return std::nullopt;
  const double l0 = ephemerisTable[record].longitudes[body];
  const double l1 = ephemerisTable[record + 1].longitudes[body];
  std::optional<Crossing> crossing = CrossingBetween(l0, l1, MotionLetterOn(body, record), target);
  if (crossing) {
    crossing->record = record;
    crossing->dayNumber = record + kRecordDayOffset;
  }
  return crossing;
}

std::optional<Crossing> FindCrossingBackward(int body, double target, int32_t startRecord,
                                             int32_t maxDays) {
  int32_t record = std::min(startRecord, kLastCrossingRecord);
  for (int32_t examined = 0; examined < maxDays && record >= 1; ++examined, --record) {
    if (std::optional<Crossing> crossing = CrossingOnRecord(body, target, record)) return crossing;
  }
  return std::nullopt;
}

std::vector<Crossing> FindCrossingsForward(int body, double target, int32_t startRecord,
                                           int32_t lastRecord, int32_t maxHits) {
  std::vector<Crossing> hits;
  const int32_t last = std::min(lastRecord, kLastCrossingRecord);
  for (int32_t record = std::max(startRecord, 1);
       record <= last && static_cast<int32_t>(hits.size()) < maxHits; ++record) {
    if (std::optional<Crossing> crossing = CrossingOnRecord(body, target, record)) {
      hits.push_back(*crossing);
    }
  }
  return hits;
}

}  // namespace kelmora
