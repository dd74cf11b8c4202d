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

namespace {

// A target cast at a whole second of UT lies a whole number of 1/86400 parts
// of an arc-second from a table value, so motionToTarget × 86400 is whole but
// for the rounding of the cast and of its trip through degrees (some 1e-4 of
// one unit at most). Within this tolerance the product is taken as that whole
// number; a target between the grid's points moves by less than 1.2e-8".
constexpr long double kWholeProductTolerance = 1e-3L;

// Whole seconds after 0h at which a body that moves dailyMotion over the day
// has covered motionToTarget: the quotient motionToTarget × 86400 /
// dailyMotion cut toward zero. The product comes before the division, and the
// division is in integers when both are whole (they are whenever the target
// is a table value or a body cast at a whole second), so a crossing on a
// whole second is not read one second early by a quotient rounded just below
// it.
int64_t WholeSecondsOfDay(long double motionToTarget, long double dailyMotion) {
  long double product = motionToTarget * 86400;
  const long double whole = std::nearbyintl(product);
  if (std::fabs(product - whole) < kWholeProductTolerance) product = whole;
  if (std::truncl(product) == product && std::truncl(dailyMotion) == dailyMotion) {
    return static_cast<int64_t>(product) / static_cast<int64_t>(dailyMotion);
  }
  return Trunc(product / dailyMotion);
}

void SetClockTime(Crossing& crossing, int64_t seconds) {
  crossing.hour = static_cast<int32_t>(seconds / 3600);
  crossing.minute = static_cast<int32_t>(seconds % 3600 / 60);
  crossing.second = static_cast<int32_t>(seconds % 60);
}

}  // namespace

std::optional<Crossing> CrossingBetween(double l0, double l1, char motionLetter, double target) {
  Crossing crossing;
  crossing.motionLetter = motionLetter;
  // The arcs in extended precision, exact for whole values.
  const long double from = l0, to = l1, t = target, circle = kCircleArcsec;
  long double dailyMotion = 0, motionToTarget = 0;
  if (motionLetter == 'D') {
    if (l0 < l1) {
      if (!(l0 <= target && target < l1)) return std::nullopt;
    } else if (l1 < l0) {
      if (!((l0 <= target && target < kCircleArcsec) || (0 <= target && target < l1)))
        return std::nullopt;
    } else {
      return std::nullopt;  // no motion: the day holds no crossing
    }
    dailyMotion = l1 > l0 ? to - from : circle + to - from;
    motionToTarget = target >= l0 ? t - from : circle + t - from;
  } else if (motionLetter == 'R') {
    if (l1 < l0) {
      if (!(l1 <= target && target < l0)) return std::nullopt;
    } else if (l0 < l1) {
      if (!((l1 <= target && target < kCircleArcsec) || (0 <= target && target < l0)))
        return std::nullopt;
    } else {
      return std::nullopt;
    }
    dailyMotion = l0 > l1 ? from - to : circle + from - to;
    motionToTarget = target < l0 ? from - t : circle + from - t;
  } else {
    return std::nullopt;
  }
  crossing.dailyMotion = static_cast<double>(dailyMotion);
  crossing.motionToTarget = static_cast<double>(motionToTarget);
  crossing.fraction = static_cast<double>(motionToTarget / dailyMotion);
  crossing.secondsOfDay = static_cast<double>(motionToTarget * 86400 / dailyMotion);
  SetClockTime(crossing, WholeSecondsOfDay(motionToTarget, dailyMotion));
  return crossing;
}

char MotionLetterOn(int body, int32_t record) {
  if (body <= 2) return 'D';
  return ephemerisTable[record].motion[body - 2];
}

