#include "engine/crossing_search.h"

#include <algorithm>
#include <cmath>

#include "engine/numeric.h"
#include "tables/tables.h"

namespace kelmora {

namespace {

// Arc-seconds are counted in 1/86400 parts here, the grid a body's longitude
// lies on at a whole second of UT: its table longitudes are whole and it
// moves a whole number of arc-seconds a day.
constexpr long double kGridPerArcsec = 86400;
constexpr long double kCircleGrid = kCircleArcsec * kGridPerArcsec;

// How far from its point of the grid a longitude cast at a whole second may
// come back from degrees, by the rounding of its interpolation and of the
// division into degrees: less than 1.95e-5 of a step for a body, up to some
// 3e-5 for an Ascendant or a Midheaven on the grid. An angle off the grid
// mostly lies far from it (a Midheaven at least 1/48000 of a step before
// the rounding); the rare one that comes back closer is read as the point.
constexpr long double kGridTolerance = 3e-5L;

}  // namespace

double TargetArcsecOf(double longitudeDegrees) {
  const long double arcsec = static_cast<long double>(longitudeDegrees) * 3600;
  const long double steps = arcsec * kGridPerArcsec;
  long double point = std::nearbyintl(steps);
  if (!(std::fabs(steps - point) < kGridTolerance)) {
    return static_cast<double>(arcsec >= kCircleArcsec ? arcsec - kCircleArcsec : arcsec);
  }
  if (point >= kCircleGrid) point -= kCircleGrid;
  return static_cast<double>(point / kGridPerArcsec);
}

namespace {

// A search target in arc-seconds with its count of grid steps, taken once
// for a walk. A target that is the double nearest to a point of the grid
// (as TargetArcsecOf gives a longitude cast at a whole second) stands for
// that point; any other is taken as it is, its count cut down, and lies a
// fraction of a step past it. Only a target in [0, 1296000) is counted: no
// day sweeps over another.
struct Target {
  double arcsec = 0;
  int64_t steps = 0;
  bool onGrid = false;
};

Target TargetOf(double arcsec) {
  Target target{arcsec};
  if (!(arcsec >= 0 && arcsec < kCircleArcsec)) return target;
  // Exact: 53 bits times 86400 (675 · 2^7) fit the 64 of extended precision.
  const long double steps = static_cast<long double>(arcsec) * kGridPerArcsec;
  const long double point = std::nearbyintl(steps);
  target.onGrid = static_cast<double>(point / kGridPerArcsec) == arcsec;
  target.steps = static_cast<int64_t>(target.onGrid ? point : std::floor(steps));
  return target;
}

// Whole seconds after 0h at which the body, moving from l0 by dailyMotion
// over the day, reaches the target: the exact quotient of the arc to the
// target, times 86400, by the daily motion, cut toward zero. The longitudes
// of the table are whole, so the arc is counted in grid steps and divided
// in integers; a fraction of a step past a whole count never carries a
// direct arc's quotient past a whole second, and shortens a retrograde arc
// by less than one step.
int64_t WholeSecondsOfDay(double l0, char motionLetter, long double dailyMotion,
                          long double motionToTarget, const Target& target) {
  if (std::trunc(l0) != l0 || std::trunc(dailyMotion) != dailyMotion) {
    return Trunc(motionToTarget * 86400 / dailyMotion);
  }
  const int64_t from = static_cast<int64_t>(l0) * 86400;
  const int64_t circle = static_cast<int64_t>(kCircleGrid);
  int64_t arc = 0;
  if (motionLetter == 'D') {
    arc = target.steps - from + (target.arcsec < l0 ? circle : 0);
  } else {
    arc = from - target.steps + (target.arcsec >= l0 ? circle : 0) - (target.onGrid ? 0 : 1);
  }
  return arc / static_cast<int64_t>(dailyMotion);
}

void SetClockTime(Crossing& crossing, int64_t seconds) {
  crossing.hour = static_cast<int32_t>(seconds / 3600);
  crossing.minute = static_cast<int32_t>(seconds % 3600 / 60);
  crossing.second = static_cast<int32_t>(seconds % 60);
}

// The crossing test of one day: whether the target lies on the arc that the
// day sweeps from l0 towards l1 in the direction of its letter, its start
// included and its end left out ('D'), or its end included and its start
// left out ('R').
inline bool SweepsOver(double l0, double l1, char motionLetter, double target) {
  if (motionLetter == 'D') {
    if (l0 < l1) return l0 <= target && target < l1;
    if (l1 < l0) return (l0 <= target && target < kCircleArcsec) || (0 <= target && target < l1);
  } else if (motionLetter == 'R') {
    if (l1 < l0) return l1 <= target && target < l0;
    if (l0 < l1) return (l1 <= target && target < kCircleArcsec) || (0 <= target && target < l0);
  }
  return false;  // no motion, or a stationary day: no crossing
}

// The hit of a day that sweeps over the target (see SweepsOver).
Crossing CrossingOnSweep(double l0, double l1, char motionLetter, const Target& target) {
  // The arcs in extended precision, exact for whole values.
  const long double from = l0, to = l1, t = target.arcsec, circle = kCircleArcsec;
  long double dailyMotion = 0, motionToTarget = 0;
  if (motionLetter == 'D') {
    dailyMotion = l1 > l0 ? to - from : circle + to - from;
    motionToTarget = target.arcsec >= l0 ? t - from : circle + t - from;
  } else {
    dailyMotion = l0 > l1 ? from - to : circle + from - to;
    motionToTarget = target.arcsec < l0 ? from - t : circle + from - t;
  }
  Crossing crossing;
  crossing.motionLetter = motionLetter;
  crossing.dailyMotion = static_cast<double>(dailyMotion);
  crossing.motionToTarget = static_cast<double>(motionToTarget);
  crossing.fraction = static_cast<double>(motionToTarget / dailyMotion);
  crossing.secondsOfDay = static_cast<double>(motionToTarget * 86400 / dailyMotion);
  SetClockTime(crossing, WholeSecondsOfDay(l0, motionLetter, dailyMotion, motionToTarget, target));
  return crossing;
}

}  // namespace

std::optional<Crossing> CrossingBetween(double l0, double l1, char motionLetter, double target) {
  if (!SweepsOver(l0, l1, motionLetter, target)) return std::nullopt;
  return CrossingOnSweep(l0, l1, motionLetter, TargetOf(target));
}

char MotionLetterOn(int body, int32_t record) {
  if (body <= 2) return 'D';
  return ephemerisTable[record].motion[body - 2];
}

namespace {

inline double LongitudeOn(int body, int32_t record) {
  return ephemerisTable[record].longitudes[body];
}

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

// The hit of the day of record (1..kLastCrossingRecord) whose longitudes l0
// and l1 and letter are given. A day holds none unless the body is on the
// target at its 0h or the day sweeps over the target: that test on the
// table's values comes first, so that a walk spends next to nothing on the
// many days without a hit.
inline std::optional<Crossing> CrossingOnDay(int body, const Target& target, int32_t record,
                                             double l0, double l1, char letter) {
  if (l0 != target.arcsec && !SweepsOver(l0, l1, letter, target.arcsec)) return std::nullopt;
  Crossing crossing;
  if (l0 == target.arcsec) {
    // On the target at 0h: a hit of this day only when the body arrives
    // then, coming from a direct day (on the table's first day, whatever
    // the day's own motion).
    if (!ArrivesDirectAtStart(body, target.arcsec, record)) return std::nullopt;
    crossing = ArrivalAtStart(body, record, record == 1 && letter == 'R' ? 'R' : 'D');
  } else {
    // Inside the day, or at the next 0h on a retrograde day (24:00:00 of
    // this day); a direct day never sweeps over its end, whose arrival
    // belongs to the next day's 0h.
    crossing = CrossingOnSweep(l0, l1, letter, target);
  }
  crossing.record = record;
  crossing.dayNumber = record + kRecordDayOffset;
  return crossing;
}

inline std::optional<Crossing> CrossingOnRecordOf(int body, const Target& target, int32_t record) {
  return CrossingOnDay(body, target, record, LongitudeOn(body, record),
                       LongitudeOn(body, record + 1), MotionLetterOn(body, record));
}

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

std::optional<Crossing> CrossingOnRecord(int body, double target, int32_t record) {
  if (record < 1 || record > kLastCrossingRecord) return std::nullopt;
  return CrossingOnRecordOf(body, TargetOf(target), record);
}

std::optional<Crossing> FindCrossingBackward(int body, double target, int32_t startRecord,
                                             int32_t maxDays) {
  const Target t = TargetOf(target);
  int32_t record = std::min(startRecord, kLastCrossingRecord);
  // A day's next longitude is the 0h longitude of the day examined before it.
  double l1 = record >= 1 ? LongitudeOn(body, record + 1) : 0;
  for (int32_t examined = 0; examined < maxDays && record >= 1; ++examined, --record) {
    const double l0 = LongitudeOn(body, record);
    if (std::optional<Crossing> crossing =
            CrossingOnDay(body, t, record, l0, l1, MotionLetterOn(body, record))) {
      return crossing;
    }
    l1 = l0;
  }
  return std::nullopt;
}

std::vector<Crossing> FindCrossingsForward(int body, double target, int32_t startRecord,
                                           int32_t lastRecord, int32_t maxHits) {
  std::vector<Crossing> hits;
  const Target t = TargetOf(target);
  const int32_t first = std::max(startRecord, 1);
  const int32_t last = std::min(lastRecord, kLastCrossingRecord);
  if (first <= last && maxHits > 0) {
    const std::optional<int32_t> arrivalDay = ArrivalDayOfStay(body, target, first);
    if (arrivalDay && *arrivalDay < first) {
      if (std::optional<Crossing> arrival = CrossingOnRecordOf(body, t, *arrivalDay)) {
        hits.push_back(*arrival);
      }
    }
  }
  // A day's 0h longitude is the next longitude of the day examined before it.
  double l0 = first <= last ? LongitudeOn(body, first) : 0;
  for (int32_t record = first; record <= last && static_cast<int32_t>(hits.size()) < maxHits;
       ++record) {
    const double l1 = LongitudeOn(body, record + 1);
    if (std::optional<Crossing> crossing =
            CrossingOnDay(body, t, record, l0, l1, MotionLetterOn(body, record))) {
      hits.push_back(*crossing);
    }
    l0 = l1;
  }
  return hits;
}

}  // namespace kelmora
