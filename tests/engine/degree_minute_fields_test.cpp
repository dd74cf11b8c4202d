// The two fields of a coordinate and the zone time of a typed birth time.

#include "engine/degree_minute_fields.h"

#include <gtest/gtest.h>

#include <limits>

#include "engine/time_standard.h"

namespace kelmora {
namespace {

// Seconds are first dropped toward zero, so -5430 s is -90.5 min and is kept as -90. The minutes
// are then split with a floored degree and minutes 0..59, so -90 min becomes -2° and 30′, and
// -2·60+30 gives back -90.
TEST(DegreeMinuteFieldsTest, SplitGivesSignedDegreesAndMinutesThatAdd) {
  struct Case {
    int32_t arcSeconds;
    DegreeMinuteFields fields;
  };
  const Case cases[] = {
      {0, {0, 0}},         {68640, {19, 4}},     {68670, {19, 4}},     {171000, {47, 30}},
      {169323, {47, 2}},   {59, {0, 0}},         {-59, {0, 0}},        {-1800, {-1, 30}},
      {-3600, {-1, 0}},    {-5400, {-2, 30}},    {-5430, {-2, 30}},    {-63000, {-18, 30}},
      {651540, {180, 59}}, {-648000, {-180, 0}}, {-647940, {-180, 1}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.fields, SplitArcSeconds(c.arcSeconds)) << c.arcSeconds;
  }
}

// Over -180..180 degrees and 0..59 minutes, Join gives degrees·3600 + minutes·60, and Split
// returns exactly the pair.
TEST(DegreeMinuteFieldsTest, SplitIsTheExactInverseOfTheJoinOverTheFieldsRanges) {
  for (int32_t degrees = -180; degrees <= 180; ++degrees) {
    for (int32_t minutes = 0; minutes <= 59; ++minutes) {
      const int32_t value = JoinDegreeMinuteFields(degrees, minutes);
      ASSERT_EQ(degrees * 3600 + minutes * 60, value);
      // The extra parentheses keep the brace initialiser's comma from splitting the macro
      // arguments.
      ASSERT_EQ((DegreeMinuteFields{degrees, minutes}), SplitArcSeconds(value)) << value;
    }
  }
}

// Join saturates at the int32 ends instead of overflowing. Splitting kMin and joining again gives
// kMin truncated toward zero to a whole minute, which is what kMin / 60 * 60 computes in C++.
TEST(DegreeMinuteFieldsTest, JoinIsHeldToTheInt32Range) {
  constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
  constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
  EXPECT_EQ(kMax, JoinDegreeMinuteFields(kMax, 59));
  EXPECT_EQ(kMin, JoinDegreeMinuteFields(kMin, 0));
  EXPECT_EQ(kMin / 60 * 60, JoinDegreeMinuteFields(SplitArcSeconds(kMin)));
}

// A civil day far from either end of any table.
constexpr int32_t kDay = 2450000;

// Local mean time takes off the longitude as time (whole arc-minutes only, divided by 15) and adds
// the zone hours. For 68640 at 12:00:00 in zone 1: 43200 - 4576 + 3600 = 42224 s, which is
// 11:43:44. Greenwich time only adds the zone, and zone time is returned unchanged. The day is
// carried as far as needed: 10 - 43436 - 43200 = -86626 s, which is two days back at 86174 s, or
// 23:56:14.
TEST(TimeStandardTest, ZoneTimeOfATypedTime) {
  struct Case {
    TimeStandard standard;
    int32_t hour, minute, second;
    int32_t longitude;  // arc-seconds east
    // Zone offset in whole hours east.
    int32_t zone;
    ZoneMoment expected;
  };
  const auto lmt = TimeStandard::kLocalMean;
  const auto gmt = TimeStandard::kGreenwich;
  const auto zn = TimeStandard::kZone;
  const Case cases[] = {
      // 19°04' E in zone 1: 4576 s of longitude, 3600 s of zone.
      {lmt, 12, 0, 0, 68640, 1, {kDay, 11, 43, 44}},
      {lmt, 0, 10, 0, 68640, 1, {kDay - 1, 23, 53, 44}},
      {lmt, 23, 50, 0, -18000, 0, {kDay + 1, 0, 10, 0}},
      {lmt, 12, 0, 0, 144000, 1, {kDay, 10, 20, 0}},
      {lmt, 12, 0, 0, -63000, 0, {kDay, 13, 10, 0}},  // -18° with 30': -17°30'
      {lmt, 12, 0, 0, 1800, 0, {kDay, 11, 58, 0}},
      {lmt, 12, 0, 0, 68670, 1, {kDay, 11, 43, 44}},  // the arc-seconds are not counted
      // More than a day below midnight: two days back, the time in range.
      {lmt, 0, 0, 10, 651540, -12, {kDay - 2, 23, 56, 14}},
      {lmt, 0, 0, 0, -648000, 12, {kDay + 1, 0, 0, 0}},
      {gmt, 23, 30, 0, 68640, 1, {kDay + 1, 0, 30, 0}},
      {gmt, 2, 15, 30, 0, -5, {kDay - 1, 21, 15, 30}},
      {gmt, 23, 0, 0, 0, 12, {kDay + 1, 11, 0, 0}},
      {gmt, 0, 0, 0, 0, -12, {kDay - 1, 12, 0, 0}},
      {gmt, 7, 59, 58, 99999, 3, {kDay, 10, 59, 58}},
      {zn, 0, 30, 0, 68640, 1, {kDay, 0, 30, 0}},
      {zn, 23, 59, 59, -648000, -12, {kDay, 23, 59, 59}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.expected,
              ToZoneTime(c.standard, kDay, c.hour, c.minute, c.second, c.longitude, c.zone))
        << static_cast<int>(c.standard) << " " << c.hour << ":" << c.minute << ":" << c.second
        << " lon " << c.longitude << " zone " << c.zone;
  }
}

// Radio index 1 gives local mean and 2 gives Greenwich. Index 0 and any other value, negative or
// too large, fall back to zone time.
TEST(TimeStandardTest, RadioItemsNameTheStandards) {
  EXPECT_EQ(TimeStandard::kZone, TimeStandardOfIndex(-1));
  EXPECT_EQ(TimeStandard::kZone, TimeStandardOfIndex(0));
  EXPECT_EQ(TimeStandard::kLocalMean, TimeStandardOfIndex(1));
  EXPECT_EQ(TimeStandard::kGreenwich, TimeStandardOfIndex(2));
  EXPECT_EQ(TimeStandard::kZone, TimeStandardOfIndex(7));
}

}  // namespace
}  // namespace kelmora