namespace {

double LongitudeOn(int body, int32_t record) { return ephemerisTable[record].longitudes[body]; }

// A body stands on the target through the day of record (1..65535) when the
// day starts and ends there.
bool StandsOn(int body, double target, int32_t record) {
  return LongitudeOn(body, record) == target && LongitudeOn(body, record + 1) == target;
}

// Whether the body, on the target at 0h of record, arrived there at that
// moment by a direct motion (or at the table's first moment): the arrival
// that the day of record owns. A retrograde arrival belongs to the day
// before, and a body that stood on the target through the day before
// arrived earlier.
bool ArrivesDirectAtStart(int body, double target, int32_t record) {
  if (record == 1) return true;
  return !StandsOn(body, target, record - 1) && MotionLetterOn(body, record - 1) != 'R';
}

// The hit at 0h of record: the fraction, motion to the target and clock
// time are 0; the daily motion is the day's own, 0 when it stands.
Crossing ArrivalAtStart(int body, int32_t record, char motionLetter) {
  Crossing crossing;
  crossing.motionLetter = motionLetter;
  const double l0 = LongitudeOn(body, record), l1 = LongitudeOn(body, record + 1);
  if (l0 != l1) {
    const double arc = MotionLetterOn(body, record) == 'R' ? l0 - l1 : l1 - l0;
    crossing.dailyMotion = arc > 0 ? arc : kCircleArcsec + arc;
  }
  return crossing;
}

}  // namespace

std::optional<Crossing> CrossingOnRecord(int body, double target, int32_t record) {
  if (record < 1 || record > kLastCrossingRecord) return std::nullopt;
  const double l0 = LongitudeOn(body, record);
  const double l1 = LongitudeOn(body, record + 1);
  const char letter = MotionLetterOn(body, record);
  std::optional<Crossing> crossing;
  if (l0 == target) {
    // On the target at 0h: a hit of this day only when the body arrives
    // then, coming from a direct day (on the table's first day, whatever
    // the day's own motion).
    if (ArrivesDirectAtStart(body, target, record)) {
      crossing = ArrivalAtStart(body, record, record == 1 && letter == 'R' ? 'R' : 'D');
    }
  } else if (l1 == target) {
    // On the target at the next 0h: a retrograde arrival is written on this
    // day at 24:00:00; a direct one belongs to the next day's 0h.
    if (letter == 'R') crossing = CrossingBetween(l0, l1, letter, target);
  } else {
    crossing = CrossingBetween(l0, l1, letter, target);
  }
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

namespace {

// When the body is on the target at 0h of record, the day its arrival there
// belongs to: back over the days it stood on the target to the first of
// them, then that day or, for a retrograde arrival, the day before. None
// when the body is off the target at that moment.
std::optional<int32_t> ArrivalDayOfStay(int body, double target, int32_t record) {
  if (LongitudeOn(body, record) != target) return std::nullopt;
  int32_t first = record;
  while (first > 1 && StandsOn(body, target, first - 1)) --first;
  if (first > 1 && MotionLetterOn(body, first - 1) == 'R') return first - 1;
  return first;
}

}  // namespace

std::vector<Crossing> FindCrossingsForward(int body, double target, int32_t startRecord,
                                           int32_t lastRecord, int32_t maxHits) {
  std::vector<Crossing> hits;
  const int32_t first = std::max(startRecord, 1);
  const int32_t last = std::min(lastRecord, kLastCrossingRecord);
  if (first <= last && maxHits > 0) {
    const std::optional<int32_t> arrivalDay = ArrivalDayOfStay(body, target, first);
    if (arrivalDay && *arrivalDay < first) {
      if (std::optional<Crossing> arrival = CrossingOnRecord(body, target, *arrivalDay)) {
        hits.push_back(*arrival);
      }
    }
  }
  for (int32_t record = first; record <= last && static_cast<int32_t>(hits.size()) < maxHits;
       ++record) {
    if (std::optional<Crossing> crossing = CrossingOnRecord(body, target, record)) {
      hits.push_back(*crossing);
    }
  }
  return hits;
}

}  // namespace kelmora
