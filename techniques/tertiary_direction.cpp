/*
 * DirectTertiary first builds each natal body's conjunction and opposition windows and its
 * directed point. Then, for each directed body, it gathers the natal bodies it reaches into a
 * glyph group and a house group. The two groups are pushed together, so the two lists stay
 * parallel. FindTertiaryDirectionHits feeds it the longitudes and houses of a natal scratch cast
 * and the age in days.
 */
#include "techniques/tertiary_direction.h"

#include <QStringList>

#include "engine/day_numbers.h"
#include "techniques/natal_cast.h"

namespace kelmora {

namespace {

const QString kConjunctionLetter = QStringLiteral("M");
const QString kOppositionLetter = QStringLiteral("W");
const QString kGroupSeparator = QStringLiteral("Q");
const QString kHouseGroupSeparator = QStringLiteral("  ");
const QString kHouseMark = QStringLiteral("-");

// Houses 1, 4, 7 and 10 use Roman numerals; the rest use digits.
const char* const kHouseLabels[12] = {"I",   "2", "3", "IV", "5",  "6",
                                      "VII", "8", "9", "X",  "11", "12"};

QString BodyLetter(int body) { return QString(QChar(u'A' + (body - 1))); }

// The sign of 360° (a retrograde body exactly at 0°) is Aries, as for 0°.
QString SignLetter(double longitude) {
  // 45° gives sign 1, letter b. 360° gives 12, which the modulo wraps to 0. A small negative
  // longitude truncates to 0.
  const int sign = static_cast<int>(longitude / 30) % 12;
  return QString(QChar(u'a' + (sign < 0 ? 0 : sign)));
}

// House 1..12 and its opposite (house ± 6); no label outside 1..12.
QString HouseLabel(int32_t house) {
  if (house < 1 || house > 12) return {};
  return QString::fromLatin1(kHouseLabels[house - 1]);
}
QString OppositeHouseLabel(int32_t house) {
  if (house < 1 || house > 12) return {};
  // House 3 gives 9's label; house 10 gives IV.
  return HouseLabel(house <= 6 ? house + 6 : house - 6);
}

struct Window {
  double lo = 0;
  double hi = 0;
};

// The window around x of half-width arc, 0 < arc < 180.
Window WindowAround(double x, double arc) {
  Window w;
  // x 10° with arc 5° gives 5..15; x 2° gives 357..7, a window through 0°.
  w.lo = x - arc;
  if (w.lo < 0) w.lo += 360;
  w.hi = x + arc;
  if (w.hi >= 360) w.hi -= 360;
  return w;
}

enum class Reach { kNone, kWindow, kAll };

bool Reaches(Reach reach, const Window& window, double d) {
  switch (reach) {
    case Reach::kNone:
      return false;
    case Reach::kAll:
      return true;
    case Reach::kWindow:
      return InTertiaryWindow(d, window.lo, window.hi);
  }
  // Reached only by a value outside the three enumerators.
  return false;
}

}  // namespace

bool InTertiaryWindow(double d, double lo, double hi) {
  if (lo <= hi) return lo <= d && d <= hi;
  // For the window 357..7, d 359 and d 3 are inside and d 180 is not.
  return (lo <= d && d < 360) || (0 <= d && d <= hi);
}

TertiaryHits DirectTertiary(const BodyLongitudes& natal, const BodyHouses& houses, int32_t ageDays,
                            double orbDays) {
  // An orb of 30 days gives about 0.417°; an age of 365 days directs about 5.069°.
  const double orbArc = static_cast<double>(kTertiaryDegreesPerDay * orbDays);
  const double directingArc = static_cast<double>(ageDays * kTertiaryDegreesPerDay);
  // Arcs outside 0°..180° mark out no window: none reaches anything, a half
  // circle or more reaches everything.
  const Reach reach = orbArc <= 0 ? Reach::kNone : orbArc >= 180 ? Reach::kAll : Reach::kWindow;

  IndexedArray<Window, 1, kBodyCount> conjunction{};
  IndexedArray<Window, 1, kBodyCount> opposition{};
  BodyLongitudes directed{};
  for (int i = 1; i <= kBodyCount; ++i) {
    const double p = natal[i];
    // The opposite point stays in 0..360: 200° gives 20°.
    const double q = p + 180 < 360 ? p + 180 : p - 180;
    // Windows are filled only for kWindow; otherwise Reaches never reads them.
    if (reach == Reach::kWindow) {
      conjunction[i] = WindowAround(p, orbArc);
      opposition[i] = WindowAround(q, orbArc);
    }
    // Directing moves backward: p 2° with 5.07° of arc wraps to 356.93°.
    double d = p - directingArc;
    while (d < 0) d += 360;
    while (d >= 360) d -= 360;
    directed[i] = d;
  }

  TertiaryHits hits;
  QStringList glyphGroups;
  QStringList houseGroups;
  for (int j = 1; j <= kBodyCount; ++j) {
    QString glyphGroup;
    QString houseGroup;
    for (int i = 1; i <= kBodyCount; ++i) {
      if (i == j) continue;  // a body is never set against its own points
      const QString natalLetters = SignLetter(natal[i]) + BodyLetter(i);
      if (Reaches(reach, conjunction[i], directed[j])) {
        glyphGroup += kConjunctionLetter + natalLetters;
        houseGroup += kHouseMark + HouseLabel(houses[i]);
      }
      if (Reaches(reach, opposition[i], directed[j])) {
        glyphGroup += kOppositionLetter + natalLetters;
        houseGroup += kHouseMark + OppositeHouseLabel(houses[i]);
      }
    }
    // Only directed bodies that reach something get a group.
    if (glyphGroup.isEmpty()) continue;
    glyphGroups << SignLetter(natal[j]) + BodyLetter(j) + glyphGroup;
    houseGroups << HouseLabel(houses[j]) + houseGroup;
  }
  hits.glyphText = glyphGroups.join(kGroupSeparator);
  hits.houseText = houseGroups.join(kHouseGroupSeparator);
  return hits;
}

TertiaryHits FindTertiaryDirectionHits(const ChartState& base, const ClockTime& birth,
                                       const std::string& placeName, DateNumbers& target,
                                       double orbDays) {
  const int32_t targetDay = DayNumberOfDate(target.year, target.month, target.day);
  const ScratchChart natal = CastNatalOnCopy(base, birth, placeName);
  // The sidereal-time step left the UT date of the birth in chartDayNumber.
  const int32_t ageDays = targetDay - natal.chart.chartDayNumber;
  return DirectTertiary(natal.chart.planetLongitudes, natal.chart.planetHouses, ageDays, orbDays);
}

}  // namespace kelmora
