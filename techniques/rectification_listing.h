#pragma once
// Birth-time rectification by primary directions: for every life event the
// natal Midheaven and Ascendant are directed by the Naibod key to the event's
// age, both ways, and the natal aspect points inside the orb are listed with
// the birth time that would make each direction exact. Three lines an event:
//   names: "n. YYYY.MM.DD. name"
//   hits:  the Sun's house in the last solar return before the event (symbol
//          font), three blanks, then per column (dMC, cMC, dAsc, cAsc) its hit
//          letters and "; ", or "...;  " when it has none
//   times: "n. ", then per hit body its letters, "(hh:mm:ss)" and a blank
// The rectification window's "Rendben" and orb spin, the "Pontosítás" opener
// and the timer all run this one routine. It reads the chart it is given and
// the life-event table; every solar return is cast on a scratch state.

#include <QString>
#include <QStringList>
#include <cstdint>

#include "chartdata/life_event.h"
#include "chartwindow/program_state.h"
#include "techniques/direction_columns.h"

namespace kelmora {

// What a listing reads of the chart on screen, which it takes as the radix.
struct RectificationChart {
  double natalMc = 0;          // the shown Midheaven, degrees
  double natalSun = 0;         // the chart's Sun, degrees: the returns' target
  int32_t chartDayNumber = 0;  // the chart's UT day: age 0
  int32_t latitude = 0;        // the chart place, arc-seconds, north and east positive
  int32_t longitude = 0;
  int32_t timeZone = 0;        // hours east
  int32_t daylightSaving = 0;  // 0 or 1 hour
  // The chart's civil date, whose 0h UT sidereal time the candidate times
  // start from (held to the table's years when read).
  int32_t year = 1900;
  int32_t month = 1;
  int32_t day = 1;
  const AspectPointTable* aspectPoints = nullptr;  // as the last drawing left them
};

RectificationChart RectificationChartOf(const ProgramState& state);

// Solar seconds in one sidereal day (86400 sidereal seconds).
inline constexpr long double kSiderealDaySolarSeconds = 86400.0L / 1.0027379050925925926L;

// The sidereal time (seconds, 0..86400) at which the Midheaven stands on a
// longitude given in arc-seconds, interpolated in the Midheaven table; 360°
// and beyond give 86400, below 0 gives 0.
double SiderealTimeOfMcLongitude(double mcArcsec);

// The zone clock time (seconds of the civil day) whose local sidereal time
// is `siderealTime`, from the Greenwich sidereal time at 0h UT of the civil
// date (whole seconds), the place's longitude (arc-seconds, east positive),
// the zone and the summer hour. The sidereal time repeats every sidereal
// day, so the time is brought into 0..86400 by whole sidereal days.
double ClockTimeOfSiderealTime(double siderealTime, int32_t gst0, int32_t longitude, int32_t zone,
                               int32_t daylightSaving);

// The right ascension (arc-minutes, 0..21600) that the natal Midheaven must
// have for the column's angle, directed by `arc`, to stand exactly on a hit:
// the hit's longitude in degrees.
double RequiredNatalRamc(DirectionColumn column, double hitLongitude, double arc,
                         const ObliqueAscensionRow& row);

// The candidate birth time (zone clock seconds, 0..86400) of a natal
// Midheaven right ascension, on the chart's date at its place.
double CandidateBirthTime(const RectificationChart& chart, double natalRamc);

// "(hh:mm:ss)": the time rounded once to the whole second (a half to the
// even second), then split; 86400 reads 24:00:00.
QString FormatCandidateTime(double seconds);

// Of the listing's three memos, line k of each belongs to event k.
struct RectificationListing {
  QStringList names;
  QStringList hits;
  QStringList times;
};

// Events 1.. up to the count (never past the 20th), stopping at the first
// with an empty name; the orb in hundredths of a degree.
RectificationListing BuildRectificationListing(const RectificationChart& chart,
                                               const LifeEventTable& events, int32_t orb);

}  // namespace kelmora
