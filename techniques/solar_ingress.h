#pragma once
// The solar ingress before a target date: the last moment on or before that
// date at which the Sun comes back to its natal longitude. The bodies are
// cast for that moment and the pairs whose separation matches the age arc
// (whole days from the ingress day to the target, at 360/365° a day, folded
// to at most 180°) within 180/365° either way are listed.

#include <QString>
#include <cstdint>
#include <optional>
#include <string>

#include "chartwindow/clock_text.h"
#include "engine/chart_state.h"
#include "engine/crossing_search.h"

namespace kelmora {

// The half-width of the match window, degrees.
inline constexpr long double kIngressHalfWindow = 180.0L / 365.0L;

struct SolarIngress {
  // " AMB" groups: a blank, the first body's letter, "M", the second's (a
  // body paired with itself included); empty when no pair matches or no
  // ingress lies in the table before the target.
  QString pairText;
  double targetArcsec = 0;  // the natal Sun's longitude in arc-seconds
  int32_t targetDayNumber = 0;
  std::optional<Crossing> ingress;  // the day and UT time of the ingress
  double ageArc = 0;                // the folded age arc, degrees
  BodyLongitudes ingressLongitudes{};
};

// The folded age arc of d whole days, degrees (0 ≤ result ≤ 180).
double IngressAgeArc(int32_t days);

// The pair text of the bodies at the given separations for the age arc.
QString IngressArcPairs(const SeparationMatrix& separations, double ageArc);

// Casts the birth moment (zone clock time at an atlas place) on a copy of
// `base`, walks back from the target date (clamped in place; a day past the
// month's end rolls on) at most 366 days, never before the table's first day,
// and lists the pairs of the ingress chart. `base` is only read.
SolarIngress FindSolarIngressArcPairs(const ChartState& base, const ClockTime& birth,
                                      const std::string& placeName, DateNumbers& target);

}  // namespace kelmora
