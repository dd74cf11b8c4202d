// The one crossing search: the day test on small synthetic days, and the
// walks over the built-in ephemeris up to both ends of the table.
#include "engine/crossing_search.h"

#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

#include "engine/day_numbers.h"
#include "engine/planet_positions.h"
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
  // A point of the grid comes back as the double nearest to it; an MC 4.3e-5
  // of a grid step beside one stays where it is.
  EXPECT_EQ(TargetArcsecOf(472037.71055555553 / 3600), 472037.71055555553);
  EXPECT_EQ(TargetArcsecOf(131.12156409465007), 472037.63074074022);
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
      // 33120 × 86400 / 51840 is 55200 exactly; a rounded fraction read 15:19:59.
      {"whole second", 947580, 999420, 'D', 980700, true, 15, 20, 0},
      {"whole second retrograde", 999420, 947580, 'R', 966300, true, 15, 20, 0},
      // 01:20:52 less a hair: a target beside the grid of 1/86400", not on it
      // (an MC), reads the second before; the double nearest to a point of
      // the grid reads that point's second from either side of it.
      {"a hair before a whole second", 471844, 475292, 'D', 472037.63074074022, true, 1, 20, 51},
      {"retrograde, a hair before a whole second", 475292, 471844, 'R', 475098.3692592598, true, 1,
       20, 51},
      {"on the grid, the double below its point", 471844, 475292, 'D', 472037.71055555553, true, 1,
       20, 54},
      {"retrograde on the grid, the double above its point", 475292, 471844, 'R',
       475098.28944444447, true, 1, 20, 54},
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

// The first record from `from` on where body's letter changes from `before`
// to `after`, both days moving.
int32_t TurnAfter(int body, int32_t from, char before, char after) {
  for (int32_t r = from + 1; r < kLastCrossingRecord; ++r) {
    const auto& day = ephemerisTable[r];
    if (MotionLetterOn(body, r - 1) == before && MotionLetterOn(body, r) == after &&
        ephemerisTable[r - 1].longitudes[body] != day.longitudes[body] &&
        day.longitudes[body] != ephemerisTable[r + 1].longitudes[body])
      return r;
  }
  return 0;
}

// A body that turns exactly on the target touches it once: a retrograde day
// ending there and a direct day starting there are one arrival, written on
// the retrograde day; a direct arrival that turns back is 00:00:00 of the turn.
TEST(CrossingSearchTest, ATurnOnTheTargetIsOneArrival) {
  const int32_t toDirect = TurnAfter(kMercury, 1, 'R', 'D');
  const int32_t toRetrograde = TurnAfter(kMercury, 1, 'D', 'R');
  ASSERT_TRUE(toDirect && toRetrograde);
  const double atTurn = ephemerisTable[toDirect].longitudes[kMercury];
  const auto one = FindCrossingsForward(kMercury, atTurn, toDirect - 3, toDirect + 3, 10);
  ASSERT_EQ(one.size(), 1u);
  EXPECT_EQ(one[0].record, toDirect - 1);
  EXPECT_EQ(one[0].hour, 24);
  EXPECT_EQ(one[0].motionLetter, 'R');
  const double back = ephemerisTable[toRetrograde].longitudes[kMercury];
  const auto touch = FindCrossingsForward(kMercury, back, toRetrograde - 3, toRetrograde + 3, 10);
  ASSERT_EQ(touch.size(), 1u);
  EXPECT_EQ(touch[0].record, toRetrograde);
  EXPECT_EQ(touch[0].hour + touch[0].minute + touch[0].second, 0);
  EXPECT_EQ(touch[0].motionLetter, 'D');
}

// The oracle: every moment at which the body comes onto a whole target,
// from the table alone, in integers. A moving day sweeps from L(r) towards
// L(r+1) in the direction of its letter; a target strictly inside the sweep
// is reached after d × 86400 / M seconds cut toward zero, one at its end at
// the next 0h. A day whose two longitudes are equal stands and reaches
// nothing, so a body that stands on the target is not counted again, nor
// when it leaves. The table's first moment counts when the body is there.
// Moments are seconds from 0h of record 1, with the arrival's direction.
struct Arrival {
  int64_t at;
  char letter;
  bool operator==(const Arrival&) const = default;
};

