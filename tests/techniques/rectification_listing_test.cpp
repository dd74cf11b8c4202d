// The rectification listing: its helpers against worked values, the
// candidate times cast back through the engine, and whole listings of charts
// cast at real places.
#include "techniques/rectification_listing.h"

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <cmath>
#include <cstring>
#include <random>

#include "chartwindow/chart_refresh.h"
#include "chartwindow/position_panel.h"
#include "engine/day_numbers.h"
#include "engine/sidereal_time.h"
#include "tables/tables.h"

// Readable failures.
inline void PrintTo(const QString& text, std::ostream* os) {
  *os << '"' << text.toStdString() << '"';
}

#include "tests/support/cast_chart.h"
#include "tests/support/chart_compare.h"

namespace kelmora {
namespace {

// Checks the rectification helpers against worked numbers and then whole listings. The direction
// helpers turn a natal Midheaven or RAMC, an arc from DirectionArc and an oblique-ascension row
// from BuildObliqueAscensionRow into directed longitudes, windows and required natal RAMCs. The
// sidereal-time helpers turn those into candidate clock times, which are checked by casting them
// back through the engine's ComputeSiderealTime and against charts cast at named places.
// BuildRectificationListing is then run over a LifeEventTable, and its names, hits and times lists
// are compared line by line. k47_30North is latitude 47°30' in arcseconds: 47 × 3600 + 30 × 60 =
// 171000.
constexpr int32_t k47_30North = 171000;

ProgramState CastAt(const char* place, const ClockTime& moment) {
  return test::CastChartAt(place, moment);
}

// Fills only the name, the date and the place; the minutes stay 3 and 30 whatever degrees are
// passed, so the default place is 19°03', 47°30', and every other field keeps its default.
LifeEvent Event(const char* name, int32_t year, int32_t month, int32_t day,
                int32_t longitudeDegrees = 19, int32_t latitudeDegrees = 47) {
  LifeEvent event;
  event.name = QString::fromUtf8(name);
  event.time.year = year;
  event.time.month = month;
  event.time.day = day;
  event.longitudeDegrees = longitudeDegrees;
  event.longitudeMinutes = 3;
  event.latitudeDegrees = latitudeDegrees;
  event.latitudeMinutes = 30;
  return event;
}

// --- The direction helpers on the listing's worked cases -------------------

TEST(RectificationHelpersTest, MidheavenDirectionWorkedCases) {
  // Each case gives the natal Midheaven in degrees, the age in days, and the expected direct and
  // converse longitudes with their windows.
  struct Case {
    double natalMc;
    int32_t age;
    double directLongitude, directLow, directHigh;
    double converseLongitude, converseLow, converseHigh;
  };
  const Case cases[] = {
      // 100 days after birth.
      {89.75, 100, 89.9953765249, 89.7453765249, 90.2453765249, 89.5096234751, 89.2596234751,
       89.7596234751},
      // On the birth day: the natal Midheaven through both tables.
      {89.75, 0, 89.7525, 89.5025, 90.0025, 89.7525, 89.5025, 90.0025},
      // 100 days before birth: the directed window runs through 0° Aries.
      {0.05, -100, 359.75265091, 359.50265091, 0.00265091, 0.34634909, 0.09634909, 0.59634909},
      // The same event after birth swaps the two.
      {0.05, 100, 0.34634909, 0.09634909, 0.59634909, 359.75265091, 359.50265091, 0.00265091},
  };
  // The row for latitude 47°30', used by every case.
  const ObliqueAscensionRow row = BuildObliqueAscensionRow(k47_30North);
  for (const Case& c : cases) {
    const double natalRa = ComputeNatalMcRightAscension(c.natalMc).value;
    const double arc = DirectionArc(c.age);
    const DirectedPoint direct =
        ComputeDirectedPoint(DirectionColumn::kDirectMc, natalRa, arc, row);
    const DirectedPoint converse =
        ComputeDirectedPoint(DirectionColumn::kConverseMc, natalRa, arc, row);
    // The window reaches 0.25° either side: 89.9953765249 gives 89.7453765249 to 90.2453765249,
    // while 359.75265091 gives a high of 360.00265091, wrapped to 0.00265091, so the high can lie
    // below the low.
    const DirectionWindow dw = DirectionWindowAround(direct.longitude, 0.25);
    const DirectionWindow cw = DirectionWindowAround(converse.longitude, 0.25);
    EXPECT_NEAR(c.directLongitude, direct.longitude, 1e-8) << c.natalMc << " " << c.age;
    EXPECT_NEAR(c.directLow, dw.low, 1e-8) << c.age;
    EXPECT_NEAR(c.directHigh, dw.high, 1e-8) << c.age;
    EXPECT_NEAR(c.converseLongitude, converse.longitude, 1e-8) << c.age;
    EXPECT_NEAR(c.converseLow, cw.low, 1e-8) << c.age;
    EXPECT_NEAR(c.converseHigh, cw.high, 1e-8) << c.age;
  }
}

// RAMC and arc are in minutes of arc, 21600 to the circle, and the hit is in degrees. The
// Midheaven columns take the hit's right ascension and subtract the arc (direct) or add it
// (converse): 5400 − 300 = 5100, 5400 + 300 = 5700, and 0 − 300 wraps to 21300.
TEST(RectificationHelpersTest, RequiredNatalRamcInvertsEachColumn) {
  const ObliqueAscensionRow row = BuildObliqueAscensionRow(k47_30North);
  constexpr auto kDmc = DirectionColumn::kDirectMc;
  constexpr auto kCmc = DirectionColumn::kConverseMc;
  constexpr auto kDasc = DirectionColumn::kDirectAscendant;
  constexpr auto kCasc = DirectionColumn::kConverseAscendant;
  struct Case {
    DirectionColumn column;
    double hit;  // degrees
    double arc;
    double ramc;
  };
  // The Ascendant cases come out as the oblique ascension less a quarter circle, moved by the arc:
  // 6185.7 − 3000 − 5400 = −2214.3, which wraps to 19385.7, and 6185.7 + 3000 − 5400 = 3785.7.
  const Case cases[] = {
      {kDmc, 90, 300, 5100},  // right ascension 5400 exactly
      {kCmc, 90, 300, 5700},
      {kDmc, 0, 300, 21300},   // below 0: one circle added
      {kCmc, 360, 300, 300},   // an aspect point at 360°: the table's last element
      {kCmc, 360, 0, 0},       // 21600 exactly: one circle taken off
      {kDmc, 90, -300, 5700},  // an event before birth
      // Our row gives the point 123.4° the oblique ascension 6185.7 (47°30').
      {kDasc, 123.4, 3000, 19385.7},
      {kCasc, 123.4, 3000, 3785.7},
      {kDasc, 0, 0, 16200},
      {kCasc, 360, 0, 16200},  // the row's last entry, nothing read past it
  };
  // The oblique ascension that the Ascendant cases are built on.
  EXPECT_NEAR(6185.7, ObliqueAscensionOfLongitude(row, 123.4), 1e-9);
  for (const Case& c : cases) {
    EXPECT_NEAR(c.ramc, RequiredNatalRamc(c.column, c.hit, c.arc, row), 1e-9)
        << static_cast<int>(c.column) << " " << c.hit << " " << c.arc;
  }
  // Each inverts its column's direction: the directed angle of the required
  // RAMC stands on the hit.
  for (const DirectionColumn column : kDirectionColumns) {
    for (const double hit : {17.25, 123.4, 250.0, 359.9}) {
      // The arc for an age of 12345 days, tried at four hits around the circle; each round trip
      // must land within 0.02°.
      const double arc = DirectionArc(12345);
      const double ramc = RequiredNatalRamc(column, hit, arc, row);
      EXPECT_NEAR(hit, ComputeDirectedPoint(column, ramc, arc, row).longitude, 0.02)
          << static_cast<int>(column) << " " << hit;
    }
  }
}

// The Midheaven longitude here is in seconds of arc: a full circle of 1296000 gives 86400 s,
// values past it stay at 86400, and negatives stay at 0.
TEST(RectificationHelpersTest, SiderealTimeOfMcLongitude) {
  struct Case {
    double mc;
    double seconds;
  };
  const Case cases[] = {
      {0, 0},           {1962, 120},      {3924, 240}, {1292076, 86160},
      {1296000, 86400}, {1300000, 86400}, {-5, 0},
  };
  for (const Case& c : cases) EXPECT_DOUBLE_EQ(c.seconds, SiderealTimeOfMcLongitude(c.mc)) << c.mc;
  // Between the 1292076 and 1296000 points, the result lies strictly between their 86160 and
  // 86400.
  EXPECT_GT(SiderealTimeOfMcLongitude(1294000), 86160);
  EXPECT_LT(SiderealTimeOfMcLongitude(1294000), 86400);
}

// Rounds to whole seconds, with halves going to the even second (3598.5 to 3598, 3599.5 to 3600);
// the day's end prints as 24:00:00 and does not wrap to 00.
TEST(RectificationHelpersTest, OneTimeFormat) {
  struct Case {
    double seconds;
    const char* text;
  };
  const Case cases[] = {
      {45296, "(12:34:56)"},  {7, "(00:00:07)"},      {3598.5, "(00:59:58)"},
      {3599.5, "(01:00:00)"}, {3659.6, "(01:01:00)"}, {86399.6, "(24:00:00)"},
      {86400, "(24:00:00)"},  {0, "(00:00:00)"},      {59.6, "(00:01:00)"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(QString::fromLatin1(c.text), FormatCandidateTime(c.seconds)) << c.seconds;
  }
}

// A result before midnight is moved on by whole sidereal days into the day; 3600 sidereal seconds
// at zero GST, longitude and zone give 3600 × 86164.0909 / 86400 = 3590.170 clock seconds.
TEST(RectificationHelpersTest, ClockTimeWrapsBySiderealDays) {
  struct Case {
    double sidereal;
    int32_t gst0, longitude, zone, daylightSaving;
    double clock;
    const char* text;
  };
  // The wraps worked through: −19035.207 + 86164.0909 = 67128.884, and −86628.960 + 2 × 86164.0909
  // ≈ 85699.222.
  const Case cases[] = {
      // Before the wrap -19035.207 s; one sidereal day later.
      // Before the wrap -19035.207 s; one sidereal day (86164.0909 s) later.
      {37632.82, 55754, 68640, 1, 0, 67128.884, "(18:38:49)"},
      {86000, 0, 0, 1, 1, 6801.092, "(01:53:21)"},
      // More than a day before (-86628.960): two sidereal days.
      {100, 86000, 68640, 1, 0, 85699.221, "(23:48:19)"},
      {3600, 0, 0, 0, 0, 3590.170, "(00:59:50)"},
  };
  for (const Case& c : cases) {
    const double t =
        ClockTimeOfSiderealTime(c.sidereal, c.gst0, c.longitude, c.zone, c.daylightSaving);
    EXPECT_NEAR(c.clock, t, 1e-3) << c.sidereal;
    EXPECT_EQ(QString::fromLatin1(c.text), FormatCandidateTime(t)) << c.sidereal;
  }
  EXPECT_NEAR(86164.0909, static_cast<double>(kSiderealDaySolarSeconds), 1e-4);
}

// A candidate time cast back through the engine's sidereal time gives the
// sidereal time asked for.
TEST(RectificationHelpersTest, CandidateTimeCastsBackToItsSiderealTime) {
  // A fixed seed, so every run draws the same 4000 cases.
  std::mt19937 random(22);
  std::uniform_real_distribution<double> sidereal(0, 86400);
  // Days stop at 28 so every month is valid; longitudes span ±648000 arcseconds, that is ±180°.
  std::uniform_int_distribution<int32_t> year(1901, 2077), month(1, 12), day(1, 28), zone(-5, 5),
      summer(0, 1), longitude(-648000, 648000);
  int checked = 0;
  for (int i = 0; i < 4000; ++i) {
    const double st = sidereal(random);
    int32_t y = year(random), m = month(random), d = day(random);
    int32_t dayNumber = DayNumberOfDate(y, m, d);
    const EphemerisDay& record = ephemerisTable[EphemerisRecordOfDay(dayNumber)];
    // Sidereal time at 0h for the drawn day, in seconds, taken from that day's ephemeris record.
    const int32_t gst0 = record.gstHour * 3600 + record.gstMinute * 60 + record.gstSecond;
    const int32_t z = zone(random), s = summer(random), lon = longitude(random);
    const double t = ClockTimeOfSiderealTime(st, gst0, lon, z, s);
    ASSERT_GE(t, 0) << i;
    ASSERT_LE(t, 86400) << i;
    const int64_t whole = std::llround(t);
    // A time that rounds to 86400 cannot be given as an hour, minute and second of the same day,
    // so it is skipped; the final count allows at most 99 such skips.
    if (whole >= 86400) continue;
    int32_t sh = 0, sm = 0;
    double ss = 0, fraction = 0;
    ComputeSiderealTime(static_cast<int32_t>(whole / 3600), static_cast<int32_t>(whole % 3600 / 60),
                        static_cast<int32_t>(whole % 60), z, s, sh, sm, ss, lon, dayNumber,
                        fraction);
    // Measured around the day's circle, so 86399 s against 1 s misses by 2 s, not by 86398.
    double miss = std::fabs(sh * 3600 + sm * 60 + ss - st);
    miss = std::min(miss, 86400 - miss);
    EXPECT_LT(miss, 2.0) << i << ": st " << st << " t " << t;
    ++checked;
  }
  EXPECT_GT(checked, 3900);
}

// A hit on the natal Midheaven itself at age 0 gives back the chart's own
// clock time.
TEST(RectificationHelpersTest, HitOnTheNatalMidheavenGivesTheBirthTime) {
  // Births across the whole day, some within minutes of midnight, where a wrap by a sidereal day
  // would show.
  const ClockTime births[] = {
      {1962, 3, 10, 0, 5, 0},  {1975, 7, 1, 0, 40, 30},  {1988, 12, 24, 6, 12, 9},
      {1999, 8, 11, 12, 0, 0}, {2003, 6, 30, 18, 59, 1}, {1931, 5, 2, 23, 20, 0},
      {2020, 1, 1, 23, 55, 0}, {1950, 10, 28, 3, 3, 3},
  };
  for (const char* place : {"Budapest", "Szeged", "Debrecen", "Bécs"}) {
    for (const ClockTime& birth : births) {
      const ProgramState state = CastAt(place, birth);
      const RectificationChart chart = RectificationChartOf(state);
      const ObliqueAscensionRow row = BuildObliqueAscensionRow(chart.latitude);
      // At arc 0 the direct Midheaven column inverts straight back to the natal RAMC, so the
      // candidate time should be the birth time itself.
      const double ramc = RequiredNatalRamc(DirectionColumn::kDirectMc, chart.natalMc, 0, row);
      const double t = CandidateBirthTime(chart, ramc);
      const double clock = birth.hour * 3600 + birth.minute * 60 + birth.second;
      EXPECT_NEAR(clock, t, 3.0) << place << " " << birth.year << " " << birth.hour << ":"
                                 << birth.minute;
    }
  }
}

// --- Whole listings ----------------------------------------------------------

class RectificationListingTest : public testing::Test {
 protected:
  // Rows start at index 1. Row 6 has no name, and the listings below stop before it although the
  // count is 7.
  RectificationListingTest() {
    table_.present = true;
    table_.events[1] = Event("Iskola", 1981, 9, 1);
    table_.events[2] = Event("Érettségi", 1993, 6, 5);
    table_.events[3] = Event("Külföldi munka", 1998, 11, 30, -74, 40);  // New York
    table_.events[4] = Event("Házasság", 2001, 5, 19);
    table_.events[5] = Event("Gyermek", 2004, 2, 29, 21, 46);
    table_.events[6] = Event("", 2006, 3, 3);
    table_.events[7] = Event("Költözés", 2010, 10, 10);
    table_.count = 7;
  }

  // Lists the fixture's chart afresh on each call; the orb is in hundredths of a degree, 99
  // meaning 0.99°.
  RectificationListing Run(int32_t orb) const {
    return BuildRectificationListing(RectificationChartOf(state_), table_, orb);
  }

  // Cast at Budapest at 14:30:00; the expected candidate times cluster around that moment.
  ProgramState state_ = CastAt("Budapest", {1975, 6, 15, 14, 30, 0});
  LifeEventTable table_;
};

TEST_F(RectificationListingTest, ThreeMemosLineByLine) {
  const RectificationListing listing = Run(99);
  const QStringList names = {
      QStringLiteral("1. 1981.09.01. Iskola"),         QStringLiteral("2. 1993.06.05. Érettségi"),
      QStringLiteral("3. 1998.11.30. Külföldi munka"), QStringLiteral("4. 2001.05.19. Házasság"),
      QStringLiteral("5. 2004.02.29. Gyermek"),
  };
  EXPECT_EQ(names, listing.names);
  // All three lists hold one line per listed row.
  ASSERT_EQ(5, listing.hits.size());
  ASSERT_EQ(5, listing.times.size());
  for (int k = 0; k < 5; ++k) {
    const QString& hits = listing.hits[k];
    const QString& times = listing.times[k];
    // Each times line starts with its row number, for example "1. ".
    EXPECT_TRUE(times.startsWith(QString::number(k + 1) + QStringLiteral(". ")))
        << times.toStdString();
    // The house label, three blanks, four columns each closed by "; ".
    EXPECT_EQ(4, hits.count(QStringLiteral("; "))) << hits.toStdString();
    // The last column may end in one blank or two after its semicolon.
    EXPECT_TRUE(hits.endsWith(QStringLiteral("; ")) || hits.endsWith(QStringLiteral(";  ")));
    // A time for every body with a hit, each "(hh:mm:ss) ".
    static const QRegularExpression entry(
        QStringLiteral("[MNOPRSTVW][A-J]([MNOPRSTVW][A-J])*"
                       "\\((\\d\\d):(\\d\\d):(\\d\\d)\\) "));
    // Skips the number prefix, up to the first blank.
    QString rest = times.mid(times.indexOf(QLatin1Char(' ')) + 1);
    while (!rest.isEmpty()) {
      const QRegularExpressionMatch match = entry.match(rest);
      // Each entry must begin exactly where the last one ended, so no text can slip between
      // entries unmatched.
      ASSERT_TRUE(match.hasMatch() && match.capturedStart() == 0) << rest.toStdString();
      EXPECT_LE(match.captured(2).toInt(), 24);
      EXPECT_LE(match.captured(3).toInt(), 59);
      EXPECT_LE(match.captured(4).toInt(), 59);
      // Consumes the matched entry, its trailing blank included.
      rest = rest.mid(match.capturedLength());
    }
  }
  // The lines as this chart gives them: every candidate time lies within a
  // few minutes of the chart's own 14:30:00, as an orb of 0.99° allows.
  const QStringList hits = {
      QStringLiteral("2   OAMD; ...;  ...;  ...;  "),
      QStringLiteral("vww   SF; ...;  TARD; ...;  "),
      QStringLiteral("5   ...;  VI; ...;  PD; "),
      QStringLiteral("8   PH; ND; ...;  MJ; "),
      QStringLiteral("x   ...;  RJ; VC; ...;  "),
  };
  const QStringList times = {
      QStringLiteral("1. OA(14:31:29) MD(14:32:44) "),
      QStringLiteral("2. SF(14:26:57) TA(14:31:10) RD(14:32:55) "),
      QStringLiteral("3. VI(14:27:08) PD(14:32:54) "),
      QStringLiteral("4. PH(14:31:30) ND(14:33:00) MJ(14:28:09) "),
      QStringLiteral("5. RJ(14:32:18) VC(14:32:00) "),
  };
  EXPECT_EQ(hits, listing.hits);
  EXPECT_EQ(times, listing.times);
}

TEST_F(RectificationListingTest, EventsAndOrbs) {
  // A count of 0 leaves all three lists empty.
  table_.count = 0;
  RectificationListing listing = Run(25);
  EXPECT_TRUE(listing.names.isEmpty() && listing.hits.isEmpty() && listing.times.isEmpty());

  // A count past the table lists its 20 rows.
  for (int n = 1; n <= kMaxLifeEvents; ++n) table_.events[n] = Event("Esemény", 1976 + n, 3, 5);
  // A count of 25 against kMaxLifeEvents rows: the listing stops at row 20, whose year is 1976 +
  // 20 = 1996.
  table_.count = 25;
  listing = Run(25);
  ASSERT_EQ(20, listing.names.size());
  EXPECT_EQ(QStringLiteral("20. 1996.03.05. Esemény"), listing.names[19]);
  // Two-digit numbers keep the ". " separator.
  EXPECT_EQ(QStringLiteral("12. "), listing.times[11].left(4));

  // A wider orb never loses a hit of a narrower one.
  table_.count = 20;
  const RectificationListing narrow = Run(1);
  const RectificationListing wide = Run(99);
  for (int k = 0; k < 20; ++k) {
    EXPECT_LE(narrow.times[k].size(), wide.times[k].size()) << k;
  }
}

TEST_F(RectificationListingTest, NoReturnBeforeTheTablesStartLeavesTheHouseEmpty) {
  // A Sun in Cancer has not come back by early 1900.
  table_.events[1] = Event("Korai", 1900, 1, 5);
  table_.count = 1;
  const RectificationListing listing = Run(25);
  ASSERT_EQ(1, listing.hits.size());
  // With no return, the house label is blank and the line opens with blanks.
  EXPECT_TRUE(listing.hits[0].startsWith(QStringLiteral("   ."))) << listing.hits[0].toStdString();
  // With a return the label comes first.
  table_.events[1] = Event("Később", 1901, 1, 5);
  EXPECT_NE(QLatin1Char(' '), Run(25).hits[0].at(0));
}

TEST_F(RectificationListingTest, LeavesTheChartAloneAndRepeats) {
  // Snapshots of the chart and of the shown chart, neither of which the listing may change.
  const ChartState before = state_.chart;
  const ShownChart shownBefore = state_.shown;
  const RectificationListing first = Run(50);

  EXPECT_TRUE(test::SameShownChart(shownBefore, state_.shown));
  EXPECT_TRUE(test::SameChartState(before, state_.chart));

  // A second run on the untouched state gives identical lists.
  const RectificationListing again = Run(50);
  EXPECT_EQ(first.names, again.names);
  EXPECT_EQ(first.hits, again.hits);
  EXPECT_EQ(first.times, again.times);
}

}  // namespace
}  // namespace kelmora
