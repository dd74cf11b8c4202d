#pragma once
// Primary directions by the Naibod key, from the built-in ascension tables
// alone: the natal Midheaven's right ascension, the directed and converse
// Midheaven and Ascendant of a day of age, the narrow window around a
// directed angle and the natal aspect points inside it, and the label of the
// Sun's house in the last solar return. The primary-direction list and the
// rectification listing both work with these routines; nothing here keeps
// state between calls or touches a chart state.
//
// Units: right and oblique ascensions in arc-minutes (a full circle is
// 21600), longitudes, windows and orbs in degrees, ages in days. The
// arithmetic runs in extended precision and is rounded to double where a
// value is kept.

#include <QString>
#include <array>
#include <cstdint>

#include "chartwindow/program_state.h"
#include "tables/indexed_array.h"
#include "tables/table_types.h"

namespace kelmora {

inline constexpr double kCircleMinutes = 21600.0;
// Arc-seconds of right ascension a day of age directs.
inline constexpr double kNaibodRate = 9.715060995018346;

// The four directed angles, in the order in which each day works them.
enum class DirectionColumn : int {
  kDirectMc = 1,
  kConverseMc = 2,
  kDirectAscendant = 3,
  kConverseAscendant = 4,
};
inline constexpr std::array<DirectionColumn, 4> kDirectionColumns = {
    DirectionColumn::kDirectMc, DirectionColumn::kConverseMc, DirectionColumn::kDirectAscendant,
    DirectionColumn::kConverseAscendant};

// --- Right ascension and longitude -----------------------------------------

// A value of a table of 10' steps and the two elements it lies between.
struct TenMinuteValue {
  double value = 0;  // arc-minutes
  int32_t low = 0;   // the element at the step at or below the argument
  int32_t high = 0;  // the element after it
};

// Linear interpolation in longitudeToRaTable or raToLongitudeTable for x in
// arc-minutes. x is held to 0..21600; at 21600 (the last element) both
// elements are the last one, and nothing beyond it is read.
TenMinuteValue InterpolateTenMinuteTable(const RightAscensionTable& table, double x);

// The right ascension of a Midheaven given as a longitude in degrees.
TenMinuteValue ComputeNatalMcRightAscension(double mcDegrees);

// The directing arc of an age in days, arc-minutes, negative before birth.
double DirectionArc(int32_t ageDays);

// A sum brought into the circle by one correction: 21600 or more loses
// 21600, below 0 gains 21600.
double CorrectedOnce(long double sum);

// --- Oblique ascension ------------------------------------------------------

// The oblique ascension of each whole degree of longitude 0..360 at one
// latitude, interpolated between the two table rows of the whole degrees
// around it (extrapolated from rows 42/43 or 59/60 outside the band).
struct ObliqueAscensionRow {
  int32_t latitudeDegrees = 42;  // the lower row, held to 42..59
  double latitude = 0;           // degrees, not held
  IndexedArray<double, 0, 360> entries{};
  // No entry below the one before it (every row inside the band): the
  // first entry above a value can be found by bisection.
  bool rising = true;
};

ObliqueAscensionRow BuildObliqueAscensionRow(int32_t latitudeArcsec);

// The longitude (degrees) whose oblique ascension is oa: the row is searched
// upward for the first entry above oa and interpolated in that degree. An oa
// equal to an entry gives that whole degree; oa at or above 21600 (or no
// entry above it) gives 360, oa below 0 gives 0.
double LongitudeOfObliqueAscension(const ObliqueAscensionRow& row, double oa);

// The oblique ascension (arc-minutes) of a longitude in degrees, interpolated
// within its whole degree; 360 and more give the last entry, below 0 the
// first.
double ObliqueAscensionOfLongitude(const ObliqueAscensionRow& row, double longitude);

// The Ascendant's oblique ascension for a Midheaven right ascension: 90°
// further on, one correction.
double AscendantObliqueAscension(double mcRightAscension);

// --- One directed angle -----------------------------------------------------

struct DirectedPoint {
  double ascension = 0;  // right ascension (MC) or oblique ascension (Ascendant), arc-minutes
  double longitude = 0;  // degrees
};

// The angle of the column for the directing arc: the natal right ascension
// moved forward (direct) or back (converse) by the arc, then the Midheaven's
// longitude, or the Ascendant's through the oblique-ascension row.
DirectedPoint ComputeDirectedPoint(DirectionColumn column, double natalMcRightAscension, double arc,
                                   const ObliqueAscensionRow& row);

// --- Window and hits --------------------------------------------------------

// Half the width of the primary directions' window: half a day's arc and a
// thousandth of a degree.
double PrimaryDirectionOrb();

// low > high when the window runs through 0° Aries.
struct DirectionWindow {
  double low = 0;
  double high = 0;
};

DirectionWindow DirectionWindowAround(double longitude, double orb);

// Both edges count inside a window that lies within the circle; neither
// counts when it runs through 0°.
bool InDirectionWindow(const DirectionWindow& window, double point);

struct AspectPointHit {
  int body = 0;   // 1 Sun .. 10 Pluto
  int point = 0;  // 1..16, in the order of aspectPointAngles
};

// The natal aspect points inside a window, in body order and within a body
// in aspect-point order; its text is two symbol-font letters a hit, the
// aspect's and the body's.
class DirectionHits {
 public:
  void Clear() { count_ = 0; }
  void Add(int body, int point);
  bool Empty() const { return count_ == 0; }
  int Count() const { return count_; }
  const AspectPointHit& Hit(int i) const { return hits_[static_cast<size_t>(i)]; }
  QString Text() const;
  // The texts compared: the + and - point of an aspect read alike.
  bool SameText(const DirectionHits& other) const;

 private:
  static constexpr int kMaxHits = kBodyCount * kAspectPointCount;
  std::array<AspectPointHit, kMaxHits> hits_{};
  std::array<char, 2 * kMaxHits> letters_{};
  int count_ = 0;
};

// Into `hits`, which it clears first (a list reused day by day costs no
// allocation).
void CollectAspectPointHits(const AspectPointTable& aspectPoints, const DirectionWindow& window,
                            DirectionHits& hits);
DirectionHits CollectAspectPointHits(const AspectPointTable& aspectPoints,
                                     const DirectionWindow& window);

// --- The solar return -------------------------------------------------------

// The symbol-font label of a house 1..12; empty for any other number (no
// return found).
QString SunHouseLabel(int32_t house);

}  // namespace kelmora
