#pragma once
// The birth data a life event's solar return is measured from, as a value:
// the personal-data dialog fills it from its controls, the rectification
// window from the chart in memory. The clock time is in the time standard
// the user chose; the natal Sun converts it as accepting the birth data does.

#include <QString>
#include <cstdint>

#include "engine/chart_state.h"
#include "engine/time_standard.h"

namespace kelmora {

// The personal-data dialog's time-standard choices (TimeStandard's values).
inline constexpr int32_t kZoneTime = static_cast<int32_t>(TimeStandard::kZone);
inline constexpr int32_t kLocalMeanTime = static_cast<int32_t>(TimeStandard::kLocalMean);
inline constexpr int32_t kGreenwichTime = static_cast<int32_t>(TimeStandard::kGreenwich);

struct BirthData {
  QString name;   // the person, for the life-events dialog's caption
  QString place;  // the place box's text
  ClockTime time{1900, 1, 1, 0, 0, 0};
  int32_t timeStandard = kZoneTime;
  int32_t zone = 1;
  int32_t summerTime = 0;
  int32_t longitudeDegrees = 0;  // east positive
  int32_t longitudeMinutes = 0;  // always added, whatever the degrees' sign
  int32_t latitudeDegrees = 0;   // north positive
  int32_t latitudeMinutes = 0;

  int32_t LongitudeArcsec() const { return longitudeDegrees * 3600 + longitudeMinutes * 60; }
  int32_t LatitudeArcsec() const { return latitudeDegrees * 3600 + latitudeMinutes * 60; }
  bool operator==(const BirthData&) const = default;
};

// The birth moment in zone time (no summer hour added): the day number of
// the typed date (clamped and rolled on as DayNumberOfDate does) and the
// clock time, moved from local mean time or Greenwich time where the time
// standard says so.
ZoneMoment BirthInZoneTime(const BirthData& birth);

// The natal Sun in arc-seconds, cast on a scratch state from the birth in
// zone time with the birth's zone and summer hour.
double NatalSunArcsec(const BirthData& birth);

// The birth data of the chart in memory: its radix time (zone time) with the
// radix's own zone, summer hour, place and coordinates, as the chart was
// entered or opened (not as the stepper or the clock left the chart), the
// coordinates split into degrees and minutes by truncating division as the
// chart file does.
BirthData BirthDataOfChart(const ChartState& chart, const QString& name);

}  // namespace kelmora
