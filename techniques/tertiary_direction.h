#pragma once
// Tertiary directions: every natal body moves back along the zodiac by a
// fixed arc per day of age, and each directed body is set against the natal
// bodies' longitudes (conjunction, "M") and opposite points (opposition,
// "W") within an orb given in days of age.

#include <QString>
#include <cstdint>
#include <string>

#include "chartwindow/clock_text.h"
#include "engine/chart_state.h"

namespace kelmora {

// Degrees of directing arc per day of age (5.07285° per year of 365.25 days).
inline constexpr long double kTertiaryDegreesPerDay = 0.013888706365503L;

struct TertiaryHits {
  // For each directed body with a hit, in body order: the sign letter of its
  // natal longitude, its body letter, then for each natal body it reaches
  // "M" or "W" with that body's sign and body letters; groups joined by "Q".
  // Empty: no direction.
  QString glyphText;
  // The same groups as house labels ("2-I-12"), joined by two blanks.
  QString houseText;
};

// Whether d lies in the window lo..hi, bounds included; a window whose lo
// exceeds hi runs through 0°.
bool InTertiaryWindow(double d, double lo, double hi);

// The directing core over natal longitudes and houses (1..12), the age in
// whole days (negative before the birth) and the orb in days. An orb arc of
// 0° or less reaches nothing; one of 180° or more covers the whole circle.
TertiaryHits DirectTertiary(const BodyLongitudes& natal, const BodyHouses& houses, int32_t ageDays,
                            double orbDays);

// Casts the birth moment (zone clock time at an atlas place) on a copy of
// `base`, counts the age from the UT date of the birth to the target date
// (clamped in place to the table's years, a day past the month's end rolling
// on) and directs. `base` is only read.
TertiaryHits FindTertiaryDirectionHits(const ChartState& base, const ClockTime& birth,
                                       const std::string& placeName, DateNumbers& target,
                                       double orbDays);

}  // namespace kelmora
