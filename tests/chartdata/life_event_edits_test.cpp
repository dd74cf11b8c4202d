// The life-event table apart from any window: the birth in zone time and
// the natal Sun, the Greenwich rows, entering with the Sun's house in the
// last solar return, deleting, choosing and the "Mégsem" copy.
#include "chartdata/life_event_edits.h"

#include <gtest/gtest.h>

#include <utility>

#include "chartdata/birth_data.h"
#include "chartdata/life_event_rows.h"
#include "engine/day_numbers.h"
#include "engine/solar_return.h"
#include "tables/tables.h"
#include "tests/chartdata/checks_birth.h"

namespace kelmora {
namespace {

// Compares rows 1 to kMaxLifeEvents only; row 0 is not part of the table.
bool SameRows(const LifeEventRows& a, const LifeEventRows& b) {
  for (int r = 1; r <= kMaxLifeEvents; ++r) {
    if (!(a[r] == b[r])) return false;
  }
  return true;
}

class LifeEventTest : public testing::Test {
 protected:
  // The built-in tables are filled once for the suite, before any Sun position or solar return is
  // computed.
  static void SetUpTestSuite() { FillBuiltInTables(); }
};

int32_t Day(int32_t y, int32_t m, int32_t d) { return DayNumberOfDate(y, m, d); }

// The birth of the checks: 1975-03-07 08:05:09 zone time at Budapest.
BirthData Birth() { return test::ChecksBirth(QStringLiteral("Minta")); }

// An event at Budapest at a given zone-time moment. Unless a position is passed, it stands at the
// checks' birth place, 19°4' E and 47°30' N.
LifeEvent Event(const char* name, int32_t y, int32_t mo, int32_t d, int32_t h, int32_t mi,
                int32_t s, int32_t zone, int32_t summer, int32_t lonD = 19, int32_t lonM = 4,
                int32_t latD = 47, int32_t latM = 30) {
  LifeEvent e;
  e.name = QString::fromUtf8(name);
  e.time = {y, mo, d, h, mi, s};
  e.zone = zone;
  e.summerTime = summer;
  e.place = QStringLiteral("Budapest");
  e.longitudeDegrees = lonD;
  e.longitudeMinutes = lonM;
  e.latitudeDegrees = latD;
  e.latitudeMinutes = latM;
  return e;
}

// A birth typed in one time standard and the zone-time moment it must turn into. The day is given
// as a shift from the typed date's day number.
struct ZoneCase {
  const char* what;
  int32_t standard;
  int32_t y, m, d, h, mi, s;
  int32_t zone, lonD, lonM;
  int32_t dayShift;  // against the typed date's day number
  int32_t zh, zm, zs;
};

TEST_F(LifeEventTest, BirthTimeInZoneTimeByItsStandard) {
  // Local mean time goes back to Greenwich at four minutes of time per degree of longitude, then
  // the zone is added. At 19°4' that is 1h16m16s, so noon becomes 10:43:44 Greenwich, 11:43:44 in
  // zone 1. Degrees and minutes add with their own signs: -18 and 30' is 17°30' west, 70 minutes,
  // so noon becomes 13:10. Greenwich time only adds the zone, and crossing midnight moves the day.
  const ZoneCase cases[] = {
      {"ZN unchanged", kZoneTime, 1975, 3, 7, 8, 5, 9, 1, 19, 4, 0, 8, 5, 9},
      {"LMT noon at 19°4'", kLocalMeanTime, 1980, 5, 5, 12, 0, 0, 1, 19, 4, 0, 11, 43, 44},
      {"LMT after midnight", kLocalMeanTime, 1980, 5, 5, 0, 10, 0, 1, 19, 4, -1, 23, 53, 44},
      {"LMT west, next day", kLocalMeanTime, 1980, 5, 5, 23, 50, 0, 0, -5, 0, 1, 0, 10, 0},
      {"LMT 40° east", kLocalMeanTime, 1980, 5, 5, 12, 0, 0, 1, 40, 0, 0, 10, 20, 0},
      {"LMT -18 and 30'", kLocalMeanTime, 1980, 5, 5, 12, 0, 0, 0, -18, 30, 0, 13, 10, 0},
      {"LMT 0 and 30'", kLocalMeanTime, 1980, 5, 5, 12, 0, 0, 0, 0, 30, 0, 11, 58, 0},
      {"GMT into the new year", kGreenwichTime, 1980, 12, 31, 23, 30, 0, 1, 19, 4, 1, 0, 30, 0},
      {"GMT west, day before", kGreenwichTime, 1980, 3, 1, 2, 15, 30, -5, 0, 0, -1, 21, 15, 30},
      {"GMT 08:00 at Budapest", kGreenwichTime, 1975, 3, 7, 8, 0, 0, 1, 19, 4, 0, 9, 0, 0},
  };
  for (const ZoneCase& c : cases) {
    BirthData b;
    b.timeStandard = c.standard;
    b.time = {c.y, c.m, c.d, c.h, c.mi, c.s};
    b.zone = c.zone;
    b.longitudeDegrees = c.lonD;
    b.longitudeMinutes = c.lonM;
    const ZoneMoment expected{Day(c.y, c.m, c.d) + c.dayShift, c.zh, c.zm, c.zs};
    EXPECT_EQ(BirthInZoneTime(b), expected) << c.what;
  }
}

TEST_F(LifeEventTest, NatalSunOfTheBirthByItsStandard) {
  // The natal Sun comes back in arc-seconds; divided by 3600 it must match the pinned longitude to
  // within 5e-7 degree.
  EXPECT_NEAR(NatalSunArcsec(Birth()) / 3600, 346.084182, 5e-7);
  // The same moment typed in Greenwich time and in local mean time.
  BirthData gmt = Birth();
  gmt.timeStandard = kGreenwichTime;
  // 08:05:09 in zone 1 is 07:05:09 Greenwich, so hour 7 typed in Greenwich time is the same
  // moment.
  gmt.time.hour = 7;
  EXPECT_DOUBLE_EQ(NatalSunArcsec(gmt), NatalSunArcsec(Birth()));
  BirthData lmt = Birth();
  lmt.timeStandard = kLocalMeanTime;
  lmt.time.hour = 8;
  lmt.time.minute = 21;
  lmt.time.second = 25;  // 07:05:09 UT + 1h16m16s
  EXPECT_DOUBLE_EQ(NatalSunArcsec(lmt), NatalSunArcsec(Birth()));
}

TEST_F(LifeEventTest, BirthDataOfTheChartInMemory) {
  ChartState chart;
  chart.radixTime = {1975, 3, 7, 8, 5, 9};
  chart.chartTimeZone = 1;
  // -3*3600 + 15*60 is -9900 arc-seconds, and the birth data must give back that same sum.
  chart.chartLongitude = -3 * 3600 + 15 * 60;
  chart.chartLatitude = 47 * 3600 + 30 * 60;
  chart.chartPlaceName = "Budapest";
  KeepRadixPlace(chart);
  // What the stepper, the clock or a return chart leave in the chart since.
  chart.chartTimeZone = 2;
  chart.chartDaylightSaving = 1;
  chart.chartLongitude = 20 * 3600;
  chart.chartLatitude = 46 * 3600;
  chart.chartPlaceName = "Szeged";
  // The birth takes its position, zone, summer hour and place from what KeepRadixPlace saw. Later
  // changes to the chart's current fields do not reach it, and the standard is zone time.
  const BirthData b = BirthDataOfChart(chart, QStringLiteral("Minta"));
  EXPECT_EQ(b.LongitudeArcsec(), -3 * 3600 + 15 * 60);
  EXPECT_EQ(b.LatitudeArcsec(), 47 * 3600 + 30 * 60);
  EXPECT_EQ(b.zone, 1);
  EXPECT_EQ(b.summerTime, 0);
  EXPECT_EQ(b.timeStandard, kZoneTime);
  EXPECT_EQ(b.place, QStringLiteral("Budapest"));
  BirthData budapest = Birth();
  // The reference birth takes the converted longitude, so equal Suns show that the time and zone
  // came from the kept radix values.
  budapest.longitudeDegrees = b.longitudeDegrees;
  budapest.longitudeMinutes = b.longitudeMinutes;
  EXPECT_DOUBLE_EQ(NatalSunArcsec(b), NatalSunArcsec(budapest));
}

struct GmtCase {
  int32_t y, m, d, h, mi, s, zone, summer;
  const char* columns[6];
};

TEST_F(LifeEventTest, RowsShowTheEventInGreenwichTime) {
  // Greenwich time is the typed time minus zone and summer hour: 14:30:05 in zone 1 with summer
  // hour is 12:30:05. Dates roll over: 2000-03-01 00:30 minus two hours lands on 29 February, and
  // a typed 31 April is read as 1 May.
  const GmtCase cases[] = {
      {1985, 6, 15, 14, 30, 5, 1, 1, {"1985.", "06.", "15", "12:", "30:", "05"}},
      {2000, 1, 1, 0, 30, 0, 1, 0, {"1999.", "12.", "31", "23:", "30:", "00"}},
      {1999, 12, 31, 22, 15, 0, -5, 0, {"2000.", "01.", "01", "03:", "15:", "00"}},
      {2001, 4, 31, 10, 0, 0, 1, 1, {"2001.", "05.", "01", "08:", "00:", "00"}},
      {1990, 7, 15, 10, 5, 3, 1, 1, {"1990.", "07.", "15", "08:", "05:", "03"}},
      {2000, 3, 1, 0, 30, 0, 1, 1, {"2000.", "02.", "29", "22:", "30:", "00"}},
      {2000, 3, 1, 23, 0, 0, -5, 0, {"2000.", "03.", "02", "04:", "00:", "00"}},
      {2001, 4, 31, 12, 0, 0, 1, 0, {"2001.", "05.", "01", "11:", "00:", "00"}},
      {1990, 7, 1, 0, 30, 15, 1, 1, {"1990.", "06.", "30", "22:", "30:", "15"}},
      {2000, 12, 31, 23, 30, 0, -5, 0, {"2001.", "01.", "01", "04:", "30:", "00"}},
  };
  for (const GmtCase& c : cases) {
    // Texts 3 to 8 are the date and time columns, reported as columns 4 to 9.
    const auto texts =
        EventRowTexts(Event("x", c.y, c.m, c.d, c.h, c.mi, c.s, c.zone, c.summer), 1, false);
    for (int col = 0; col < 6; ++col) {
      EXPECT_EQ(texts[3 + col], QString::fromLatin1(c.columns[col]))
          << c.y << "-" << c.m << "-" << c.d << " column " << 4 + col;
    }
  }
}

TEST_F(LifeEventTest, RowTextsOfOneEvent) {
  // Longitude -3 and 15 minutes, latitude -12: each column shows its own signed part as stored.
  LifeEvent e = Event("Házasság", 1990, 7, 15, 10, 5, 3, 1, 1, -3, 15, -12, 0);
  e.houseAnalogies = QStringLiteral("VII");
  e.place = QStringLiteral("Pécs");
  e.solarReturnHouse = 5;
  const auto plain = EventRowTexts(e, 12, false);
  const QString deg = QString(QChar(0xB0));
  EXPECT_EQ(plain[0], QStringLiteral("12"));
  EXPECT_EQ(plain[1], QStringLiteral("Házasság"));
  EXPECT_EQ(plain[2], QStringLiteral("VII"));
  EXPECT_EQ(plain[9], QStringLiteral("Pécs"));
  EXPECT_EQ(plain[10], QStringLiteral("-3") + deg);
  EXPECT_EQ(plain[11], QStringLiteral("15'"));
  EXPECT_EQ(plain[12], QStringLiteral("-12") + deg);
  EXPECT_EQ(plain[13], QStringLiteral("0'"));
  EXPECT_EQ(plain[14], QStringLiteral("5"));
  // With the third argument true, a one-character house label gets a leading blank.
  EXPECT_EQ(EventRowTexts(e, 12, true)[14], QStringLiteral(" 5"));
  // Houses 1, 10 and 12 show as I, X and 12, the labels the stored house lists use.
  const std::pair<int, const char*> plainLabels[] = {{1, "I"}, {10, "X"}, {12, "12"}};
  for (const auto& [house, label] : plainLabels) {
    e.solarReturnHouse = house;
    EXPECT_EQ(EventRowTexts(e, 1, false)[14], QString::fromLatin1(label));
  }
  // Any house outside 1 to 12, 0 included, shows as empty in both forms.
  for (const int house : {0, 13, -1, 99}) {
    e.solarReturnHouse = house;
    EXPECT_EQ(EventRowTexts(e, 1, false)[14], QString());
    EXPECT_EQ(EventRowTexts(e, 1, true)[14], QString());
  }
}

// An event and its last solar return before it, given as a Greenwich date and time packed into
// decimal digits, with the natal Sun's house in that return.
struct ReturnCase {
  const char* what;
  LifeEvent event;
  int32_t returnDate;  // yyyymmdd, UT
  int32_t returnTime;  // hhmmss, UT
  int32_t house;
};

TEST_F(LifeEventTest, SunHouseInTheLastSolarReturnPinned) {
  const double natalSun = NatalSunArcsec(Birth());
  // The first two events share a moment and differ only in longitude. Their return falls at the
  // same Greenwich second, yet the Sun lands in house 4 at one place and house 5 at the other. The
  // 31 April event is read as 1 May, after the return of 6 March.
  const ReturnCase cases[] = {
      {"Budapest", Event("a", 1990, 7, 15, 10, 5, 3, 1, 1), 19900306, 221856, 4},
      {"3°15' west", Event("b", 1990, 7, 15, 10, 5, 3, 1, 1, -3, 15), 19900306, 221856, 5},
      {"31 April", Event("c", 2001, 4, 31, 12, 0, 0, 1, 0, 20, 8, 46, 15), 20010306, 143205, 8},
  };
  for (const ReturnCase& c : cases) {
    const EventGmt gmt = GmtOfEvent(c.event);
    // Latitude and longitude go in as degrees*3600 + minutes*60, the same sum the file stores.
    const auto found = CastLastSolarReturn(
        natalSun, gmt.dayNumber, c.event.latitudeDegrees * 3600 + c.event.latitudeMinutes * 60,
        c.event.longitudeDegrees * 3600 + c.event.longitudeMinutes * 60);
    ASSERT_TRUE(found.has_value()) << c.what;
    int32_t y = 0, m = 0, d = 0;
    DateOfDayNumber(found->crossing.dayNumber, y, m, d);
    EXPECT_EQ(y * 10000 + m * 100 + d, c.returnDate) << c.what;
    EXPECT_EQ(found->crossing.hour * 10000 + found->crossing.minute * 100 + found->crossing.second,
              c.returnTime)
        << c.what;
    // SolarReturnHouseOfEvent runs the whole chain from the event and the natal Sun and must give
    // the pinned house.
    EXPECT_EQ(SolarReturnHouseOfEvent(c.event, natalSun), c.house) << c.what;
  }
}

TEST_F(LifeEventTest, EnteringAppendsReplacesAndRefuses) {
  LifeEventTable table;
  const BirthData birth = Birth();
  LifeEvent e = Event("Első", 1990, 7, 15, 10, 5, 3, 1, 1);
  e.houseAnalogies = QStringLiteral("10 7 4");
  // Entry returns the row it wrote, or 0 when it refuses. It keeps the time as typed, normalises
  // the house list and computes the solar-return house from the birth.
  EXPECT_EQ(EnterLifeEvent(table, e, birth), 1);
  EXPECT_EQ(table.count, 1);
  EXPECT_TRUE(table.present);
  EXPECT_EQ(table.events[1].houseAnalogies, QStringLiteral("IV,VII,X"));
  EXPECT_EQ(table.events[1].time.hour, 10);  // zone time as entered
  EXPECT_EQ(table.events[1].solarReturnHouse, 4);
  // The same entry twice appends twice.
  EXPECT_EQ(EnterLifeEvent(table, e, birth), 2);
  EXPECT_EQ(table.events[2], table.events[1]);
  // A chosen row is replaced, the count stays, the dialog is back in append mode.
  ASSERT_TRUE(ChooseLifeEventRow(table, 1));
  LifeEvent west = Event("Nyugat", 1990, 7, 15, 10, 5, 3, 1, 1, -3, 15);
  EXPECT_EQ(EnterLifeEvent(table, west, birth), 1);
  EXPECT_EQ(table.count, 2);
  EXPECT_EQ(table.selectedRow, 0);
  EXPECT_EQ(table.events[1].solarReturnHouse, 5);
  // An empty name is refused; one blank is not.
  LifeEvent unnamed = e;
  unnamed.name.clear();
  EXPECT_EQ(EnterLifeEvent(table, unnamed, birth), 0);
  EXPECT_EQ(table.count, 2);
  unnamed.name = QStringLiteral(" ");
  EXPECT_EQ(EnterLifeEvent(table, unnamed, birth), 3);
  // A birth typed in GMT 08:00 is 09:00 zone time: another natal Sun, house 3.
  BirthData gmt = birth;
  gmt.timeStandard = kGreenwichTime;
  gmt.time.hour = 8;
  gmt.time.minute = 0;
  gmt.time.second = 0;
  EXPECT_EQ(EnterLifeEvent(table, e, gmt), 4);
  EXPECT_EQ(table.events[4].solarReturnHouse, 3);
}

TEST_F(LifeEventTest, FullTableRefusesEvenAReplacement) {
  LifeEventTable table;
  table.count = 20;
  for (int r = 1; r <= 20; ++r) table.events[r].name = QString::number(r);
  ASSERT_TRUE(ChooseLifeEventRow(table, 3));
  // At the 20-row limit an entry is refused even with a row chosen for replacement, and that row
  // is left as it was.
  EXPECT_EQ(EnterLifeEvent(table, Event("új", 1990, 1, 1, 12, 0, 0, 1, 0), Birth()), 0);
  EXPECT_TRUE(table.present);
  EXPECT_EQ(table.events[3].name, QStringLiteral("3"));
  // Deleting row 3 frees one row, so the next entry is appended as row 20.
  EXPECT_EQ(DeleteSelectedLifeEvent(table), 3);
  EXPECT_EQ(EnterLifeEvent(table, Event("új", 1990, 1, 1, 12, 0, 0, 1, 0), Birth()), 20);
  // A count beyond the table (a damaged file) reads no row beyond 20.
  table.count = 37;
  EXPECT_EQ(EnterLifeEvent(table, Event("új", 1990, 1, 1, 12, 0, 0, 1, 0), Birth()), 0);
  table.selectedRow = 20;
  // A delete here drops the count of 37 to 19.
  EXPECT_EQ(DeleteSelectedLifeEvent(table), 20);
  EXPECT_EQ(table.count, 19);
}

TEST_F(LifeEventTest, NoReturnInTheTableKeepsTheEventWithHouseZero) {
  LifeEventTable table;
  BirthData birth = Birth();
  // The birth moves to June 1900 and the event lies before it, so no return is found. The event is
  // still entered, with house 0 and an empty house column.
  birth.time.year = 1900;
  birth.time.month = 6;
  birth.time.day = 1;
  EXPECT_EQ(EnterLifeEvent(table, Event("korai", 1900, 3, 1, 12, 0, 0, 1, 0), birth), 1);
  EXPECT_EQ(table.events[1].solarReturnHouse, 0);
  EXPECT_EQ(EventRowTexts(table.events[1], 1, true)[14], QString());
  // An event whose Greenwich moment falls before the table's first day.
  EXPECT_EQ(EnterLifeEvent(table, Event("éjfél", 1900, 1, 1, 0, 30, 0, 1, 0), Birth()), 2);
  EXPECT_EQ(table.events[2].solarReturnHouse, 0);
}

// A table of n events on 1 to n January 1990 at noon in zone 1, each with its own name and a house
// that runs 2 to 12, then 1.
LifeEventTable TableOf(int n) {
  LifeEventTable table;
  table.present = true;
  table.count = n;
  for (int r = 1; r <= n; ++r) {
    table.events[r] = Event("e", 1990, 1, r, 12, 0, 0, 1, 0);
    table.events[r].name = QStringLiteral("esemény %1").arg(r);
    table.events[r].solarReturnHouse = r % 12 + 1;
  }
  return table;
}

TEST_F(LifeEventTest, DeletingTheChosenRow) {
  {  // nothing chosen
    LifeEventTable table = TableOf(3);
    const LifeEventTable before = table;
    // Without a chosen row, delete returns 0 and changes nothing.
    EXPECT_EQ(DeleteSelectedLifeEvent(table), 0);
    EXPECT_EQ(table.count, 3);
    EXPECT_TRUE(SameRows(table.events, before.events));
  }
  {  // the last of three
    LifeEventTable table = TableOf(3);
    const LifeEventTable before = table;
    table.selectedRow = 3;
    EXPECT_EQ(DeleteSelectedLifeEvent(table), 3);
    EXPECT_EQ(table.count, 2);
    EXPECT_TRUE(table.events[3].name.isEmpty());
    EXPECT_EQ(table.events[3].time.day, 3);  // the freed row keeps the rest
    EXPECT_EQ(table.events[1], before.events[1]);
    EXPECT_EQ(table.events[2], before.events[2]);
  }
  {  // row 2 of five: the later rows move up with all their fields
    LifeEventTable table = TableOf(5);
    const LifeEventTable before = table;
    table.selectedRow = 2;
    // Each row after the deleted one moves up one place, and the last used row loses its name. The
    // selection is cleared.
    EXPECT_EQ(DeleteSelectedLifeEvent(table), 2);
    EXPECT_EQ(table.count, 4);
    for (int r = 2; r <= 4; ++r) EXPECT_EQ(table.events[r], before.events[r + 1]) << r;
    EXPECT_TRUE(table.events[5].name.isEmpty());
    EXPECT_EQ(table.selectedRow, 0);
    EXPECT_EQ(DeleteSelectedLifeEvent(table), 0);  // a second press deletes nothing
    EXPECT_EQ(table.count, 4);
  }
  {  // row 1 of twenty
    LifeEventTable table = TableOf(20);
    const LifeEventTable before = table;
    table.selectedRow = 1;
    // Deleting row 1 of a full table moves all 19 others up.
    EXPECT_EQ(DeleteSelectedLifeEvent(table), 1);
    EXPECT_EQ(table.count, 19);
    EXPECT_EQ(table.events[19], before.events[20]);
    EXPECT_TRUE(table.events[20].name.isEmpty());
  }
  {  // the only event
    LifeEventTable table = TableOf(1);
    table.selectedRow = 1;
    EXPECT_EQ(DeleteSelectedLifeEvent(table), 1);
    EXPECT_EQ(table.count, 0);
  }
  {  // a row above the count cannot be chosen, so nothing is deleted
    LifeEventTable table = TableOf(3);
    // A row above the count cannot be chosen, so no selection is left.
    EXPECT_FALSE(ChooseLifeEventRow(table, 15));
    EXPECT_EQ(table.selectedRow, 0);
    table.selectedRow = 15;  // even when set from outside
    // A selection above the count deletes nothing and is cleared.
    EXPECT_EQ(DeleteSelectedLifeEvent(table), 0);
    EXPECT_EQ(table.count, 3);
    EXPECT_EQ(table.selectedRow, 0);
  }
}

TEST_F(LifeEventTest, MegsemRestoresTheLatestOpening) {
  const BirthData birth = Birth();
  const LifeEvent added = Event("új", 1995, 5, 5, 12, 0, 0, 1, 1);
  {  // two added
    LifeEventTable table = TableOf(3);
    // The backup copies the count and the rows. The restore writes back the count and rows 1 to
    // that count, and rows beyond it keep what they hold, so the added row 4 keeps its name.
    BackUpLifeEvents(table);
    const LifeEventTable atOpen = table;
    EnterLifeEvent(table, added, birth);
    EnterLifeEvent(table, added, birth);
    EXPECT_EQ(table.count, 5);
    RestoreLifeEvents(table);
    EXPECT_EQ(table.count, 3);
    for (int r = 1; r <= 3; ++r) EXPECT_EQ(table.events[r], atOpen.events[r]);
    EXPECT_EQ(table.events[4].name, QStringLiteral("új"));  // beyond the count
  }
  {  // one deleted
    LifeEventTable table = TableOf(3);
    BackUpLifeEvents(table);
    const LifeEventTable atOpen = table;
    table.selectedRow = 2;
    DeleteSelectedLifeEvent(table);
    RestoreLifeEvents(table);
    // The deleted row and the rows shifted over it all come back in place.
    EXPECT_EQ(table.count, 3);
    EXPECT_TRUE(SameRows(table.events, atOpen.events));
  }
  {  // one replaced, its Sun house included
    LifeEventTable table = TableOf(3);
    BackUpLifeEvents(table);
    const LifeEventTable atOpen = table;
    ChooseLifeEventRow(table, 2);
    // The replacement also changes the row's Sun house, which the restore must undo as well.
    EnterLifeEvent(table, added, birth);
    EXPECT_NE(table.events[2], atOpen.events[2]);
    RestoreLifeEvents(table);
    EXPECT_EQ(table.events[2], atOpen.events[2]);
  }
  {  // every row is copied, also after an empty name; no earlier opening comes back
    LifeEventTable table = TableOf(3);
    table.events[2].name.clear();
    BackUpLifeEvents(table);
    const LifeEventTable atOpen = table;
    // The count is lowered and row 3 changed after the backup; the restore brings back both.
    table.count = 1;
    table.events[3].name = QStringLiteral("más");
    RestoreLifeEvents(table);
    EXPECT_EQ(table.count, 3);
    EXPECT_TRUE(SameRows(table.events, atOpen.events));
  }
}

}  // namespace
}  // namespace kelmora
