// The direction machinery against worked values. Where a worked value rests
// on a table element, the element is the one our built tables hold (for
// example 940 at longitudeToRaTable[103]).
#include "techniques/direction_columns.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/crossing_search.h"
#include "engine/solar_return.h"
#include "tables/tables.h"

namespace kelmora {
namespace {

// 47°30' north in arc-seconds: 47 × 3600 + 30 × 60 = 171000.
constexpr int32_t k47_30North = 171000;

// x is in arc-minutes of the circle (17° is 1020). The value lies between the two table elements
// it falls between, low + (high − low) × the fraction of the step. At 1015 the fraction is one
// half, so 931 + 0.5 × 9 = 935.5. Inputs below 0 read the first element and inputs past 21600 read
// the last.
TEST(TenMinuteTableTest, InterpolatesBetweenItsTwoElements) {
  struct Case {
    double x;
    double value;
    int32_t low;
    int32_t high;
  };
  const Case cases[] = {
      {0, 0, 0, 9},                  // the first element
      {5400, 5400, 5400, 5411},      // on a step: weight zero
      {1020, 940, 940, 949},         // 17°: element 103 as our table holds it
      {1015, 935.5, 931, 940},       // 16°55': halfway into element 103
      {21600, 21600, 21600, 21600},  // the last element, nothing read after it
      {25000, 21600, 21600, 21600},  // held to the circle
      {-5, 0, 0, 9},
  };
  // Each expectation streams x, so a failure names the case that broke.
  for (const Case& c : cases) {
    const TenMinuteValue v = InterpolateTenMinuteTable(longitudeToRaTable, c.x);
    EXPECT_DOUBLE_EQ(c.value, v.value) << c.x;
    EXPECT_EQ(c.low, v.low) << c.x;
    EXPECT_EQ(c.high, v.high) << c.x;
  }
  // The inverse table ends on 21600 as well, so a sum held at 21600 reads back as the full circle.
  EXPECT_EQ(21600, InterpolateTenMinuteTable(raToLongitudeTable, 21600).value);
}

// The arc is proportional to the age, 0.16191768325030578 per unit (3660 gives 592.6187…, −1 gives
// −0.1619…). The direct column adds the arc to the natal right ascension and the converse column
// subtracts it, for example 7546.096 ± 1619.1768 = 9165.2728 and 5926.9192. Each sum is then
// turned into a longitude through the inverse table.
TEST(MidheavenDirectionTest, WorkedExamples) {
  struct Case {
    double natalMc;
    int32_t age;
    double natalRa;
    double arc;
    double directRa;
    double directLongitude;
    double converseRa;
    double converseLongitude;
  };
  const Case cases[] = {
      {90, 3660, 5400, 592.6187206961191, 5992.618720696119, 99.07261414377513, 4807.381279303881,
       80.92738585622487},
      {123.456, 10000, 7546.0960000000005, 1619.1768325030578, 9165.272832503058, 150.6966685958894,
       5926.9191674969425, 98.06531945828237},
      {0, -1, 0, -0.16191768325030578, 21599.83808231675, 359.9970315091404, 0.16191768325030578,
       0.0029684908595889394},
  };
  const ObliqueAscensionRow row = BuildObliqueAscensionRow(k47_30North);
  for (const Case& c : cases) {
    // The natal MC in degrees becomes arc-minutes, 123.456 × 60 = 7407.36. That value is
    // interpolated through the table, giving 7546.096, which lies between the elements 7538 and
    // 7549 checked below.
    const double natalRa = ComputeNatalMcRightAscension(c.natalMc).value;
    EXPECT_DOUBLE_EQ(c.natalRa, natalRa) << c.natalMc;
    const double arc = DirectionArc(c.age);
    EXPECT_DOUBLE_EQ(c.arc, arc);
    // For age −1 at MC 0 the direct sum −0.1619 is brought into the circle as 21599.838, so its
    // longitude lands just short of 360.
    const DirectedPoint direct =
        ComputeDirectedPoint(DirectionColumn::kDirectMc, natalRa, arc, row);
    const DirectedPoint converse =
        ComputeDirectedPoint(DirectionColumn::kConverseMc, natalRa, arc, row);
    EXPECT_DOUBLE_EQ(c.directRa, direct.ascension) << c.natalMc;
    EXPECT_DOUBLE_EQ(c.directLongitude, direct.longitude) << c.natalMc;
    EXPECT_DOUBLE_EQ(c.converseRa, converse.ascension) << c.natalMc;
    EXPECT_DOUBLE_EQ(c.converseLongitude, converse.longitude) << c.natalMc;
  }
  EXPECT_DOUBLE_EQ(7407.360000000001, 123.456 * 60);
  EXPECT_EQ(7538, ComputeNatalMcRightAscension(123.456).low);
  EXPECT_EQ(7549, ComputeNatalMcRightAscension(123.456).high);
}

// CorrectedOnce adds or subtracts one circle of 21600: −0.5 becomes 21599.5, 21600.5 becomes 0.5,
// and 21600 exactly becomes 0.
TEST(MidheavenDirectionTest, OneCorrectionIntoTheCircle) {
  EXPECT_EQ(0, CorrectedOnce(21600.0L));
  EXPECT_EQ(0, CorrectedOnce(0.0L));
  EXPECT_DOUBLE_EQ(21599.5, CorrectedOnce(-0.5L));
  EXPECT_DOUBLE_EQ(0.5, CorrectedOnce(21600.5L));
  // A sum just below the circle is kept as 21600, whose longitude is 360.
  const double kept = CorrectedOnce(21600.0L - 1e-13L);
  // 21600 − 1e-13 is only representable as a long double. Converted to double it rounds to 21600,
  // so the value is not brought back to 0.
  EXPECT_EQ(21600, kept);
  EXPECT_EQ(21600, InterpolateTenMinuteTable(raToLongitudeTable, kept).value);
  // Age 0 of a Midheaven at 17°: the round trip through our tables.
  const ObliqueAscensionRow row = BuildObliqueAscensionRow(k47_30North);
  // At 17° the interpolation lands exactly on element 103, so the natal right ascension is the
  // integer 940.
  const double ra17 = ComputeNatalMcRightAscension(17).value;
  EXPECT_EQ(940, ra17);
  // With a zero arc the direct and converse sums are the same number, so both columns must give
  // the same longitude.
  EXPECT_EQ(ComputeDirectedPoint(DirectionColumn::kDirectMc, ra17, 0, row).longitude,
            ComputeDirectedPoint(DirectionColumn::kConverseMc, ra17, 0, row).longitude);
}

// The row's entries come from the two table rows around the latitude, weighted by how far it lies
// past the lower row. 59°30' gives (2603 + 2478) / 2 = 2540.5. Latitudes at or above 59° keep row
// 59 as the lower row and extrapolate along the 59–60 slope, so 65° gives 2478 − 5 × 125 = 1853.
// Latitudes below 42° extrapolate from row 42.
TEST(ObliqueAscensionRowTest, LatitudeWeights) {
  struct Case {
    int32_t latitude;  // arc-seconds
    int32_t lowerRow;
    double entry90;  // the row's entry for 90°
  };
  const Case cases[] = {
      {171000, 47, 3704.5},  // 47°30': halfway between 3737 and 3672
      {151200, 42, 4015},    // 42°: row 42 itself
      {216000, 59, 2478},    // 60°: row 60 itself
      {214200, 59, 2540.5},  // 59°30'
      {219600, 59, 2353},    // 61°: twice row 60 minus row 59
      {234000, 59, 1853},    // 65°: extrapolated beyond row 60
      {150840, 42, 4020.3},  // 41°54': a tenth beyond row 42
  };
  for (const Case& c : cases) {
    const ObliqueAscensionRow row = BuildObliqueAscensionRow(c.latitude);
    EXPECT_EQ(c.lowerRow, row.latitudeDegrees) << c.latitude;
    EXPECT_NEAR(c.entry90, row.entries[90], 1e-9) << c.latitude;
    // For every latitude in the cases, the entries at 0°, 180° and 360° are 0, 10800 and 21600.
    EXPECT_EQ(0, row.entries[0]) << c.latitude;
    EXPECT_EQ(10800, row.entries[180]) << c.latitude;
    EXPECT_EQ(21600, row.entries[360]) << c.latitude;
  }
  const ObliqueAscensionRow at42 = BuildObliqueAscensionRow(151200);
  const ObliqueAscensionRow at60 = BuildObliqueAscensionRow(216000);
  // At a whole-degree latitude the weight lands exactly on a table row, so every one of the 361
  // entries must equal that row.
  for (int d = 0; d <= 360; ++d) {
    EXPECT_EQ(obliqueAscensionTable[42][d], at42.entries[d]) << d;
    EXPECT_EQ(obliqueAscensionTable[60][d], at60.entries[d]) << d;
  }
}

TEST(ObliqueAscensionRowTest, SouthernLatitudeExtrapolatesFromRow42) {
  // 47°30' south: degree -47 held to 42, weight 90.5. Our rows 42 and 43 hold
  // 541/529 at 16° and 576/562 at 17°.
  const ObliqueAscensionRow row = BuildObliqueAscensionRow(-k47_30North);
  EXPECT_EQ(42, row.latitudeDegrees);
  EXPECT_EQ(-47.5, row.latitude);
  // 1615 = 541 + 89.5 × 12, the amount by which row 43 falls below row 42 at 16°. Likewise 1829 =
  // 576 + 89.5 × 14.
  EXPECT_EQ(1615, row.entries[16]);
  EXPECT_EQ(1829, row.entries[17]);
  // The row no longer rises throughout: the first entry above 10800 lies
  // before 180°.
  EXPECT_NEAR(171.82, LongitudeOfObliqueAscension(row, 10800), 0.01);
}

// The longitude is found by locating the first entry above the oblique ascension and interpolating
// within that degree. For row 47, entry 359 is 21571 and the step to 21600 is 29, so 21599.5 gives
// 359 + 28.5/29. At 47°30', 5400 lies 25/52 of the way into degree 113. Values at or past 21600
// give 360, and values below 0 give 0.
TEST(ObliqueAscensionTest, LongitudeOfObliqueAscension) {
  const ObliqueAscensionRow at47_30 = BuildObliqueAscensionRow(k47_30North);
  const ObliqueAscensionRow at47 = BuildObliqueAscensionRow(47 * 3600);
  struct Case {
    const ObliqueAscensionRow* row;
    double oa;
    double longitude;
  };
  const Case cases[] = {
      {&at47_30, 5400, 113.48076923076924},
      {&at47_30, 0, 0},
      {&at47_30, 10800, 180},
      {&at47_30, at47_30.entries[45], 45},
      {&at47, 21585.5, 359.5},
      {&at47, 21599.5, 359 + 28.5 / 29},
      {&at47_30, 21600, 360},  // no entry above: the end of the row
      {&at47_30, 30000, 360},
      {&at47_30, -1, 0},
  };
  for (const Case& c : cases) {
    EXPECT_DOUBLE_EQ(c.longitude, LongitudeOfObliqueAscension(*c.row, c.oa)) << c.oa;
  }
  // On these northern rows 10800 maps to 180 exactly, and each entry maps back to its own whole
  // degree.
  for (int32_t latitude : {151200, 171000, 190800, 216000}) {
    const ObliqueAscensionRow row = BuildObliqueAscensionRow(latitude);
    EXPECT_EQ(180, LongitudeOfObliqueAscension(row, 10800)) << latitude;
    for (int d : {1, 17, 90, 269, 359}) {
      EXPECT_EQ(d, LongitudeOfObliqueAscension(row, row.entries[d])) << latitude << " " << d;
    }
  }
}

TEST(ObliqueAscensionTest, BisectionFindsTheEntryTheUpwardSearchFinds) {
  // A row marked rising is searched by bisection. Clearing the flag on a copy forces the upward
  // scan over the same entries, and both searches must agree on a 7.3 grid and on every entry
  // itself.
  for (int32_t latitude : {151200, 171000, 180000, 213000, 216000, 234000}) {
    const ObliqueAscensionRow row = BuildObliqueAscensionRow(latitude);
    ASSERT_TRUE(row.rising) << latitude;
    ObliqueAscensionRow scanned = row;
    scanned.rising = false;
    for (double oa = 0; oa < 21600; oa += 7.3) {
      EXPECT_EQ(LongitudeOfObliqueAscension(scanned, oa), LongitudeOfObliqueAscension(row, oa))
          << latitude << " " << oa;
    }
    for (int d = 0; d <= 360; ++d) {
      EXPECT_EQ(LongitudeOfObliqueAscension(scanned, row.entries[d]),
                LongitudeOfObliqueAscension(row, row.entries[d]));
    }
  }
  // A southern row built by extrapolation is not marked rising, so it is always scanned upward.
  EXPECT_FALSE(BuildObliqueAscensionRow(-171000).rising);
}

// This is the forward direction: a longitude is interpolated between its two whole-degree entries.
// Values past 360 are held at 21600 and values below 0 are held at 0. Between 359° and 360° the
// interpolation runs up to 21600.
TEST(ObliqueAscensionTest, ObliqueAscensionOfLongitude) {
  const ObliqueAscensionRow row = BuildObliqueAscensionRow(k47_30North);
  EXPECT_EQ(0, ObliqueAscensionOfLongitude(row, 0));
  EXPECT_EQ(3704.5, ObliqueAscensionOfLongitude(row, 90));
  EXPECT_EQ(21600, ObliqueAscensionOfLongitude(row, 360));
  EXPECT_EQ(21600, ObliqueAscensionOfLongitude(row, 400));
  EXPECT_EQ(0, ObliqueAscensionOfLongitude(row, -3));
  const double half = (row.entries[12] + row.entries[13]) / 2;
  EXPECT_DOUBLE_EQ(half, ObliqueAscensionOfLongitude(row, 12.5));
  EXPECT_DOUBLE_EQ((row.entries[359] + 21600) / 2, ObliqueAscensionOfLongitude(row, 359.5));
  // The two directions are inverse within a degree.
  for (double x : {0.25, 45.0, 113.48, 271.9, 359.75}) {
    EXPECT_NEAR(x, LongitudeOfObliqueAscension(row, ObliqueAscensionOfLongitude(row, x)), 1e-9);
  }
}

TEST(AscendantDirectionTest, FromTheMidheavensRightAscension) {
  // The Ascendant's oblique ascension is the MC's right ascension plus 5400, brought into the
  // circle: 16200 + 5400 wraps to 0, and 21599 gives 5399.
  EXPECT_EQ(10800, AscendantObliqueAscension(5400));
  EXPECT_EQ(0, AscendantObliqueAscension(16200));
  EXPECT_EQ(5399, AscendantObliqueAscension(21599));
  for (int32_t latitude : {151200, 171000, 216000}) {
    const ObliqueAscensionRow row = BuildObliqueAscensionRow(latitude);
    EXPECT_EQ(180, ComputeDirectedPoint(DirectionColumn::kDirectAscendant, 5400, 0, row).longitude);
    EXPECT_EQ(0,
              ComputeDirectedPoint(DirectionColumn::kConverseAscendant, 16200, 0, row).longitude);
  }
  const ObliqueAscensionRow row = BuildObliqueAscensionRow(k47_30North);
  // A right ascension of 0 gives an oblique ascension of 5400, which at 47°30' is the 113.48…°
  // found in the oblique ascension test.
  EXPECT_DOUBLE_EQ(113.48076923076924,
                   ComputeDirectedPoint(DirectionColumn::kDirectAscendant, 0, 0, row).longitude);
  // Age 0: the direct and the converse Ascendant coincide; an arc moves
  // them apart in opposite senses.
  const DirectedPoint d = ComputeDirectedPoint(DirectionColumn::kDirectAscendant, 3000, 100, row);
  const DirectedPoint c = ComputeDirectedPoint(DirectionColumn::kConverseAscendant, 3000, 100, row);
  // The direct sum is 3000 + 100 + 5400 = 8500; the converse sum is 3000 − 100 + 5400 = 8300.
  EXPECT_EQ(8500, d.ascension);
  EXPECT_EQ(8300, c.ascension);
  EXPECT_GT(d.longitude, c.longitude);
}

TEST(DirectionWindowTest, EdgesAndTheWrapThroughAries) {
  const double orb = PrimaryDirectionOrb();
  EXPECT_EQ(0.0023493140270858816, orb);

  // The window runs from λ − orb to λ + orb. When it does not cross 0°, both ends count as inside.
  const DirectionWindow at100 = DirectionWindowAround(100, orb);
  EXPECT_NEAR(99.99765, at100.low, 1e-5);
  EXPECT_NEAR(100.00235, at100.high, 1e-5);
  EXPECT_TRUE(InDirectionWindow(at100, at100.high));
  EXPECT_TRUE(InDirectionWindow(at100, at100.low));
  EXPECT_FALSE(InDirectionWindow(at100, std::nextafter(at100.high, 400.0)));

  // At λ = 0.001 the low end wraps to 360 − (orb − 0.001) = 359.99865, so low exceeds high. A
  // wrapped window counts 0° and 359.999 as inside but excludes both of its ends.
  const DirectionWindow nearZero = DirectionWindowAround(0.001, orb);
  EXPECT_GT(nearZero.low, nearZero.high);
  EXPECT_NEAR(359.99865, nearZero.low, 1e-5);
  EXPECT_NEAR(0.00335, nearZero.high, 1e-5);
  EXPECT_TRUE(InDirectionWindow(nearZero, 0));
  EXPECT_TRUE(InDirectionWindow(nearZero, 359.999));
  EXPECT_FALSE(InDirectionWindow(nearZero, nearZero.low));
  EXPECT_FALSE(InDirectionWindow(nearZero, nearZero.high));

  for (double lambda : {0.0, 360.0}) {
    const DirectionWindow w = DirectionWindowAround(lambda, orb);
    EXPECT_NEAR(359.99765, w.low, 1e-5) << lambda;
    EXPECT_NEAR(orb, w.high, 1e-15) << lambda;
    EXPECT_TRUE(InDirectionWindow(w, 0)) << lambda;
  }

  // At λ = orb the low end is exactly 0 and does not wrap, so 0 is inside as an end of an ordinary
  // window.
  const DirectionWindow atOrb = DirectionWindowAround(orb, orb);
  EXPECT_EQ(0, atOrb.low);
  EXPECT_TRUE(InDirectionWindow(atOrb, 0));

  // Here the high end wraps to orb / 2, so 0 falls inside the window but orb falls past its high
  // end.
  const DirectionWindow belowCircle = DirectionWindowAround(360 - orb / 2, orb);
  EXPECT_GT(belowCircle.low, belowCircle.high);
  EXPECT_NEAR(orb / 2, belowCircle.high, 1e-12);
  EXPECT_TRUE(InDirectionWindow(belowCircle, 0));
  EXPECT_FALSE(InDirectionWindow(belowCircle, orb));
}

TEST(AspectPointHitsTest, BodyOrderThenPointOrder) {
  // Every point is set to 300, far outside the window at 100, so any hit comes only from the
  // points changed below.
  AspectPointTable points{};
  for (auto& body : points) {
    for (double& p : body) p = 300;
  }
  const DirectionWindow window = DirectionWindowAround(100, PrimaryDirectionOrb());

  // With no hits the list is empty and its text is a null QString.
  EXPECT_TRUE(CollectAspectPointHits(points, window).Empty());
  EXPECT_EQ(QString(), CollectAspectPointHits(points, window).Text());

  points[kMoon][1] = 100;  // the Moon itself
  points[kSun][8] = 100;   // the Sun's +90 point
  DirectionHits hits = CollectAspectPointHits(points, window);
  EXPECT_EQ(QStringLiteral("RAMB"), hits.Text());
  ASSERT_EQ(2, hits.Count());
  // The Sun's hit comes first even though the Moon's point was set first, so hits are ordered by
  // body before point.
  EXPECT_EQ(kSun, hits.Hit(0).body);
  EXPECT_EQ(8, hits.Hit(0).point);

  AspectPointTable pair{};
  for (auto& body : pair) {
    for (double& p : body) p = 300;
  }
  // 100.001 lies within the orb of about 0.00235 around 100, so both bodies hit.
  pair[kMercury][1] = 100.001;
  pair[kVenus][1] = 100.001;
  EXPECT_EQ(QStringLiteral("MCMD"), CollectAspectPointHits(pair, window).Text());

  // The + and - point of an aspect read alike.
  AspectPointTable plus{};
  AspectPointTable minus{};
  for (auto* table : {&plus, &minus}) {
    for (auto& body : *table) {
      for (double& p : body) p = 300;
    }
  }
  plus[kMars][2] = 100;
  minus[kMars][3] = 100;
  // Mars's point 2 and point 3 give the same text. The Sun/Moon list differs from it.
  EXPECT_TRUE(CollectAspectPointHits(plus, window).SameText(CollectAspectPointHits(minus, window)));
  EXPECT_FALSE(CollectAspectPointHits(plus, window).SameText(hits));
}

TEST(SunHouseLabelTest, LabelsAndNone) {
  // Houses 1 to 12 have labels, while 0 and 13 give an empty QString.
  EXPECT_EQ(QStringLiteral("w"), SunHouseLabel(1));
  EXPECT_EQ(QStringLiteral("vww"), SunHouseLabel(7));
  EXPECT_EQ(QStringLiteral("12"), SunHouseLabel(12));
  EXPECT_EQ(QString(), SunHouseLabel(0));
  EXPECT_EQ(QString(), SunHouseLabel(13));
}

// The solar-return search the list uses, at the table's first year.
TEST(SolarReturnForDirectionsTest, CrossingsNearTheTablesStart) {
  struct Case {
    double target;
    int32_t fromDay;
    int32_t day;  // the crossing's day number, 0 for none
    int32_t hour, minute, second;
  };
  const int32_t march21 = kFirstEphemerisDay + 79;  // 1900-03-21
  const Case cases[] = {
      {0, march21 + 3, march21, 1, 39, 10},
      {kCircleArcsec - 100, march21 + 3, march21, 0, 58, 51},
      {1080000, kFirstEphemerisDay + 40, kFirstEphemerisDay + 19, 11, 32, 28},
      {1080000, kFirstEphemerisDay + 9, 0, 0, 0, 0},  // none before record 1
  };
  for (const Case& c : cases) {
    // Targets are in arc-seconds. Searching from three days after the 21 March wrap day, target 0
    // is found on that day at 01:39:10. Target 100″ short of the circle is found earlier the same
    // day, at 00:58:51, before the Sun crosses 0°.
    const auto found = CastLastSolarReturn(c.target, c.fromDay, k47_30North, 68640);
    if (c.day == 0) {
      // With no crossing before record 1, the house lookup returns 0 instead of a house.
      EXPECT_FALSE(found.has_value()) << c.target;
      EXPECT_EQ(0, SunHouseInLastSolarReturn(c.target, c.fromDay, k47_30North, 68640));
      continue;
    }
    ASSERT_TRUE(found.has_value()) << c.target;
    EXPECT_EQ(c.day, found->crossing.dayNumber) << c.target;
    EXPECT_EQ(c.hour, found->crossing.hour) << c.target;
    EXPECT_EQ(c.minute, found->crossing.minute) << c.target;
    EXPECT_EQ(c.second, found->crossing.second) << c.target;
    // A found return always carries a house from 1 to 12.
    EXPECT_GE(found->sunHouse, 1);
    EXPECT_LE(found->sunHouse, 12);
  }
}

}  // namespace
}  // namespace kelmora
