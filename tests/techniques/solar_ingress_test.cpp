// The solar ingress: the age arc, the pair list and the backward walk to the
// last return of the Sun to its natal longitude.
#include "techniques/solar_ingress.h"

#include <gtest/gtest.h>

#include "engine/crossing_search.h"
#include "engine/day_numbers.h"
#include "tables/tables.h"
#include "techniques/natal_cast.h"

namespace kelmora {
namespace {

int32_t Day(int32_t y, int32_t m, int32_t d) { return DayNumberOfDate(y, m, d); }

TEST(SolarIngressTest, AgeArcFoldsAtHalfCircle) {
  struct Case {
    int32_t days;
    double arc;
  };
  const Case cases[] = {{0, 0},
                        {1, 360.0 / 365},
                        {182, 65520.0 / 365},
                        {183, 360 - 65880.0 / 365},
                        {200, 360 - 72000.0 / 365},
                        {364, 360 - 131040.0 / 365},
                        {365, 0}};
  for (const Case& c : cases) EXPECT_DOUBLE_EQ(IngressAgeArc(c.days), c.arc) << c.days;
  EXPECT_NEAR(IngressAgeArc(182), 179.50685, 1e-5);
  EXPECT_DOUBLE_EQ(IngressAgeArc(182), IngressAgeArc(183));
  EXPECT_NEAR(IngressAgeArc(1), IngressAgeArc(364), 1e-9);
}

TEST(SolarIngressTest, PairsStrictlyInsideTheWindow) {
  SeparationMatrix separations{};
  for (int i = 1; i <= kBodyCount; ++i)
    for (int j = 1; j <= kBodyCount; ++j) separations[i][j] = i == j ? 0 : 90;
  // Day 0: every body with itself.
  const QString selfPairs = IngressArcPairs(separations, 0);
  EXPECT_EQ(selfPairs.size(), 40);
  EXPECT_TRUE(selfPairs.startsWith(QStringLiteral(" AMA BMB")));
  EXPECT_TRUE(selfPairs.endsWith(QStringLiteral(" JMJ")));
  // Day 1: no body with itself.
  EXPECT_TRUE(IngressArcPairs(separations, IngressAgeArc(1)).isEmpty());
  const double arc = IngressAgeArc(1);
  separations[2][5] = arc + 0.49;
  separations[3][4] = static_cast<double>(arc + kIngressHalfWindow);  // on the bound: out
  separations[1][10] = arc - 0.49;
  EXPECT_EQ(IngressArcPairs(separations, arc), QStringLiteral(" AMJ BME"));
}

TEST(SolarIngressTest, FindsTheLastReturnOnOrBeforeTheTarget) {
  const ChartState base;
  const ClockTime birth{1990, 6, 1, 12, 0, 0};
  DateNumbers target{2000, 2, 31};  // rolls on to 2 March
  const SolarIngress found = FindSolarIngressArcPairs(base, birth, "Budapest", target);
  EXPECT_EQ(target.year, 2000);
  EXPECT_EQ(target.month, 2);
  EXPECT_EQ(found.targetDayNumber, Day(2000, 3, 2));
  ASSERT_TRUE(found.ingress);
  const int32_t age = found.targetDayNumber - found.ingress->dayNumber;
  EXPECT_GE(age, 0);
  EXPECT_LE(age, 365);
  // 1999, about the birthday, the Sun at its natal longitude.
  int32_t y = 0, m = 0, d = 0;
  DateOfDayNumber(found.ingress->dayNumber, y, m, d);
  EXPECT_EQ(y, 1999);
  EXPECT_EQ(m, 6);
  EXPECT_NEAR(found.ingressLongitudes[kSun] * 3600, found.targetArcsec, 0.5);
  const ScratchChart natal = CastNatalOnCopy(base, birth, "Budapest");
  // The natal Sun, cast at a whole second, as every search takes it: the
  // point of the 1/86400" grid it lies on.
  EXPECT_EQ(found.targetArcsec, TargetArcsecOf(natal.chart.planetLongitudes[kSun]));
  EXPECT_NEAR(found.targetArcsec, natal.chart.planetLongitudes[kSun] * 3600, 1e-9);
  EXPECT_DOUBLE_EQ(found.ageArc, IngressAgeArc(age));
}

TEST(SolarIngressTest, TargetOnTheIngressDayPairsEveryBodyWithItself) {
  const ClockTime birth{1990, 6, 1, 12, 0, 0};
  DateNumbers first{2000, 3, 2};
  const SolarIngress found = FindSolarIngressArcPairs(ChartState{}, birth, "Budapest", first);
  ASSERT_TRUE(found.ingress);
  DateNumbers onTheDay{0, 0, 0};
  DateOfDayNumber(found.ingress->dayNumber, onTheDay.year, onTheDay.month, onTheDay.day);
  const SolarIngress same = FindSolarIngressArcPairs(ChartState{}, birth, "Budapest", onTheDay);
  ASSERT_TRUE(same.ingress);
  EXPECT_EQ(same.ingress->dayNumber, found.ingress->dayNumber);
  EXPECT_EQ(same.ageArc, 0);
  for (char body = 'A'; body <= 'J'; ++body) {
    EXPECT_TRUE(same.pairText.contains(QStringLiteral(" %1M%1").arg(QLatin1Char(body))));
  }
  EXPECT_EQ(same.pairText.size() % 4, 0);
}

TEST(SolarIngressTest, IngressInTheDayAcrossAries) {
  // Born with the Sun in the last degree of Pisces, an hour before it
  // reached 0° Aries: the day of the ingress is the one across 0° Aries.
  const ClockTime birth{2000, 3, 20, 7, 30, 0};
  const ScratchChart natal = CastNatalOnCopy(ChartState{}, birth, "Budapest");
  ASSERT_GT(natal.chart.planetLongitudes[kSun], 359);
  DateNumbers target{2005, 4, 1};
  const SolarIngress found = FindSolarIngressArcPairs(ChartState{}, birth, "Budapest", target);
  ASSERT_TRUE(found.ingress);
  int32_t y = 0, m = 0, d = 0;
  DateOfDayNumber(found.ingress->dayNumber, y, m, d);
  EXPECT_EQ(y, 2005);
  EXPECT_EQ(m, 3);
  const int32_t record = found.ingress->record;
  EXPECT_GT(ephemerisTable[record].longitudes[kSun], ephemerisTable[record + 1].longitudes[kSun]);
}

TEST(SolarIngressTest, TargetBeforeTheBirthUsesTheReturnBeforeIt) {
  const ClockTime birth{2000, 6, 1, 12, 0, 0};
  DateNumbers target{1995, 3, 1};
  const SolarIngress found = FindSolarIngressArcPairs(ChartState{}, birth, "Budapest", target);
  ASSERT_TRUE(found.ingress);
  int32_t y = 0, m = 0, d = 0;
  DateOfDayNumber(found.ingress->dayNumber, y, m, d);
  EXPECT_EQ(y, 1994);
  EXPECT_LE(found.ingress->dayNumber, found.targetDayNumber);
}

TEST(SolarIngressTest, NoIngressInTheTableBeforeTheTarget) {
  const ClockTime birth{1900, 6, 1, 12, 0, 0};
  DateNumbers target{1900, 1, 10};
  const SolarIngress found = FindSolarIngressArcPairs(ChartState{}, birth, "Budapest", target);
  EXPECT_FALSE(found.ingress);
  EXPECT_TRUE(found.pairText.isEmpty());
}

TEST(SolarIngressTest, BirthAtZeroHoursUtIsFoundAtMidnight) {
  // 01:00 zone time in winter is 0h UT: the natal Sun stands on the day's
  // 0h longitude, and the target on the birthday finds the ingress there.
  const ClockTime birth{2000, 1, 15, 1, 0, 0};
  DateNumbers target{2000, 1, 15};
  const SolarIngress found = FindSolarIngressArcPairs(ChartState{}, birth, "Budapest", target);
  ASSERT_TRUE(found.ingress);
  EXPECT_EQ(found.ingress->dayNumber, Day(2000, 1, 15));
  EXPECT_EQ(found.ingress->hour, 0);
  EXPECT_EQ(found.ingress->minute, 0);
  EXPECT_EQ(found.ingress->second, 0);
}

TEST(SolarIngressTest, ABirthBeforeTheTablesFirstDayHasItsIngressThere) {
  // 00:30 zone time on the table's first day is the day before in UT: the
  // natal Sun is the first record's, and its ingress is that day's 0h UT.
  const ClockTime birth{1900, 1, 1, 0, 30, 0};
  DateNumbers target{1900, 6, 1};
  const SolarIngress found = FindSolarIngressArcPairs(ChartState{}, birth, "Budapest", target);
  ASSERT_TRUE(found.ingress);
  EXPECT_EQ(found.ingress->dayNumber, Day(1900, 1, 1));
  EXPECT_EQ(found.ingress->hour * 3600 + found.ingress->minute * 60 + found.ingress->second, 0);
}

}  // namespace
}  // namespace kelmora
