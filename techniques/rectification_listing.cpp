/*
 * Turns life events into rectification lines by primary directions. For each event it directs the
 * four angles by the arc of its age and gathers the natal aspect points inside the orb. For each
 * hit body it then works backwards: RequiredNatalRamc finds the natal Midheaven right ascension
 * that makes the direction exact, and CandidateBirthTime turns that into a Midheaven longitude, a
 * sidereal time and a zone clock time on the chart's date. The natal right ascension,
 * oblique-ascension row and Sun target are computed once per listing.
 */
#include "techniques/rectification_listing.h"

#include <algorithm>
#include <array>

#include "engine/crossing_search.h"
#include "engine/day_numbers.h"
#include "engine/numeric.h"
#include "engine/solar_return.h"
#include "platform/number_text.h"
#include "tables/tables.h"

namespace kelmora {

namespace {

// Sidereal seconds per solar second; dividing a sidereal interval by it yields clock seconds.
constexpr long double kSiderealPerSolar = 1.0027379050925925926L;
constexpr int kMidheavenLast = MidheavenTable::high;  // 361: RAMC 360°
// Far more than the widest start (two days either way) needs.
constexpr int kMaxDayWraps = 8;

QString NameLine(int n, const LifeEvent& event) {
  return QString::number(n) + QStringLiteral(". ") +
         platform::DateText(event.time.year, event.time.month, event.time.day) + QLatin1Char(' ') +
         event.name;
}

// Whole seconds of the ephemeris record's Greenwich sidereal time; for example 6h 40m 12s gives
// 24012.
int32_t GreenwichSiderealAtMidnight(int32_t year, int32_t month, int32_t day) {
  const EphemerisDay& record =
      ephemerisTable[EphemerisRecordOfDay(DayNumberOfDate(year, month, day))];
  return record.gstHour * 3600 + record.gstMinute * 60 + record.gstSecond;
}

}  // namespace

RectificationChart RectificationChartOf(const ProgramState& state) {
  RectificationChart chart;
  chart.natalMc = state.shown.shownHouseCusps[10];
  chart.natalSun = state.chart.planetLongitudes[kSun];
  chart.chartDayNumber = state.chart.chartDayNumber;
  chart.latitude = state.chart.chartLatitude;
  chart.longitude = state.chart.chartLongitude;
  chart.timeZone = state.chart.chartTimeZone;
  chart.daylightSaving = state.chart.chartDaylightSaving;
  chart.year = state.chart.chartTime.year;
  chart.month = state.chart.chartTime.month;
  chart.day = state.chart.chartTime.day;
  chart.aspectPoints = &state.aspectPoints;
  return chart;
}

double SiderealTimeOfMcLongitude(double mcArcsec) {
  // Written as !(x > 0) so that zero, negatives and NaN all return 0.
  if (!(mcArcsec > 0)) return 0;
  // The first element above the longitude; element k stands for a RAMC of
  // k - 1 degrees, 240 seconds of sidereal time each.
  const auto above = std::upper_bound(midheavenTable.begin(), midheavenTable.end(), mcArcsec);
  if (above == midheavenTable.end()) return 86400;
  const int k = static_cast<int>(above - midheavenTable.begin()) + MidheavenTable::low;
  // k equal to the table's low bound means the longitude lies below the first element.
  if (k <= MidheavenTable::low || k > kMidheavenLast) return 0;
  const int32_t low = midheavenTable[k - 1];
  const int32_t high = midheavenTable[k];
  // Each degree of RAMC is 240 sidereal seconds (86400 / 360). For k = 92, elements 91 and 92
  // stand for 90° and 91°, so a longitude halfway between them gives 21720.
  const int32_t secondsLow = 240 * (k - 2);
  const int32_t secondsHigh = 240 * (k - 1);
  return static_cast<double>((mcArcsec - low) * static_cast<long double>(secondsHigh - secondsLow) /
                                 (high - low) +
                             secondsLow);
}

double ClockTimeOfSiderealTime(double siderealTime, int32_t gst0, int32_t longitude, int32_t zone,
                               int32_t daylightSaving) {
  // Subtracting the Greenwich time at 0h and the longitude in time (arc-seconds × 4 / 60, so 19°
  // east, 68400, is 4560 s) leaves a sidereal interval after 0h UT.
  long double t = static_cast<long double>(siderealTime) - gst0;
  t = static_cast<double>(t - static_cast<long double>(longitude * 4) / 60);
  // Sidereal seconds become solar seconds; the zone's hours and the summer hour then give clock
  // time, so zone 1 with daylight saving adds 7200 s.
  t = static_cast<double>(t / kSiderealPerSolar);
  t = static_cast<double>((zone * 3600 + t) + daylightSaving * 3600);
  // The same sidereal time comes again one sidereal day later, not 86400
  // clock seconds later.
  for (int wraps = 0; t < 0 && wraps < kMaxDayWraps; ++wraps) t += kSiderealDaySolarSeconds;
  for (int wraps = 0; t > 86400 && wraps < kMaxDayWraps; ++wraps) t -= kSiderealDaySolarSeconds;
  return static_cast<double>(t);
}

double RequiredNatalRamc(DirectionColumn column, double hitLongitude, double arc,
                         const ObliqueAscensionRow& row) {
  const long double a = arc;
  switch (column) {
    // The directed MC is the natal RAMC plus the arc, or minus it when converse. The natal RAMC is
    // therefore the hit's right ascension minus or plus the arc. The longitude's degrees become
    // arc-minutes for the ten-minute table.
    case DirectionColumn::kDirectMc:
    case DirectionColumn::kConverseMc: {
      const double minutes = static_cast<double>(static_cast<long double>(hitLongitude) * 60);
      const long double ra = InterpolateTenMinuteTable(longitudeToRaTable, minutes).value;
      return CorrectedOnce(column == DirectionColumn::kDirectMc ? ra - a : ra + a);
    }
    case DirectionColumn::kDirectAscendant:
    case DirectionColumn::kConverseAscendant: {
      const long double oa = ObliqueAscensionOfLongitude(row, hitLongitude);
      // 5400 arc-minutes is 90°; the Ascendant's oblique ascension is the RAMC plus a quarter
      // circle, so that quarter comes off after the arc is applied.
      return CorrectedOnce(column == DirectionColumn::kDirectAscendant ? oa - a - 5400
                                                                       : oa + a - 5400);
    }
  }
  return 0;
}

double CandidateBirthTime(const RectificationChart& chart, double natalRamc) {
  // The RAMC in arc-minutes gives the Midheaven longitude in arc-minutes, scaled to arc-seconds
  // for the Midheaven table.
  const double mcMinutes = InterpolateTenMinuteTable(raToLongitudeTable, natalRamc).value;
  const double mcArcsec = static_cast<double>(static_cast<long double>(mcMinutes) * 60);
  const double siderealTime = SiderealTimeOfMcLongitude(mcArcsec);
  // The chart's date is read from a copy: the day-number conversion holds
  // its arguments to the table in place.
  const int32_t gst0 = GreenwichSiderealAtMidnight(chart.year, chart.month, chart.day);
  return ClockTimeOfSiderealTime(siderealTime, gst0, chart.longitude, chart.timeZone,
                                 chart.daylightSaving);
}

QString FormatCandidateTime(double seconds) {
  // Clamped to 0..86400 before splitting; for example 3725.5 rounds to 3726 and reads (01:02:06).
  const int64_t whole = std::clamp<int64_t>(Round(seconds), 0, 86400);
  using platform::TwoDigits;
  return QLatin1Char('(') + TwoDigits(whole / 3600) + QLatin1Char(':') +
         TwoDigits(whole % 3600 / 60) + QLatin1Char(':') + TwoDigits(whole % 60) + QLatin1Char(')');
}

RectificationListing BuildRectificationListing(const RectificationChart& chart,
                                               const LifeEventTable& events, int32_t orb) {
  RectificationListing listing;
  // With no aspect table, all three lists come back empty.
  if (!chart.aspectPoints) return listing;
  const AspectPointTable& aspectPoints = *chart.aspectPoints;
  const double orbDegrees = static_cast<double>(static_cast<long double>(orb) / 100);
  const double natalRa = ComputeNatalMcRightAscension(chart.natalMc).value;
  const ObliqueAscensionRow row = BuildObliqueAscensionRow(chart.latitude);
  const double sunTarget = TargetArcsecOf(chart.natalSun);

  // Events are indexed from 1; the count is held to 0..kMaxLifeEvents, so a negative count lists
  // nothing.
  const int32_t count = std::clamp<int32_t>(events.count, 0, kMaxLifeEvents);
  DirectionHits hits;
  for (int32_t n = 1; n <= count; ++n) {
    const LifeEvent& event = events.events[n];
    if (event.name.isEmpty()) break;
    const int32_t eventDay = DayNumberOfMoment(event.time);

    // Only the degrees and minutes of the event place enter, as arc-seconds.
    const int32_t latitude = event.latitudeDegrees * 3600 + event.latitudeMinutes * 60;
    const int32_t longitude = event.longitudeDegrees * 3600 + event.longitudeMinutes * 60;
    QString hitLine =
        SunHouseLabel(SunHouseInLastSolarReturn(sunTarget, eventDay, latitude, longitude)) +
        QStringLiteral("   ");
    QString timeLine = QString::number(n) + QStringLiteral(". ");

    const double arc = DirectionArc(eventDay - chart.chartDayNumber);
    for (const DirectionColumn column : kDirectionColumns) {
      const DirectedPoint point = ComputeDirectedPoint(column, natalRa, arc, row);
      CollectAspectPointHits(aspectPoints, DirectionWindowAround(point.longitude, orbDegrees),
                             hits);
      if (hits.Empty()) {
        hitLine += QStringLiteral("...;  ");
        continue;
      }
      const QString letters = hits.Text();
      // A body's hits stand together; its last one in point order gives its
      // time, its letters are all of them.
      for (int first = 0; first < hits.Count();) {
        const int body = hits.Hit(first).body;
        int last = first;
        while (last + 1 < hits.Count() && hits.Hit(last + 1).body == body) ++last;
        const double hitLongitude = aspectPoints[body][hits.Hit(last).point];
        const double ramc = RequiredNatalRamc(column, hitLongitude, arc, row);
        timeLine += letters.mid(2 * first, 2 * (last - first + 1)) +
                    FormatCandidateTime(CandidateBirthTime(chart, ramc)) + QLatin1Char(' ');
        first = last + 1;
      }
      hitLine += letters + QStringLiteral("; ");
    }
    // The three lists grow together, one line each per event, so line k of each memo matches.
    listing.names.append(NameLine(n, event));
    listing.hits.append(hitLine);
    listing.times.append(timeLine);
  }
  return listing;
}

}  // namespace kelmora
