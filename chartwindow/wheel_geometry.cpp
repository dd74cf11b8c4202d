#include "chartwindow/wheel_geometry.h"

#include <algorithm>
#include <cmath>

#include "engine/numeric.h"

namespace kelmora {

void ComputeScreenGeometry(WheelGeometry& geometry, double ascendant, int32_t clientWidth,
                           int32_t clientHeight) {
  geometry.wheelRotation = static_cast<double>(ascendant * kPi / 180);
  geometry.drawAreaWidth = clientWidth;
  geometry.drawAreaHeight = clientHeight;
  int32_t cx = Div(clientWidth, 2);
  const int32_t cy = Div(clientHeight, 2);
  geometry.wheelRadius = static_cast<int32_t>(Round(0.8L * std::min(cx, cy)));
  if (cx > cy) cx = cy + 20;
  geometry.wheelCentreX = cx;
  geometry.wheelCentreY = cy;
}

void ComputePaperGeometry(WheelGeometry& geometry, int32_t pageWidth, int32_t pageHeight) {
  geometry.drawAreaWidth = pageWidth;
  geometry.drawAreaHeight = pageHeight;
  const int32_t cx = Div(pageWidth, 2);
  int32_t cy = Div(pageHeight, 2);
  geometry.wheelRadius = static_cast<int32_t>(Round(0.75L * std::min(cx, cy)));
  if (cy > cx) cy = cx;
  geometry.wheelCentreX = cx;
  geometry.wheelCentreY = cy;
}

RingRadii ComputeRingRadii(int32_t wheelRadius, bool printing) {
  RingRadii r;
  const int64_t R = wheelRadius;
  r.outerRadius = wheelRadius;
  r.scaleRadius = static_cast<int32_t>(R - Round(8 * R / 300.0L + 2));
  const int64_t k = printing ? 45 : 30;
  r.planetRingRadius = static_cast<int32_t>(r.scaleRadius - Round(k * r.scaleRadius / 300.0L + k));
  r.houseRingOuterRadius = static_cast<int32_t>(printing ? Round(0.23L * wheelRadius + 38)
                                                         : Round(0.13L * wheelRadius + 25));
  const int64_t m = printing ? 36 : 18;
  r.houseRingInnerRadius =
      static_cast<int32_t>(r.houseRingOuterRadius - Round(m * r.houseRingOuterRadius / 300.0L + m));
  return r;
}

SideSlots ComputeSideSlots(const WheelGeometry& g, bool printing) {
  SideSlots side;
  const int32_t wd = g.drawAreaWidth;
  const int32_t hd = g.drawAreaHeight;
  if (!printing) {
    int64_t s = Div(wd - (2 * g.wheelCentreX - 20), 2);
    if (hd < 4.3L * s) s = Round(hd / 4.3L);
    side.sideWheelX = static_cast<int32_t>(Round((wd - s) - g.wheelCentreX / 10.0L));
    side.sideWheelY = Div(hd, 4);
    side.sideWheelRadius = static_cast<int32_t>(
        s <= side.sideWheelY ? Round(0.8L * s) : Round(0.8L * side.sideWheelY));
    side.decanWheelX = side.sideWheelX;
    side.decanWheelY = 3 * side.sideWheelY;
  } else {
    int64_t s = Div(hd - 2 * g.wheelCentreY, 2);
    if (wd < 4.3L * s) s = Round(wd / 4.3L);
    side.sideWheelY = static_cast<int32_t>(Round((hd - s) - g.wheelCentreY / 10.0L));
    side.sideWheelX = Div(wd, 4);
    side.sideWheelRadius = static_cast<int32_t>(
        s <= side.sideWheelX ? Round(0.8L * s) : Round(0.8L * side.sideWheelX));
    side.decanWheelX = 3 * side.sideWheelX;
    side.decanWheelY = side.sideWheelY;
  }
  return side;
}

int32_t ScaledPenWidth(int k, int32_t wheelRadius) {
  return static_cast<int32_t>(Round(static_cast<int64_t>(k) * wheelRadius / 300.0L));
}

double WheelAngle(long double longitude, double rotation) {
  return static_cast<double>(2 * kPi - kPi * longitude / 180 + rotation + kPi);
}

QPoint WheelPoint(int32_t x, int32_t y, long double r, long double theta) {
  return QPoint(static_cast<int>(x + Round(r * std::cos(theta))),
                static_cast<int>(y + Round(r * std::sin(theta))));
}

}  // namespace kelmora
