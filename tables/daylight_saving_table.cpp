// Hungarian summer-time periods from 1916 to the last ephemeris day.

#include "tables/calendar.h"
#include "tables/tables.h"

namespace kelmora {
namespace {

constexpr DaylightSavingTable MakeDaylightSavingTable() {
  DaylightSavingTable t{};
  // The irregular years, as they were decreed.
  const DaylightSavingPeriod early[20] = {
      {2420983, 2421137, 23, 0}, {2421334, 2421396, 3, 2},  {2421698, 2421852, 3, 2},
      {2422063, 2422286, 3, 2},  {2430091, 2430665, 23, 2}, {2430812, 2431001, 2, 2},
      {2431183, 2431365, 2, 2},  {2431576, 2431760, 23, 0}, {2431910, 2432099, 2, 0},
      {2432281, 2432463, 2, 3},  {2432645, 2432827, 2, 3},  {2433016, 2433191, 2, 3},
      {2434885, 2435017, 0, 2},  {2435249, 2435382, 2, 2},  {2435627, 2435746, 2, 3},
      {2435991, 2436110, 2, 3},  {2444335, 2444510, 0, 0},  {2444692, 2444874, 0, 1},
      {2445056, 2445238, 0, 1},  {2445420, 2445602, 0, 1},
  };
  for (int row = 1; row <= 20; ++row) t[row] = early[row - 1];
  // From 1984 one rule: last Sunday of March 2:00 to the last Sunday of
  // September (to 1995) or October (from 1996) 3:00.
  for (int32_t year = 1984; year <= 2078; ++year) {
    const int32_t endMonth = year <= 1995 ? 9 : 10;
    t[year - 1963] = {LastSundayOf(year, 3), LastSundayOf(year, endMonth), 2, 3};
  }
  // The last period closes with the ephemeris, at 23:00 on its last day.
  t[116] = {LastSundayOf(2079, 3), kLastEphemerisDay, 2, 23};
  return t;
}

}  // namespace

constinit const DaylightSavingTable daylightSavingTable = MakeDaylightSavingTable();

static_assert(MakeDaylightSavingTable()[21].startDay == 2445784);
static_assert(MakeDaylightSavingTable()[32].endDay == 2449984);
static_assert(MakeDaylightSavingTable()[33].endDay == 2450383);
static_assert(MakeDaylightSavingTable()[115].startDay == 2480119);
static_assert(MakeDaylightSavingTable()[115].endDay == 2480336);
static_assert(MakeDaylightSavingTable()[116].startDay == 2480483);

}  // namespace kelmora
