// The one crossing search: the day test on small synthetic days, and the
// walks over the built-in ephemeris up to both ends of the table.
#include "engine/crossing_search.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/day_numbers.h"
#include "engine/solar_return.h"
#include "tables/tables.h"

namespace kelmora {
namespace {

constexpr double Dms(int d, int m, int s) { return d * 3600.0 + m * 60.0 + s; }

struct DayCase {
  const char* what;
  double l0;
  double l1;
  char letter;
  double target;
  bool hit;
  int hour, minute, second;
};

// Every whole value of the table comes back whole from degrees (about one
// in twelve would not by a plain product); positions between whole values
// stay where they are.
TEST(CrossingSearchTest, TargetOfALongitudeInDegrees) {
  int32_t changed = 0;
  for (int32_t arcsec = 0; arcsec < 1296000; ++arcsec) {
    const double degrees = arcsec / 3600.0;
    ASSERT_EQ(TargetArcsecOf(degrees), arcsec) << arcsec;
    if (degrees * 3600 != arcsec) ++changed;
  }
  EXPECT_GT(changed, 0);
  EXPECT_EQ(TargetArcsecOf(1295999.9999999999 / 3600), 0);
  for (const double between : {0.5, 1 / 86400.0, 1295999 + 86399 / 86400.0, 4711 + 1 / 86400.0}) {
    EXPECT_NEAR(TargetArcsecOf(between / 3600), between, 1e-9) << between;
    EXPECT_NE(TargetArcsecOf(between / 3600), std::nearbyint(between)) << between;
  }
}

TEST(CrossingSearchTest, DayTestOnSyntheticDays) {
  const DayCase cases[] = {
      {"direct inside", Dms(10, 0, 0), Dms(11, 0, 0), 'D', Dms(10, 30, 0), true, 12, 0, 0},
      {"direct on the day's start", Dms(10, 0, 0), Dms(11, 0, 0), 'D', Dms(10, 0, 0), true, 0, 0,
       0},
      {"direct on the next day's start", Dms(10, 0, 0), Dms(11, 0, 0), 'D', Dms(11, 0, 0), false, 0,
       0, 0},
      {"across 0, before 0", Dms(359, 30, 0), Dms(0, 30, 0), 'D', Dms(359, 45, 0), true, 6, 0, 0},
      {"across 0, after 0", Dms(359, 30, 0), Dms(0, 30, 0), 'D', Dms(0, 15, 0), true, 18, 0, 0},
      {"across 0, at the end", Dms(359, 30, 0), Dms(0, 30, 0), 'D', Dms(0, 30, 0), false, 0, 0, 0},
      {"across 0, just before", Dms(359, 30, 0), Dms(0, 30, 0), 'D', Dms(359, 29, 59), false, 0, 0,
       0},
      {"retrograde inside", Dms(138, 53, 20), Dms(138, 43, 20), 'R', Dms(138, 48, 20), true, 12, 0,
       0},
      {"retrograde at the next start", Dms(138, 53, 20), Dms(138, 43, 20), 'R', Dms(138, 43, 20),
       true, 24, 0, 0},
      {"retrograde at the start", Dms(138, 53, 20), Dms(138, 43, 20), 'R', Dms(138, 53, 20), false,
       0, 0, 0},
      {"retrograde across 0, before 0", Dms(0, 5, 0), Dms(359, 55, 0), 'R', Dms(359, 57, 30), true,
       18, 0, 0},
      {"retrograde across 0, after 0", Dms(0, 5, 0), Dms(359, 55, 0), 'R', Dms(0, 2, 30), true, 6,
       0, 0},
      {"stationary day", Dms(10, 0, 0), Dms(10, 0, 1), 'S', Dms(10, 0, 0), false, 0, 0, 0},
      {"equal longitudes direct", Dms(10, 0, 0), Dms(10, 0, 0), 'D', Dms(10, 0, 0), false, 0, 0, 0},
      {"equal longitudes retrograde", Dms(10, 0, 0), Dms(10, 0, 0), 'R', Dms(20, 0, 0), false, 0, 0,
       0},
      // Targets outside the circle lie on no day, across 0° neither.
      {"full circle across 0", Dms(359, 30, 0), Dms(0, 30, 0), 'D', 1296000, false, 0, 0, 0},
      {"negative across 0", Dms(0, 5, 0), Dms(359, 55, 0), 'R', -1, false, 0, 0, 0},
      // 43199.6 s after 0h: the parts are cut, never rounded.
      {"truncated seconds", 0, 86400, 'D', 43199.6, true, 11, 59, 59},
  };
  for (const DayCase& c : cases) {
    const std::optional<Crossing> crossing = CrossingBetween(c.l0, c.l1, c.letter, c.target);
    ASSERT_EQ(crossing.has_value(), c.hit) << c.what;
    if (!crossing) continue;
    EXPECT_EQ(crossing->hour, c.hour) << c.what;
    EXPECT_EQ(crossing->minute, c.minute) << c.what;
    EXPECT_EQ(crossing->second, c.second) << c.what;
    EXPECT_EQ(crossing->motionLetter, c.letter) << c.what;
    EXPECT_GT(crossing->dailyMotion, 0) << c.what;
  }
}

TEST(CrossingSearchTest, RetrogradeThenDirectGivesTwoHitsAtTheTurn) {
  const double turn = Dms(100, 0, 0);
  const auto first = CrossingBetween(Dms(100, 10, 0), turn, 'R', turn);
  const auto second = CrossingBetween(turn, Dms(100, 10, 0), 'D', turn);
  ASSERT_TRUE(first && second);
  EXPECT_EQ(first->hour, 24);
  EXPECT_EQ(second->hour, 0);
}

TEST(CrossingSearchTest, RecordsOutsideTheWalkGiveNothing) {
  const double sun = ephemerisTable[1].longitudes[1];
  EXPECT_TRUE(CrossingOnRecord(1, sun, 1).has_value());
  EXPECT_FALSE(CrossingOnRecord(1, sun, 0).has_value());
  EXPECT_FALSE(CrossingOnRecord(1, ephemerisTable[65536].longitudes[1], 65536).has_value());
  const double last = ephemerisTable[kLastCrossingRecord].longitudes[1];
  const auto onLast = CrossingOnRecord(1, last, kLastCrossingRecord);
  ASSERT_TRUE(onLast.has_value());
  EXPECT_EQ(onLast->dayNumber, kLastCrossingRecord + kRecordDayOffset);
}

TEST(CrossingSearchTest, BackwardWalkStopsAtRecordOne) {
  // A longitude the Sun reaches only later in 1900: nothing before it.
  const double later = ephemerisTable[100].longitudes[1];
  EXPECT_FALSE(FindCrossingBackward(1, later, 50, 366).has_value());
  // From day 100 it is found on day 100 itself at 00:00:00.
  const auto found = FindCrossingBackward(1, later, 100, 366);
  ASSERT_TRUE(found.has_value());
  EXPECT_EQ(found->record, 100);
  EXPECT_EQ(found->hour + found->minute + found->second, 0);
  // A start above the last walkable record starts from that record.
  EXPECT_TRUE(FindCrossingBackward(1, ephemerisTable[kLastCrossingRecord].longitudes[1], 65536, 2)
                  .has_value());
}

TEST(CrossingSearchTest, ForwardWalkStopsAtTheTableEndAndAtTheCap) {
  const double target = ephemerisTable[65000].longitudes[2];
  const auto tail = FindCrossingsForward(2, target, 64990, 70000, 1000);
  ASSERT_FALSE(tail.empty());
  for (const Crossing& c : tail) EXPECT_LE(c.record, kLastCrossingRecord);
  const auto capped = FindCrossingsForward(2, 0, 1, 70000, 1000);
  EXPECT_EQ(capped.size(), 1000u);
  for (size_t i = 1; i < capped.size(); ++i) EXPECT_GT(capped[i].record, capped[i - 1].record);
}

TEST(CrossingSearchTest, MercuryDayWithoutMotionGivesNoHit) {
  // 1900-03-15: Mercury's longitude equals the next day's under a motion letter.
  int32_t record = 0;
  for (int32_t r = 60; r <= 90; ++r) {
    if (ephemerisTable[r].month == 3 && ephemerisTable[r].day == 15) record = r;
  }
  ASSERT_NE(record, 0);
  ASSERT_EQ(ephemerisTable[record].longitudes[3], ephemerisTable[record + 1].longitudes[3]);
  EXPECT_FALSE(CrossingOnRecord(3, ephemerisTable[record].longitudes[3], record).has_value());
}

TEST(SolarReturnTest, SunHouseOfTheLastReturnAtThePlace) {
  // Natal Sun 346.084182° (1975-03-07 08:05:09 zone time, Budapest); event
  // 1990-07-15 08:05:03 UT at 19°4' E, 47°30' N: return 1990-03-06 22:18:56 UT.
  int32_t y = 1990, m = 7, d = 15;
  const int32_t eventDay = DayNumberOfDate(y, m, d);
  const double natalSun = 346.084182 * 3600;
  const auto found =
      CastLastSolarReturn(natalSun, eventDay, 47 * 3600 + 30 * 60, 19 * 3600 + 4 * 60);
  ASSERT_TRUE(found.has_value());
  int32_t ry = 0, rm = 0, rd = 0;
  DateOfDayNumber(found->crossing.dayNumber, ry, rm, rd);
  EXPECT_EQ(ry * 10000 + rm * 100 + rd, 19900306);
  EXPECT_EQ(found->crossing.hour * 10000 + found->crossing.minute * 100 + found->crossing.second,
            221856);
  EXPECT_EQ(found->sunHouse, 4);
  // The same return cast at 3°15' W puts the Sun in house 5.
  EXPECT_EQ(SunHouseInLastSolarReturn(natalSun, eventDay, 47 * 3600 + 30 * 60, -3 * 3600 + 15 * 60),
            5);
}

TEST(SolarReturnTest, NoReturnBeforeTheTableGivesHouseZero) {
  // Birth 1900-06-01, event 1900-03-01: the Sun has not reached the natal
  // longitude since the table begins.
  const double natalSun = ephemerisTable[152].longitudes[1];
  int32_t y = 1900, m = 3, d = 1;
  EXPECT_EQ(SunHouseInLastSolarReturn(natalSun, DayNumberOfDate(y, m, d), 47 * 3600, 19 * 3600), 0);
}

}  // namespace
}  // namespace kelmora
