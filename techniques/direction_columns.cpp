#include "techniques/direction_columns.h"

#include <algorithm>
#include <cstring>

#include "chartwindow/text_tables.h"
#include "engine/numeric.h"
#include "tables/tables.h"

namespace kelmora {

namespace {

constexpr int32_t kTenMinuteLast = RightAscensionTable::high;      // 2161: 21600'
constexpr int kLowestRow = ObliqueAscensionTable::low;             // 42
constexpr int kHighestLowerRow = ObliqueAscensionTable::high - 1;  // 59

}  // namespace

TenMinuteValue InterpolateTenMinuteTable(const RightAscensionTable& table, double x) {
  const long double held = std::clamp(static_cast<long double>(x), 0.0L, 21600.0L);
  const long double stepLow = Int(held / 10) * 10;
  const long double stepHigh = stepLow + 10;
  const int32_t lowIndex = static_cast<int32_t>(stepLow / 10) + 1;
  TenMinuteValue result;
  result.low = table[lowIndex];
  // At 21600 the weight is zero and there is no element after the last.
  result.high = lowIndex < kTenMinuteLast ? table[lowIndex + 1] : result.low;
  result.value = static_cast<double>(
      (held - stepLow) * (result.high - result.low) / (stepHigh - stepLow) + result.low);
  return result;
}

TenMinuteValue ComputeNatalMcRightAscension(double mcDegrees) {
  const double mcMinutes = static_cast<double>(static_cast<long double>(mcDegrees) * 60);
  return InterpolateTenMinuteTable(longitudeToRaTable, mcMinutes);
}

double DirectionArc(int32_t ageDays) {
  return static_cast<double>(static_cast<long double>(ageDays) * kNaibodRate / 60);
}

double CorrectedOnce(long double sum) {
  if (sum >= kCircleMinutes) return static_cast<double>(sum - kCircleMinutes);
  if (sum >= 0) return static_cast<double>(sum);
  return static_cast<double>(sum + kCircleMinutes);
}

ObliqueAscensionRow BuildObliqueAscensionRow(int32_t latitudeArcsec) {
  ObliqueAscensionRow row;
  row.latitudeDegrees =
      std::clamp(Div(latitudeArcsec, int32_t{3600}), kLowestRow, kHighestLowerRow);
  row.latitude = static_cast<double>(static_cast<long double>(latitudeArcsec) / 3600);
  const int lower = row.latitudeDegrees;
  const long double weight = static_cast<long double>(lower + 1) - row.latitude;
  const auto& upperRow = obliqueAscensionTable[lower + 1];
  const auto& lowerRow = obliqueAscensionTable[lower];
  for (int d = 0; d <= 360; ++d) {
    const int32_t step = upperRow[d] - lowerRow[d];
    row.entries[d] = static_cast<double>(upperRow[d] - weight * step);
    if (d > 0 && row.entries[d] < row.entries[d - 1]) row.rising = false;
  }
  return row;
}

double LongitudeOfObliqueAscension(const ObliqueAscensionRow& row, double oa) {
  if (oa < 0) return 0;
  const auto& r = row.entries;
  int first = 1;
  if (row.rising) {
    // The same entry the upward search finds, by bisection.
    first = static_cast<int>(std::upper_bound(r.begin() + 1, r.end(), oa) - r.begin());
  }
  for (int d = first; d <= 360; ++d) {
    if (r[d] > oa) {
      // The first entry above oa, searched from 0° upward (r[0] is 0), so
      // r[d - 1] <= oa also in an extrapolated row that does not rise
      // throughout.
      const long double minutes = (static_cast<long double>(oa) - r[d - 1]) * 60 /
                                      (static_cast<long double>(r[d]) - r[d - 1]) +
                                  static_cast<long double>(d - 1) * 60;
      const double stored = static_cast<double>(minutes);
      return static_cast<double>(static_cast<long double>(stored) / 60);
    }
  }
  return 360;
}

double ObliqueAscensionOfLongitude(const ObliqueAscensionRow& row, double longitude) {
  if (!(longitude > 0)) return row.entries[0];
  if (longitude >= 360) return row.entries[360];
  const long double base = Int(longitude);
  const int d = static_cast<int>(base);
  const long double low = row.entries[d];
  const long double high = row.entries[d + 1];
  return static_cast<double>((longitude - base) * (high - low) + low);
}

double AscendantObliqueAscension(double mcRightAscension) {
  const long double sum = static_cast<long double>(mcRightAscension) + 5400;
  if (sum >= kCircleMinutes) return static_cast<double>(mcRightAscension - 16200.0L);
  return static_cast<double>(sum);
}

DirectedPoint ComputeDirectedPoint(DirectionColumn column, double natalMcRightAscension, double arc,
                                   const ObliqueAscensionRow& row) {
  const bool direct =
      column == DirectionColumn::kDirectMc || column == DirectionColumn::kDirectAscendant;
  const long double natal = natalMcRightAscension;
  const double mcRa = CorrectedOnce(direct ? natal + arc : natal - arc);
  DirectedPoint point;
  if (column == DirectionColumn::kDirectMc || column == DirectionColumn::kConverseMc) {
    point.ascension = mcRa;
    const double minutes = InterpolateTenMinuteTable(raToLongitudeTable, mcRa).value;
    point.longitude = static_cast<double>(static_cast<long double>(minutes) / 60);
  } else {
    point.ascension = AscendantObliqueAscension(mcRa);
    point.longitude = LongitudeOfObliqueAscension(row, point.ascension);
  }
  return point;
}

double PrimaryDirectionOrb() {
  return static_cast<double>(static_cast<long double>(kNaibodRate) / 7200 + 0.001L);
}

DirectionWindow DirectionWindowAround(double longitude, double orb) {
  const long double low = static_cast<long double>(longitude) - orb;
  const long double high = static_cast<long double>(longitude) + orb;
  DirectionWindow window;
  window.low = static_cast<double>(low < 0 ? low + 360 : low);
  window.high = static_cast<double>(high >= 360 ? high - 360 : high);
  return window;
}

bool InDirectionWindow(const DirectionWindow& window, double point) {
  if (window.low > window.high) return point > window.low || point < window.high;
  return window.low <= point && point <= window.high;
}

void DirectionHits::Add(int body, int point) {
  if (count_ >= kMaxHits) return;
  hits_[static_cast<size_t>(count_)] = {body, point};
  letters_[static_cast<size_t>(2 * count_)] = aspectPointLetters[point].at(0).toLatin1();
  letters_[static_cast<size_t>(2 * count_ + 1)] = planetGlyphLetters[body];
  ++count_;
}

QString DirectionHits::Text() const { return QString::fromLatin1(letters_.data(), 2 * count_); }

bool DirectionHits::SameText(const DirectionHits& other) const {
  return count_ == other.count_ &&
         std::memcmp(letters_.data(), other.letters_.data(), static_cast<size_t>(2 * count_)) == 0;
}

void CollectAspectPointHits(const AspectPointTable& aspectPoints, const DirectionWindow& window,
                            DirectionHits& hits) {
  hits.Clear();
  // The same tests as InDirectionWindow, the window's kind decided once: the
  // list runs this 160 times a column, four columns a day.
  const double low = window.low;
  const double high = window.high;
  const bool throughAries = low > high;
  int body = 1;
  for (const auto& points : aspectPoints) {
    int k = 1;
    for (const double p : points) {
      const bool inside = throughAries ? (p > low || p < high) : (low <= p && p <= high);
      if (inside) hits.Add(body, k);
      ++k;
    }
    ++body;
  }
}

DirectionHits CollectAspectPointHits(const AspectPointTable& aspectPoints,
                                     const DirectionWindow& window) {
  DirectionHits hits;
  CollectAspectPointHits(aspectPoints, window, hits);
  return hits;
}

QString SunHouseLabel(int32_t house) {
  if (house < 1 || house > 12) return QString();
  return houseLabelGlyphs[house];
}

}  // namespace kelmora
