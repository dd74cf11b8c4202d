// Engine tests over the built-in ephemeris: dates, sidereal time, positions
// and whole recomputes, with the ends of the table.

#include <gtest/gtest.h>

#include <cmath>

#include "engine/day_numbers.h"
#include "engine/house_cusps.h"
#include "engine/planet_positions.h"
#include "engine/recompute.h"
#include "engine/separations.h"
#include "engine/sidereal_time.h"
#include "tables/calendar.h"
#include "tables/tables.h"

namespace kelmora {
namespace {

// --- dates ---

TEST(DateOfDayNumber, ReadsTheRecordAndHoldsToTheTable) {
  // Days before or after the table read its first or last record, 1900-01-01 or 2079-06-06.
  struct Case {
    int32_t day, year, month, dayOfMonth;
  } const cases[] = {
      {2415020, 1900, 1, 1}, {2451544, 2000, 1, 1},   {2480555, 2079, 6, 6},
      {2480399, 2079, 1, 1}, {2415019, 1900, 1, 1},   {INT32_MIN, 1900, 1, 1},
      {2480556, 2079, 6, 6}, {INT32_MAX, 2079, 6, 6},
  };
  for (const Case& c : cases) {
    int32_t y = 0, m = 0, d = 0;
    DateOfDayNumber(c.day, y, m, d);
    EXPECT_EQ(c.year, y) << c.day;
    EXPECT_EQ(c.month, m) << c.day;
    EXPECT_EQ(c.dayOfMonth, d) << c.day;
    // The Mhp variant receives y, m and d already set by the main call, so only its day of month
    // is a meaningful check.
    MhpDateOfDayNumber(c.day, y, m, d);
    EXPECT_EQ(c.dayOfMonth, d) << c.day;
  }
}

TEST(DayNumberOfDate, FindsTheFirstOfEveryMonthInTheTable) {
  for (int32_t year = 1900; year <= 2078; ++year) {
    for (int32_t month = 1; month <= 12; ++month) {
      int32_t y = year, m = month, d = 1;
      // Each first of the month from 1900 to 2078 must map to a record holding exactly that date,
      // which ties DayNumberOfDate to the table.
      const EphemerisDay& record = ephemerisTable[EphemerisRecordOfDay(DayNumberOfDate(y, m, d))];
      ASSERT_EQ(year, record.year);
      ASSERT_EQ(month, record.month);
      ASSERT_EQ(1, record.day);
    }
  }
}

// Unlike DayNumberOfDate alone, these steps write the normalised date back into chartTime. Day 32
// rolls into the next month, so 1987-13-40 is clamped to 1987-12-32 and then becomes 1988-01-01.
// chartDayNumber ends as the day number of that result.
TEST(DateNormalisation, RollsOverAndClamps) {
  struct Case {
    int32_t year, month, day, toYear, toMonth, toDay;
  } const cases[] = {
      {1900, 1, 32, 1900, 2, 1},  {1999, 12, 32, 2000, 1, 1},   {2078, 12, 32, 2079, 1, 1},
      {1900, 2, 29, 1900, 3, 1},  {1900, 2, 31, 1900, 3, 3},    {1900, 2, 32, 1900, 3, 4},
      {2000, 2, 29, 2000, 2, 29}, {2000, 2, 30, 2000, 3, 1},    {2000, 2, 31, 2000, 3, 2},
      {2004, 4, 31, 2004, 5, 1},  {1899, 12, 31, 1900, 12, 31}, {2079, 3, 15, 2078, 3, 15},
      {2100, 1, 1, 2078, 1, 1},   {1987, 0, 0, 1987, 1, 1},     {1987, 13, 40, 1988, 1, 1},
  };
  for (const Case& c : cases) {
    ChartState state;
    state.chartTime = {c.year, c.month, c.day, 0, 0, 0};
    ShownChart shown;
    RunRecomputeSteps(state, shown, kDayNumberStep, kDateStep);
    EXPECT_EQ((ClockTime{c.toYear, c.toMonth, c.toDay, 0, 0, 0}), state.chartTime)
        << c.year << "-" << c.month << "-" << c.day;
    EXPECT_EQ(GregorianDayNumber(c.toYear, c.toMonth, c.toDay), state.chartDayNumber);
  }
}

// --- sidereal time ---

struct SiderealCase {
  // Civil time, zone in hours, summer-time flag and longitude in arc-seconds east.
  int32_t year, month, day, hour, minute, second, zone, dst, longitude;
  // Expected day number after the shift to UT.
  int32_t utDay;
  // Expected fraction of the UT day.
  double fraction;
  int32_t h, m;
  double s;
};

// At 12:00 in zone 1, UT is 11:00, or 39600/86400 on the same day. At 00:30 in zone 1, UT is 23:30
// the day before, so the fraction is 84600/86400. At 20:00 in zone -5, UT is 25:00: the day stays
// civil and the fraction is 90000/86400, above 1.
TEST(ComputeSiderealTime, TheWorkedExamples) {
  const SiderealCase cases[] = {
      {2000, 1, 1, 12, 0, 0, 1, 0, 68640, 2451544, 39600.0 / 86400, 18, 57, 55.421041666},
      {2000, 1, 1, 0, 30, 0, 1, 0, 68640, 2451543, 84600.0 / 86400, 7, 26, 2.626770833},
      {1965, 9, 20, 23, 59, 0, 1, 0, 68640, 2439023, 82740.0 / 86400, 0, 13, 44.534267361},
      {2000, 1, 1, 20, 0, 0, -5, 0, -277200, 2451544, 90000.0 / 86400, 2, 35, 57.411458333},
  };
  for (const SiderealCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.year << "-" << c.month << "-" << c.day << " " << c.hour);
    const int32_t civil = GregorianDayNumber(c.year, c.month, c.day);
    int32_t h = -1, m = -1, day = civil;
    double s = -1, f = -1;
    ComputeSiderealTime(c.hour, c.minute, c.second, c.zone, c.dst, h, m, s, c.longitude, day, f);
    EXPECT_EQ(c.h, h);
    EXPECT_EQ(c.m, m);
    EXPECT_NEAR(c.s, s, 1e-8);
    EXPECT_EQ(c.utDay, day);
    EXPECT_DOUBLE_EQ(c.fraction, f);

    int32_t mh = -1, mm = -1, mDay = civil, utDay = 0;
    double ms = -1, mf = -1;
    // The Mhp routine leaves its day argument at the civil day and reports the UT day in utDay.
    // Because its input is unchanged, a second run gives bit-identical results to the main
    // routine.
    for (int run = 0; run < 2; ++run) {  // the mundane routine can run again
      MhpComputeSiderealTime(c.hour, c.minute, c.second, c.zone, c.dst, mh, mm, ms, c.longitude,
                             mDay, utDay, mf);
      EXPECT_EQ(h, mh);
      EXPECT_EQ(m, mm);
      EXPECT_EQ(s, ms);
      EXPECT_EQ(f, mf);
      EXPECT_EQ(civil, mDay);
      EXPECT_EQ(c.utDay, utDay);
    }
  }
}

// The main routine writes the UT day back into day, so repeating the same call moves it back
// again. At 1:15 with zone 1 and summer time 1, UT is 23:15 the day before: 83700/86400 = 0.96875.
TEST(ComputeSiderealTime, TheMainRoutineMovesTheDayEveryTime) {
  int32_t h, m, day = 2451544;
  double s, f;
  ComputeSiderealTime(1, 15, 0, 1, 1, h, m, s, 68640, day, f);
  EXPECT_EQ(2451543, day);
  EXPECT_DOUBLE_EQ(0.96875, f);
  ComputeSiderealTime(1, 15, 0, 1, 1, h, m, s, 68640, day, f);
  EXPECT_EQ(2451542, day);
}

TEST(ComputeSiderealTime, ANegativeTotalIsBroughtIntoTheDay) {
  // A record whose sidereal time at 0h is below 10 minutes: 0h UT there with
  // a longitude of -100000 arc-seconds (-111 minutes -6 seconds) is negative.
  int32_t day = 0;
  // The loop stops at the first record with a sidereal time before 0h10m.
  for (int32_t d = kFirstEphemerisDay; d <= kLastEphemerisDay && day == 0; ++d) {
    const EphemerisDay& r = ephemerisTable[EphemerisRecordOfDay(d)];
    if (r.gstHour == 0 && r.gstMinute < 10) day = d;
  }
  // The test needs the table to hold at least one such record.
  ASSERT_NE(0, day);
  const EphemerisDay& r = ephemerisTable[EphemerisRecordOfDay(day)];
  // Adding 86400 is the wrap into the day that the routine must apply to a negative total.
  const int32_t total = r.gstMinute * 60 + r.gstSecond - 111 * 60 - 6 + 86400;
  int32_t h, m, d = day;
  double s, f;
  ComputeSiderealTime(0, 0, 0, 0, 0, h, m, s, -100000, d, f);
  EXPECT_EQ(total / 3600, h);
  EXPECT_EQ(total % 3600 / 60, m);
  EXPECT_EQ(total % 60, s);
  HouseCusps cusps;
  ComputeHouseCusps(h, m, s, 171000, cusps);  // would abort on a negative hour
  // Cusp 4 lying opposite cusp 10 shows the wrapped time gave usable cusps.
  EXPECT_NEAR(std::fmod(cusps[10] + 180, 360), cusps[4], 1e-9);
}

// --- planet positions ---

TEST(ComputePlanetPositions, StandsOnTheRecordsAtMidnight) {
  // At fraction 0 each longitude is the record's arc-seconds over 3600. Bodies 1 and 2 always get
  // 'D', and body k takes the record's letter k-2. The main routine also copies the letters into
  // planetMotionCopy.
  for (int32_t day : {kFirstEphemerisDay, 2430000, 2451544, kLastEphemerisDay - 1}) {
    const EphemerisDay& r = ephemerisTable[EphemerisRecordOfDay(day)];
    ChartState state;
    BodyLongitudes l;
    BodyLetters motion;
    ComputePlanetPositions(state, day, 0, l, motion);
    for (int k = 1; k <= 10; ++k) {
      EXPECT_EQ(r.longitudes[k] / 3600.0, l[k]) << day << " body " << k;
      const char letter = k <= 2 ? 'D' : r.motion[k - 2];
      EXPECT_EQ(letter, motion[k]);
      EXPECT_EQ(letter, state.planetMotionCopy[k]);
    }
  }
}

// Both routines give the same longitudes and letters, but the Mhp one leaves planetMotionCopy
// alone, as the 'x' markers show.
TEST(ComputePlanetPositions, TheMundaneRoutineLeavesTheMotionCopy) {
  ChartState main, mundane;
  BodyLongitudes l1, l2;
  BodyLetters m1, m2;
  for (int k = 1; k <= 10; ++k) mundane.planetMotionCopy[k] = 'x';
  ComputePlanetPositions(main, 2444000, 0.37, l1, m1);
  MhpComputePlanetPositions(mundane, 2444000, 0.37, l2, m2);
  for (int k = 1; k <= 10; ++k) {
    EXPECT_EQ(l1[k], l2[k]);
    EXPECT_EQ(m1[k], m2[k]);
    EXPECT_EQ('x', mundane.planetMotionCopy[k]);
  }
}

// Days before the table stand on record 1. From the last day on, positions stand on record 65536
// whatever the fraction, while the letters come from record 65535. The day before the last, at
// fraction 1.0, reaches record 65536 by interpolation.
TEST(ComputePlanetPositions, DaysOutsideTheTableStandAtItsEnds) {
  const EphemerisDay& first = ephemerisTable[1];
  const EphemerisDay& last = ephemerisTable[65536];
  struct Case {
    int32_t day;
    double f;
    const EphemerisDay* record;
    const EphemerisDay* letters;
  } const cases[] = {
      {kFirstEphemerisDay - 1, 0.98, &first, &first},
      {INT32_MIN, 0.5, &first, &first},
      {kLastEphemerisDay, 0.25, &last, &ephemerisTable[65535]},
      {kLastEphemerisDay - 1, 1.0, &last, &ephemerisTable[65535]},
      {kLastEphemerisDay + 1, 0.5, &last, &ephemerisTable[65535]},
      {INT32_MAX, 0.5, &last, &ephemerisTable[65535]},
  };
  for (const Case& c : cases) {
    ChartState state;
    BodyLongitudes l;
    BodyLetters motion;
    ComputePlanetPositions(state, c.day, c.f, l, motion);
    for (int k = 1; k <= 10; ++k) {
      EXPECT_NEAR(c.record->longitudes[k] / 3600.0, l[k], 1e-9) << c.day << " body " << k;
      EXPECT_EQ(k <= 2 ? 'D' : c.letters->motion[k - 2], motion[k]);
    }
  }
}

TEST(ComputePlanetPositions, MercuryReachingZeroRetrogradeIsAtZero) {
  // 8 March 1940, 01:12 UT: Mercury stands at 60 arc-seconds at 0h and moves
  // back 1200 a day, so it reaches 0 a floating error below zero.
  const int32_t day = GregorianDayNumber(1940, 3, 8);
  ASSERT_EQ(60, ephemerisTable[EphemerisRecordOfDay(day)].longitudes[kMercury]);
  ASSERT_EQ('R', ephemerisTable[EphemerisRecordOfDay(day)].motion[kMercury - 2]);
  ChartState state;
  BodyLongitudes l;
  BodyLetters motion;
  // 4320 s is 0.05 of a day, and 60 - 1200·0.05 = 0.
  ComputePlanetPositions(state, day, 4320.0 / 86400, l, motion);
  EXPECT_EQ(0.0, l[kMercury]);
  // Because the position is 0.0 and not 360, the decade comes out 0 and the Mhp sign 1.
  ComputePlanetSeparations(state, l);
  EXPECT_EQ(0.0, state.planetDecades[kMercury]);
  MhpComputePlanetSeparations(state, l);
  EXPECT_EQ(1.0, state.planetSigns[kMercury]);
}

TEST(ComputePlanetPositions, EveryLongitudeIsBelow360) {
  // Whole table, at a spread of fractions, fractions of 1 and more included.
  BodyLongitudes l;
  BodyLetters motion;
  ChartState state;
  // Every seventh day is checked, and fraction 1.2 checks extrapolation past the next record.
  for (int32_t day = kFirstEphemerisDay; day < kLastEphemerisDay; day += 7) {
    for (double f : {0.0, 0.05, 0.5, 0.999, 1.2}) {
      ComputePlanetPositions(state, day, f, l, motion);
      for (int k = 1; k <= 10; ++k) {
        ASSERT_GE(l[k], 0.0) << day;
        ASSERT_LT(l[k], 360.0) << day;
      }
    }
  }
}

}  // namespace
}  // namespace kelmora
