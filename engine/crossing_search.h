#pragma once
// The one walk over the daily ephemeris that every search of the program
// uses: the solar return before a life event, the returns and the Sun's
// passages, the tertiary and ingress searches, the rectification and the
// primary directions. A day is the stretch from 0h UT of one record to 0h UT
// of the next; the walk never examines a day before record 1 nor a day
// without a next record, so it reads nothing outside the table.

#include <cstdint>
#include <optional>
#include <vector>

namespace kelmora {

// Day number of record 1 minus one: record k holds day number k + this.
inline constexpr int32_t kRecordDayOffset = 2415019;
// The last record that has a next one, and so the last day a walk examines.
inline constexpr int32_t kLastCrossingRecord = 65535;
// A full circle in arc-seconds.
inline constexpr double kCircleArcsec = 1296000.0;

// Where inside one day a body reaches its target, all in UT.
//
// A hit is an arrival: the moment the body's longitude comes onto the target
// after having been off it. A crossing inside a day belongs to that day. An
// arrival exactly at 0h of a day belongs to the day written with the motion
// that brought the body there: a direct arrival is 00:00:00 of the new day, a
// retrograde one 24:00:00 of the day before (with 'R'), whatever the body
// does next (moves on, turns back, or stands). A body that stands on the
// target (a day whose two longitudes both equal it) gives no further hit
// until it has left; leaving is no arrival. So a retrograde day that ends on
// the target and a direct day that starts there are one arrival, at 24:00:00
// of the retrograde day.
struct Crossing {
  int32_t record = 0;         // the day the hit belongs to
  int32_t dayNumber = 0;      // record + kRecordDayOffset
  char motionLetter = 'D';    // the motion that brings the body on: 'D' or 'R'
  double dailyMotion = 0;     // arc-seconds the body moves over the day (0 on a day it stands)
  double motionToTarget = 0;  // arc-seconds from the day's 0h longitude to the target
  double fraction = 0;        // motionToTarget / dailyMotion: [0, 1) direct, (0, 1] retrograde
  double secondsOfDay = 0;    // motionToTarget × 86400 / dailyMotion
  // The clock time of the whole seconds after 0h: motionToTarget × 86400 /
  // dailyMotion cut toward zero, exactly (in integers for the table's whole
  // longitudes), with a target that is the double nearest to a point of the
  // 1/86400" grid read as that point, so that a crossing on a whole second
  // reads that second and one a hair before it the second before; a
  // retrograde day whose target is the next day's longitude gives 24:00:00
  // on this day.
  int32_t hour = 0;
  int32_t minute = 0;
  int32_t second = 0;
};

// The target of a search for a longitude the engine gives in degrees, in
// arc-seconds. A longitude cast at a whole second of UT (a body, or an angle
// that lands there) lies on the grid of 1/86400 arc-second; multiplied back
// from degrees it can land a hair beside its point of the grid, and comes
// back as the double nearest to that point, which the search reads as the
// point itself. A table value (a body at 0h UT of a record, or held at the
// first record for a moment before the table) so comes back as exactly that
// whole value: a hair below it, its crossing would fall on the day before,
// or before the table. Any other longitude stays as it is.
double TargetArcsecOf(double longitudeDegrees);

// The day test on given values: longitudes at the day's start (l0) and at
// the next day's start (l1) and the target, all in arc-seconds [0, 1296000),
// and the day's motion letter. A 'D' day whose second longitude is the lower
// one passes 0° forwards, an 'R' day whose second is the higher one passes
// it backwards. 'S' (or any other letter) and a 'D' or 'R' day without
// motion give no crossing. The record fields of the result are left 0. This
// is one day seen alone: whether a target on the day's boundary is an
// arrival depends on the days around it, which CrossingOnRecord reads.
std::optional<Crossing> CrossingBetween(double l0, double l1, char motionLetter, double target);

// The motion letter of body 1..10 on record: the Sun and the Moon are always
// 'D'; Mercury .. Pluto take the table's letter.
char MotionLetterOn(int body, int32_t record);

// The hit of body 1..10 that belongs to the day of record (see Crossing):
// a crossing inside the day on a 'D' or 'R' day, a direct arrival at its 0h
// or a retrograde arrival at the next day's 0h. Reads the records before and
// after it, never below record 1; no hit for a record outside
// 1..kLastCrossingRecord. On the table's first day a body on the target at
// 0h has arrived there (with 'R' when that day is retrograde).
std::optional<Crossing> CrossingOnRecord(int body, double target, int32_t record);

// Walks backward from startRecord (the first day examined) at most maxDays
// days, never below record 1, and gives the first crossing met: the last one
// on or before the start day. None when the walk ends without one.
//
// Given:
//   body         int     1 Sun, 2 Moon, 3 Mercury .. 10 Pluto
//   target       double  ecliptic longitude, arc-seconds [0, 1296000)
//   startRecord  int32   ephemeris record (day number - kRecordDayOffset)
//   maxDays      int32   days examined at most, the start day included
// Returned:
//   the crossing (record, day number, UT fraction, seconds and truncated
//   h:m:s of the day), or none
std::optional<Crossing> FindCrossingBackward(int body, double target, int32_t startRecord,
                                             int32_t maxDays);

// Walks forward from startRecord through lastRecord (held to
// kLastCrossingRecord) and gives the hits met, at most maxHits of them. A
// walk that begins with the body on the target (standing there since an
// earlier day, or arrived retrograde at the start day's 0h) gives the
// arrival of that stay first, dated on the day it belongs to, before the
// start day: a radix that stands on its own longitude is its own first
// return.
//
// Given:
//   body         int     1 Sun, 2 Moon, 3 Mercury .. 10 Pluto
//   target       double  ecliptic longitude, arc-seconds [0, 1296000)
//   startRecord  int32   first ephemeris record examined (not below 1)
//   lastRecord   int32   last record examined
//   maxHits      int32   crossings kept at most
// Returned:
//   the crossings in day order, each as FindCrossingBackward gives one
std::vector<Crossing> FindCrossingsForward(int body, double target, int32_t startRecord,
                                           int32_t lastRecord, int32_t maxHits);

}  // namespace kelmora
