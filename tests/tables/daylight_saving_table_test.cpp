/*
 * Checks the built-in daylight saving table, rows 1 to 116. Each period starts before it ends and
 * before the next one begins, and the last ends on the ephemeris table's final day. Rows 21 to 115
 * follow one rule: Sunday changes at 2 and 3 o'clock, starting in the last week of March. A few
 * rows are pinned in full.
 */
#include <gtest/gtest.h>

#include "tables/calendar.h"
#include "tables/tables.h"

namespace kelmora {
namespace {

TEST(DaylightSavingTable, RowsAscendWithoutTouching) {
  for (int row = 1; row <= 116; ++row) {
    const DaylightSavingPeriod& p = daylightSavingTable[row];
    EXPECT_LT(p.startDay, p.endDay) << row;
    if (row < 116) {
      EXPECT_LT(p.endDay, daylightSavingTable[row + 1].startDay) << row;
    }
  }
  EXPECT_EQ(kLastEphemerisDay, daylightSavingTable[116].endDay);
}

TEST(DaylightSavingTable, RuleRowsRunFromSundayToSunday) {
  // The row number gives the year of each rule row, row + 1963, so row 21 is 1984 and row 115 is
  // 2078. The March 31 check takes its year from that.
  for (int row = 21; row <= 115; ++row) {
    const DaylightSavingPeriod& p = daylightSavingTable[row];
    EXPECT_TRUE(IsSunday(p.startDay)) << row;
    EXPECT_TRUE(IsSunday(p.endDay)) << row;
    EXPECT_EQ(2, p.startHour);
    EXPECT_EQ(3, p.endHour);
    // The last Sunday of its month: a week later is the next month.
    EXPECT_GT(p.startDay + 7, GregorianDayNumber(row + 1963, 3, 31)) << row;
  }
}

TEST(DaylightSavingTable, TellingRows) {
  struct Row {
    int row;
    DaylightSavingPeriod p;
  };
  const Row rows[] = {
      {1, {2420983, 2421137, 23, 0}},   {5, {2430091, 2430665, 23, 2}},
      {13, {2434885, 2435017, 0, 2}},   {20, {2445420, 2445602, 0, 1}},
      {21, {2445784, 2445973, 2, 3}},   {32, {2449802, 2449984, 2, 3}},
      {33, {2450173, 2450383, 2, 3}},   {115, {2480119, 2480336, 2, 3}},
      {116, {2480483, 2480555, 2, 23}},
  };
  for (const Row& r : rows) {
    const DaylightSavingPeriod& p = daylightSavingTable[r.row];
    EXPECT_EQ(r.p.startDay, p.startDay) << r.row;
    EXPECT_EQ(r.p.endDay, p.endDay) << r.row;
    EXPECT_EQ(r.p.startHour, p.startHour) << r.row;
    EXPECT_EQ(r.p.endHour, p.endHour) << r.row;
  }
}

}  // namespace
}  // namespace kelmora
