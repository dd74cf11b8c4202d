#pragma once
// Where the chart wheels stand on a surface: the main slot that the callers
// lay out for the window or the page, the two side slots and the ring radii
// that the drawing derives from it, and the rule that turns a longitude into
// a canvas point. All sizes are canvas pixels, x to the right, y downwards.

#include <QPoint>
#include <cstdint>

namespace kelmora {

inline constexpr long double kPi = 3.141592653589793238462643383279502884L;

// The main slot, set by the caller before every drawing.
struct WheelGeometry {
  double wheelRotation = 0;  // radians: the Ascendant of the shown chart
  int32_t drawAreaWidth = 0;
  int32_t drawAreaHeight = 0;
  int32_t wheelCentreX = 0;
  int32_t wheelCentreY = 0;
  int32_t wheelRadius = 0;
  bool operator==(const WheelGeometry&) const = default;
};

// The main window's layout for a client area: a wider-than-high window puts
// the wheel 20 pixels right of a square placement and leaves the room on the
// right to the side wheels.
void ComputeScreenGeometry(WheelGeometry& geometry, double ascendant, int32_t clientWidth,
                           int32_t clientHeight);
// The printed page's layout: the wheel at the top, the side wheels below it.
// The rotation is left as the last screen layout set it.
void ComputePaperGeometry(WheelGeometry& geometry, int32_t pageWidth, int32_t pageHeight);

// The rings of a radix-type wheel of radius R.
struct RingRadii {
  int32_t outerRadius = 0;           // R
  int32_t scaleRadius = 0;           // r1: inner edge of the degree scale
  int32_t planetRingRadius = 0;      // r2: inner edge of the planet ring
  int32_t houseRingOuterRadius = 0;  // r3: outer edge of the house-number ring
  int32_t houseRingInnerRadius = 0;  // r4: inner edge of the house-number ring
  bool operator==(const RingRadii&) const = default;
};
RingRadii ComputeRingRadii(int32_t wheelRadius, bool printing);

// The two small slots: on screen one above the other right of the main
// wheel, on paper side by side below it.
struct SideSlots {
  int32_t sideWheelX = 0;
  int32_t sideWheelY = 0;
  int32_t sideWheelRadius = 0;
  int32_t decanWheelX = 0;
  int32_t decanWheelY = 0;
  bool operator==(const SideSlots&) const = default;
};
SideSlots ComputeSideSlots(const WheelGeometry& geometry, bool printing);

// Side wheels narrower than this are left out.
inline constexpr int32_t kSmallestSideWheel = 45;

// The pen k/300 of a wheel of radius W.
int32_t ScaledPenWidth(int k, int32_t wheelRadius);

// Canvas angle of a longitude in degrees: 0 Aries at 9 o'clock on an
// unrotated wheel, longitudes growing counter-clockwise; `rotation` brings
// the Ascendant there. Held as a double, as the drawing holds its angles.
double WheelAngle(long double longitude, double rotation);

// The point at radius r on canvas angle theta around (x, y), each
// coordinate rounded by itself.
QPoint WheelPoint(int32_t x, int32_t y, long double r, long double theta);

}  // namespace kelmora
