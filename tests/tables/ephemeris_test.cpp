/*
 * Checks the embedded ephemeris table of 65536 daily records against fixed rows and whole-column
 * rules. The rules cover the byte size, the calendar dates, sidereal time, the Sun's longitude in
 * arc-seconds and the other bodies' longitudes in whole arc-minutes. They also cover each planet's
 * motion letter ('D', 'R' or 'S') against the next day's step. The table generator must rebuild
 * the letters from the longitudes alone and recompute a sample of records byte for byte. Record k
 * always stands for day number k + 2415019, and Step, RecordOf and Day rely on that numbering.
 */
#include "tools/tablegen/ephemeris.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <tuple>
#include <vector>

#include "tables/calendar.h"
#include "tables/tables.h"

// This symbol sits just past the embedded table's bytes. Subtracting the table's address from it
// gives the blob's size.
extern "C" const unsigned char kelmora_ephemerisTable_end[];

namespace kelmora {
namespace {

// One full circle in arc-seconds, 360 × 3600. Every longitude lies in [0, kCircle).
constexpr int32_t kCircle = 1296000;
// Records are indexed from 1 to kLast. Since begin() is record 1, all[k - 1] below is record k.
constexpr int kLast = 65536;

// Record 1 is day number 2415020, so subtracting 2415019 gives the index. For example, day number
// 2451544 gives record 36525. Nothing checks the bounds, so the date must lie inside the table.
int RecordOf(int32_t year, int32_t month, int32_t day) {
  return GregorianDayNumber(year, month, day) - 2415019;
}

const EphemerisDay& Day(int32_t year, int32_t month, int32_t day) {
  return ephemerisTable[RecordOf(year, month, day)];
}

// Seconds past sidereal midnight, from 0 to 86399.
int32_t SiderealSeconds(const EphemerisDay& r) {
  return r.gstHour * 3600 + r.gstMinute * 60 + r.gstSecond;
}

// The change to the next record the short way round the circle.
int32_t Step(int k, int body) {
  int32_t d = ephemerisTable[k + 1].longitudes[body] - ephemerisTable[k].longitudes[body];
  // A raw difference beyond half a circle means the body crossed 0°. For example, Mercury going
  // from 1291260 to 600 gives a raw -1290660, which becomes 5340 once a circle is added.
  if (d > kCircle / 2) d -= kCircle;
  if (d <= -kCircle / 2) d += kCircle;
  return d;
}

// These are the eight planet letters in motion[1] to motion[8], the same slots that
// EveryLetterAgreesWithTheNextStep checks.
std::string Letters(const EphemerisDay& r) { return std::string(&r.motion[1], 8); }

std::string DateText(const EphemerisDay& r) {
  // Sixteen bytes hold the ten-character date and its terminator.
  char text[16];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d", r.year, r.month, r.day);
  return text;
}

TEST(EphemerisTable, EmbeddedBlobHoldsExactlyTheRecords) {
  const auto* begin = reinterpret_cast<const unsigned char*>(&kelmora_ephemerisTable);
  // 72 bytes per record, so the blob can hold neither padding nor extra records.
  EXPECT_EQ(65536 * 72, kelmora_ephemerisTable_end - begin);
}

// Whole rows: date, sidereal time, the ten longitudes and the letters.
TEST(EphemerisTable, TellingRows) {
  struct Row {
    int record;
    int32_t dayNumber, year, month, day, hour, minute, second;
    int32_t longitudes[10];
    const char* letters;
  };
  const Row rows[] = {
      {1,
       2415020,
       1900,
       1,
       1,
       6,
       40,
       45,
       {1008552, 980700, 932400, 1102920, 1021920, 868080, 963780, 900480, 306780, 270900},
       "DDDDDDRR"},
      {59,
       2415078,
       1900,
       2,
       28,
       10,
       29,
       25,
       {1220289, 1144380, 1273740, 62280, 1185360, 898860, 984240, 908400, 303180, 268920},
       "DDDDDDRS"},
      {60,
       2415079,
       1900,
       3,
       1,
       10,
       33,
       22,
       {1223903, 1199280, 1279800, 66600, 1188180, 899160, 984480, 908460, 303180, 268920},
       "DDDDDDRS"},
      {36525,
       2451544,
       2000,
       1,
       1,
       6,
       39,
       51,
       {1007493, 782280, 976020, 867480, 1179300, 90840, 145440, 1133220, 1091460, 905160},
       "DDDDRDDD"},
      {36584,
       2451603,
       2000,
       2,
       29,
       10,
       32,
       28,
       {1222934, 970680, 1234800, 1128000, 46260, 116940, 152400, 1145160, 1099200, 910200},
       "RDDDDDDD"},
      {65380,
       2480399,
       2079,
       1,
       1,
       6,
       43,
       17,
       {1010519, 919200, 982740, 1087200, 1185480, 970500, 1056000, 1067760, 432540, 40020},
       "DDDDDDRD"},
      {65535,
       2480554,
       2079,
       6,
       5,
       16,
       54,
       23,
       {268407, 526800, 352500, 427260, 299280, 1029780, 1093200, 1084560, 428700, 50160},
       "DDDRRRDD"},
      {65536,
       2480555,
       2079,
       6,
       6,
       16,
       58,
       20,
       {271855, 575220, 356700, 430140, 301740, 1029420, 1093080, 1084500, 428820, 50220},
       "DDDRRRDD"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.record);
    const EphemerisDay& r = ephemerisTable[row.record];
    // This checks the table's numbering assumption, not a stored field.
    EXPECT_EQ(row.dayNumber, row.record + 2415019);
    EXPECT_EQ(row.year, r.year);
    EXPECT_EQ(row.month, r.month);
    EXPECT_EQ(row.day, r.day);
    EXPECT_EQ(row.hour, r.gstHour);
    EXPECT_EQ(row.minute, r.gstMinute);
    EXPECT_EQ(row.second, r.gstSecond);
    // Longitudes are indexed from 1: body 1 is the Sun, 2 the Moon, 3 Mercury, 4 Venus and 10
    // Pluto, as the later tests use them.
    for (int body = 1; body <= 10; ++body)
      EXPECT_EQ(row.longitudes[body - 1], r.longitudes[body]) << "body " << body;
    EXPECT_EQ(row.letters, Letters(r));
  }
}

TEST(EphemerisTable, DatesAscendOneADayWithTheirDayNumbers) {
  int leapDays = 0;
  for (int k = 1; k <= kLast; ++k) {
    const EphemerisDay& r = ephemerisTable[k];
    // Matching day numbers for every k proves one record per day with no gap or repeat.
    ASSERT_EQ(k + 2415019, GregorianDayNumber(r.year, r.month, r.day)) << k;
    ASSERT_TRUE(r.month >= 1 && r.month <= 12 && r.day >= 1 && r.day <= 31) << k;
    if (r.month == 2 && r.day == 29) ++leapDays;
  }
  // The leap days of the span, with 2000 counted and 1900 not.
  EXPECT_EQ(44, leapDays);
  EXPECT_EQ("1900-03-01", DateText(ephemerisTable[60]));
  EXPECT_EQ("2000-02-29", DateText(ephemerisTable[36584]));
  EXPECT_EQ("1999-12-31", DateText(ephemerisTable[36524]));
  EXPECT_EQ("2079-01-01", DateText(ephemerisTable[65380]));
}

// Sidereal time (hours, minutes, seconds; -1: not checked) and the Sun.
TEST(EphemerisTable, SiderealTimeAndSunRows) {
  struct Row {
    int32_t year, month, day, hour, minute, second, sun;
  };
  const Row rows[] = {
      {1900, 1, 1, 6, 40, 45, 1008552},   {1900, 1, 2, 6, 44, 42, 1012223},
      {1900, 3, 21, 11, 52, 13, 1295754}, {1900, 3, 22, 11, 56, 10, 3326},
      {1900, 9, 21, 23, 57, 39, 639137},  {1900, 9, 22, 0, 1, 36, 642661},
      {2000, 1, 1, 6, 39, 51, 1007493},   {2079, 6, 6, 16, 58, 20, 271855},
      {1999, 12, 31, 6, 35, 55, -1},      {1965, 9, 20, 23, 54, 42, -1},
      {2009, 9, 21, 0, 0, 1, -1},         {1976, 9, 21, 23, 59, 59, -1},
      {1945, 3, 21, -1, -1, -1, 57},      {1974, 3, 21, -1, -1, -1, 1295983},
  };
  for (const Row& row : rows) {
    const EphemerisDay& r = Day(row.year, row.month, row.day);
    SCOPED_TRACE(DateText(r));
    if (row.hour >= 0) {
      EXPECT_EQ(row.hour, r.gstHour);
      EXPECT_EQ(row.minute, r.gstMinute);
      EXPECT_EQ(row.second, r.gstSecond);
    }
    if (row.sun >= 0) {
      EXPECT_EQ(row.sun, r.longitudes[1]);
    }
  }
}

TEST(EphemerisTable, SiderealTimeGainsADayAndPassesMidnightInSeptember) {
  int passes = 0;
  int32_t lowest = 86400, highest = -1;
  for (int k = 1; k <= kLast; ++k) {
    const EphemerisDay& r = ephemerisTable[k];
    ASSERT_TRUE(r.gstHour >= 0 && r.gstHour <= 23 && r.gstMinute >= 0 && r.gstMinute <= 59 &&
                r.gstSecond >= 0 && r.gstSecond <= 59)
        << k;
    const int32_t s = SiderealSeconds(r);
    lowest = std::min(lowest, s);
    highest = std::max(highest, s);
    if (k == kLast) break;
    const int32_t next = SiderealSeconds(ephemerisTable[k + 1]);
    // The double modulo keeps the gain positive across midnight. For example, going from 86380 to
    // 217 gives -86163, then 237.
    const int32_t gain = ((next - s) % 86400 + 86400) % 86400;
    // One day gains 236 or 237 sidereal seconds, which is three minutes and 56 seconds, rounded
    // either way.
    ASSERT_TRUE(gain == 236 || gain == 237) << k;
    // A smaller next value means sidereal time passed 0 h, which may only happen around the
    // September equinox.
    if (next < s) {
      ++passes;
      const EphemerisDay& after = ephemerisTable[k + 1];
      EXPECT_TRUE(after.month == 9 && after.day >= 21 && after.day <= 23) << k;
    }
  }
  // Each pass and extreme is pinned, so that lowest and highest also prove the full 0 to 86399
  // range is reached.
  EXPECT_EQ(179, passes);
  EXPECT_EQ(1, lowest);
  EXPECT_EQ(86399, highest);
}

// The plain rule holds in 2017 as in every other year, so the Sun's limits
// apply to the whole column.
TEST(EphemerisTable, SunAdvancesSmoothlyAndPassesAriesInMarch) {
  int passes = 0;
  int32_t lowest = kCircle, highest = -1;
  for (int k = 1; k <= kLast; ++k) {
    const int32_t sun = ephemerisTable[k].longitudes[1];
    ASSERT_TRUE(sun >= 0 && sun < kCircle) << k;
    lowest = std::min(lowest, sun);
    highest = std::max(highest, sun);
    if (k == kLast) break;
    const int32_t step = Step(k, 1);
    // The Sun moves about 57′ to 61′ a day. The second difference, within ±4 arc-seconds, shows
    // there are no kinks or misplaced days.
    ASSERT_TRUE(step >= 3430 && step <= 3672) << k << " step " << step;
    // A drop in the stored value is the Sun passing 0°, which must fall in late March.
    if (ephemerisTable[k + 1].longitudes[1] < sun) {
      ++passes;
      const EphemerisDay& after = ephemerisTable[k + 1];
      EXPECT_TRUE(after.month == 3 && after.day >= 20 && after.day <= 22) << k;
    }
    if (k > 1) {
      const int32_t second = step - Step(k - 1, 1);
      ASSERT_TRUE(second >= -4 && second <= 4) << k << " second difference " << second;
    }
  }
  // Lowest 57 and highest 1295983 are the same values pinned on the two March 21 rows of
  // SiderealTimeAndSunRows.
  EXPECT_EQ(180, passes);
  EXPECT_EQ(57, lowest);
  EXPECT_EQ(1295983, highest);
}

// Pairs of consecutive records: body, first record, both stored values.
TEST(EphemerisTable, MoonAndPlanetSteps) {
  struct Pair {
    int body, record;
    int32_t value, next, step;
  };
  const Pair pairs[] = {
      {2, 6, 1244700, 540, 51840},       // the Moon's first crossing of 0°
      {2, 4386, 339120, 394500, 55380},  // its largest step
      {2, 653, 819240, 861600, 42360},   // its smallest step
      {3, 62, 1291260, 600, 5340},       // Mercury across 0° forwards
      {3, 88, 2700, 1295880, -2820},     // and back
      {3, 48007, 281760, 289740, 7980},  // its largest forward step
      {3, 2175, 952560, 947580, -4980},  // its largest backward step
      {3, 74, 32940, 32940, 0},          // a zero step after a 'D' day
      {10, 60797, 1295940, 0, 60},       // Pluto reaches 0° (rounded from 359°59.6′)
  };
  for (const Pair& p : pairs) {
    SCOPED_TRACE(p.record);
    EXPECT_EQ(p.value, ephemerisTable[p.record].longitudes[p.body]);
    EXPECT_EQ(p.next, ephemerisTable[p.record + 1].longitudes[p.body]);
    // Step is the wrapped difference. For example, Mercury going back from 2700 to 1295880 has a
    // raw difference of 1293180, which becomes -2820.
    EXPECT_EQ(p.step, Step(p.record, p.body));
  }
  EXPECT_EQ("2066-06-16", DateText(ephemerisTable[60798]));
  EXPECT_EQ(305280, Day(2018, 1, 1).longitudes[2]);  // the Moon on the first day after 2017
}

TEST(EphemerisTable, MoonAndPlanetColumns) {
  struct Column {
    int body;
    // These are in arc-minutes and are multiplied by 60 to compare. A negative largestBackward
    // marks a body that never steps back (the Moon), and stands for its smallest forward step. So
    // -(-706) × 60 = 42360 matches record 653's step.
    int32_t largestForward, largestBackward;  // arc-minutes
    int forwardCrossings, backwardCrossings;
  };
  const Column columns[] = {
      {2, 923, -706, 2399, 0},  // the Moon: smallest forward step instead
      {3, 133, 83, 202, 22},   {4, 76, 38, 187, 7}, {5, 48, 24, 98, 2}, {6, 15, 9, 19, 4},
      {7, 8, 5, 8, 2},         {8, 4, 3, 4, 2},     {9, 3, 2, 2, 1},    {10, 3, 2, 3, 2},
  };
  for (const Column& c : columns) {
    SCOPED_TRACE(c.body);
    int32_t forward = 0, backward = 0, smallest = kCircle;
    int forwardCrossings = 0, backwardCrossings = 0;
    bool zero = false, top = false;
    for (int k = 1; k <= kLast; ++k) {
      const int32_t v = ephemerisTable[k].longitudes[c.body];
      // These columns hold whole arc-minutes, so every value is a multiple of 60. The Sun's
      // column, in arc-seconds, is not among them.
      ASSERT_TRUE(v >= 0 && v < kCircle && v % 60 == 0) << k;
      zero = zero || v == 0;
      // This is the largest whole-minute value, 1295940. Every column must reach it.
      top = top || v == kCircle - 60;
      if (k == kLast) break;
      const int32_t step = Step(k, c.body);
      const int32_t next = ephemerisTable[k + 1].longitudes[c.body];
      forward = std::max(forward, step);
      backward = std::max(backward, -step);
      smallest = std::min(smallest, step);
      // Moving forward while the value falls means wrapping forwards past 0°. Moving back while it
      // rises means crossing back past 0°.
      if (step > 0 && next < v) ++forwardCrossings;
      if (step < 0 && next > v) ++backwardCrossings;
    }
    EXPECT_TRUE(top);
    // Venus comes closest to 0° on 2017-04-03, at 0°00.503′, and so never
    // rounds to 0; every other column holds 0.
    EXPECT_EQ(c.body != 4, zero);
    EXPECT_EQ(c.largestForward * 60, forward);
    if (c.largestBackward < 0) {
      EXPECT_EQ(-c.largestBackward * 60, smallest);
      EXPECT_EQ(0, backward);
    } else {
      EXPECT_EQ(c.largestBackward * 60, backward);
    }
    EXPECT_EQ(c.forwardCrossings, forwardCrossings);
    EXPECT_EQ(c.backwardCrossings, backwardCrossings);
  }
}

// Letters of consecutive days from a date, with the stored longitudes of those
// days and the day after (arc-seconds; empty: not checked).
TEST(EphemerisTable, MotionLetterSequences) {
  struct Sequence {
    int body;
    int32_t year, month, day;
    std::string letters;
    std::vector<int32_t> longitudes;
  };
  const std::vector<int32_t> plutoHold(19, 320400);
  const Sequence sequences[] = {
      {3, 1901, 2, 25, "DSR", {1266900, 1267500, 1267500, 1266900}},
      {4, 1902, 1, 25, "SR", {1200060, 1200060}},
      {3, 1900, 3, 29, "R", {2700, 1295880}},
      {3, 1900, 3, 14, "DDR", {}},
      {3, 1900, 3, 15, "D", {32940, 32940}},
      {3, 1910, 1, 16, "DRR", {}},
      {3, 1910, 9, 12, "DRR", {}},
      {3, 2036, 4, 22, "DDR", {}},
      {10, 2066, 6, 16, "DDDD", {0, 0, 0, 0, 60}},
      {10, 2066, 7, 11, "RRR", {0, 0, 0, 1295940}},
      {10, 1911, 9, 21, "DDDSSSSSSSSSSSSSRRR", plutoHold},
      {6,
       1982,
       2,
       18,
       "DDDSDSSRSRSRR",
       {13216, 13217, 13218, 13219, 13219, 13220, 13220, 13220, 13219, 13219, 13218, 13218, 13217,
        13215}},
  };
  for (const Sequence& s : sequences) {
    const int first = RecordOf(s.year, s.month, s.day);
    SCOPED_TRACE(DateText(ephemerisTable[first]));
    std::string letters;
    for (size_t i = 0; i < s.letters.size(); ++i)
      letters += ephemerisTable[first + static_cast<int>(i)].motion[s.body - 2];
    EXPECT_EQ(s.letters, letters);
    // Body 6's expected values above are given in arc-minutes and are scaled to the stored
    // arc-seconds here.
    const bool inMinutes = s.body == 6;
    for (size_t i = 0; i < s.longitudes.size(); ++i)
      EXPECT_EQ(s.longitudes[i] * (inMinutes ? 60 : 1),
                ephemerisTable[first + static_cast<int>(i)].longitudes[s.body])
          << "day " << i;
  }
  // The four Mercury days share their longitude with the next day.
  for (const auto& [y, m, d] :
       {std::tuple{1900, 3, 15}, {1910, 1, 17}, {1910, 9, 13}, {2036, 4, 23}})
    EXPECT_EQ(0, Step(RecordOf(y, m, d), 3)) << y << "-" << m << "-" << d;
}

TEST(EphemerisTable, EveryLetterAgreesWithTheNextStep) {
  for (int k = 1; k <= kLast; ++k)
    for (int planet = 1; planet <= 8; ++planet) {
      const char letter = ephemerisTable[k].motion[planet];
      ASSERT_TRUE(letter == 'D' || letter == 'R' || letter == 'S') << k;
      if (k == kLast) continue;
      const int32_t step = Step(k, planet + 2);
      // 'D' and 'R' both allow a zero step, but 'S' requires exactly zero. The last record has no
      // next step, so only its letter's validity is checked.
      const bool agrees = letter == 'D' ? step >= 0 : letter == 'R' ? step <= 0 : step == 0;
      ASSERT_TRUE(agrees) << "record " << k << " planet " << planet << " step " << step;
    }
}

// The generator recomputes a spread of records, which must come out byte for
// byte as embedded; the letters follow from the stored longitude series.
TEST(EphemerisTable, GeneratorReproducesTheEmbeddedRecords) {
  // The copy has every letter cleared, so AssignMotionLetters must derive them from the longitude
  // series alone.
  std::vector<EphemerisDay> all(ephemerisTable.begin(), ephemerisTable.end());
  for (EphemerisDay& r : all)
    for (char& letter : r.motion) letter = 0;
  tablegen::AssignMotionLetters(all);
  for (int k = 1; k <= kLast; ++k)
    ASSERT_EQ(Letters(all[k - 1]), Letters(ephemerisTable[k])) << "record " << k;

  std::vector<int> sample = {1, 2, 36525, 65535, 65536};
  for (int32_t year = 1900; year <= 2079; ++year) {
    // A different time of each year, so the sample covers the seasons.
    sample.push_back(RecordOf(year, 1, 1) + (year * 53) % (year == 2079 ? 157 : 365));
  }
  for (int k : sample) {
    EphemerisDay r = tablegen::ComputeEphemerisDay(k + 2415019);
    // The letters come from the series-wide assignment checked above, so they are copied in before
    // the record is serialized and compared.
    for (int planet = 1; planet <= 8; ++planet) r.motion[planet] = all[k - 1].motion[planet];
    unsigned char bytes[72];
    tablegen::SerializeRecord(r, bytes);
    EXPECT_EQ(0, std::memcmp(bytes, &ephemerisTable[k], sizeof bytes)) << "record " << k;
  }
}

}  // namespace
}  // namespace kelmora