std::vector<Arrival> ArrivalsOf(int body, int64_t target) {
  constexpr int64_t kCircle = 1296000;
  std::vector<Arrival> arrivals;
  if (ephemerisTable[1].longitudes[body] == target) {
    arrivals.push_back({0, MotionLetterOn(body, 1) == 'R' ? 'R' : 'D'});
  }
  for (int32_t r = 1; r <= kLastCrossingRecord; ++r) {
    const int64_t l0 = ephemerisTable[r].longitudes[body];
    const int64_t l1 = ephemerisTable[r + 1].longitudes[body];
    if (l0 == l1) continue;
    const bool back = MotionLetterOn(body, r) == 'R';
    const int64_t sweep = ((back ? l0 - l1 : l1 - l0) % kCircle + kCircle) % kCircle;
    const int64_t reach = ((back ? l0 - target : target - l0) % kCircle + kCircle) % kCircle;
    if (reach == 0 || reach > sweep) continue;
    // A direct arrival at the last record's 0h lies beyond the walk.
    if (reach == sweep && r == kLastCrossingRecord && !back) continue;
    arrivals.push_back({(r - 1) * int64_t{86400} + reach * 86400 / sweep, back ? 'R' : 'D'});
  }
  return arrivals;
}

std::vector<Arrival> SearchedArrivals(int body, double target) {
  std::vector<Arrival> found;
  for (const Crossing& c : FindCrossingsForward(body, target, 1, kLastCrossingRecord, 1 << 30)) {
    found.push_back({(c.record - 1) * int64_t{86400} + c.hour * 3600 + c.minute * 60 + c.second,
                     c.motionLetter});
  }
  return found;
}

// Whole targets of every kind: the values bodies stand on at their
// stations, values passed inside a day, and a Moon day whose crossing falls
// on a whole second.
TEST(CrossingSearchTest, EveryArrivalOnAWholeTargetToTheSecond) {
  std::vector<std::pair<int, int64_t>> targets = {{kMoon, 980700}, {kSun, 0}, {kMoon, 0}};
  for (int body = 1; body <= 7; ++body) {
    int stations = 0;
    for (int32_t r = 1 + 977 * body; r <= kLastCrossingRecord && stations < 4; r += 211) {
      if (MotionLetterOn(body, r) == 'S') {
        targets.push_back({body, ephemerisTable[r].longitudes[body]});
        ++stations;
      }
    }
    for (int32_t r = 500 * body; r <= kLastCrossingRecord; r += 16411) {
      const int64_t l0 = ephemerisTable[r].longitudes[body];
      const int64_t l1 = ephemerisTable[r + 1].longitudes[body];
      targets.push_back({body, (l0 + l1) / 2});
      targets.push_back({body, l1});
    }
  }
  for (const auto& [body, target] : targets) {
    const std::vector<Arrival> expected = ArrivalsOf(body, target);
    ASSERT_FALSE(expected.empty()) << body << " " << target;
    ASSERT_EQ(SearchedArrivals(body, static_cast<double>(target)), expected)
        << "body " << body << " target " << target;
  }
}

// A target taken from a body cast at a whole second of UT (the radix of a
// return, the natal Sun) lies between whole values; its crossing is read
// back at that second, not the one before.
TEST(CrossingSearchTest, ABodyCastAtAWholeSecondIsFoundAtThatSecond) {
  int32_t checked = 0;
  for (int body = 1; body <= 7; ++body) {
    for (int32_t r = 7 * body; r <= kLastCrossingRecord; r += 331) {
      const int32_t p0 = ephemerisTable[r].longitudes[body];
      const int32_t p1 = ephemerisTable[r + 1].longitudes[body];
      const char letter = MotionLetterOn(body, r);
      if (p0 == p1 || letter == 'S') continue;
      for (const int32_t second : {1, 3599, 43200, 55200, 86399}) {
        const double target =
            TargetArcsecOf(InterpolateLongitude(p0, p1, letter, second / 86400.0));
        const std::optional<Crossing> c = CrossingOnRecord(body, target, r);
        ASSERT_TRUE(c.has_value()) << body << " " << r << " " << second;
        ASSERT_EQ(c->hour * 3600 + c->minute * 60 + c->second, second)
            << "body " << body << " record " << r;
        ++checked;
      }
    }
  }
  EXPECT_GT(checked, 1000);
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

TEST(CrossingSearchTest, MercuryDayWithoutMotionIsAStay) {
  // 1900-03-15: Mercury's longitude equals the next day's under a motion
  // letter. Its longitude is reached once, at the arrival; no other target
  // lies on that day.
  int32_t record = 0;
  for (int32_t r = 60; r <= 90; ++r) {
    if (ephemerisTable[r].month == 3 && ephemerisTable[r].day == 15) record = r;
  }
  ASSERT_NE(record, 0);
  const double still = ephemerisTable[record].longitudes[3];
  ASSERT_EQ(still, ephemerisTable[record + 1].longitudes[3]);
  const auto hits = FindCrossingsForward(3, still, record - 5, record + 5, 10);
  ASSERT_EQ(hits.size(), 1u);
  EXPECT_LE(hits[0].record, record);
  EXPECT_FALSE(CrossingOnRecord(3, still + 1, record).has_value());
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
