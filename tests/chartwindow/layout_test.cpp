// The layout of the wheels on screen and on paper: the main slot the callers
// set, the side slots, the ring radii and the scaled pens.

#include <gtest/gtest.h>

#include "chartwindow/wheel_geometry.h"
#include "tests/chartwindow/drawing_test_support.h"

namespace kelmora {
namespace {

struct LayoutCase {
  const char* name;
  bool paper;
  int32_t width, height;
  QPoint centre;
  int32_t radius;
  RingRadii rings;  // {} when not checked
  int pen2, pen3, pen4;
  SideSlots side;  // radius -1: not checked; x 0: only the radius
};

const LayoutCase kLayoutCases[] = {
    {"screen 1000x700",
     false,
     1000,
     700,
     {370, 350},
     280,
     {280, 271, 214, 61, 39},
     2,
     3,
     4,
     {823, 175, 112, 823, 525}},
    {"screen 600x800 taller than wide",
     false,
     600,
     800,
     {300, 400},
     240,
     {},
     -1,
     -1,
     -1,
     {0, 0, 8, 0, 0}},
    {"screen 532x400 side radius 45",
     false,
     532,
     400,
     {220, 200},
     160,
     {},
     -1,
     -1,
     -1,
     {454, 100, 45, 454, 300}},
    {"screen 530x400 side radius 44",
     false,
     530,
     400,
     {220, 200},
     160,
     {},
     -1,
     -1,
     -1,
     {0, 0, 44, 0, 0}},
    {"screen 2000x400 limited by height",
     false,
     2000,
     400,
     {220, 200},
     160,
     {},
     -1,
     -1,
     -1,
     {1885, 100, 74, 1885, 300}},
    {"page 4800x6600",
     true,
     4800,
     6600,
     {2400, 2400},
     1800,
     {1800, 1750, 1442, 452, 362},
     12,
     18,
     24,
     {1200, 5460, 720, 3600, 5460}},
    {"landscape page 6600x4800",
     true,
     6600,
     4800,
     {3300, 2400},
     1800,
     {},
     -1,
     -1,
     -1,
     {0, 0, 0, 0, 0}},
    {"screen 987x663 design size",
     false,
     987,
     663,
     {351, 331},
     265,
     {},
     -1,
     -1,
     -1,
     {0, 0, -1, 0, 0}},
    {"screen 640x630 centre moves right",
     false,
     640,
     630,
     {335, 315},
     252,
     {},
     -1,
     -1,
     -1,
     {0, 0, -1, 0, 0}},
    {"screen 41x40", false, 41, 40, {20, 20}, 16, {}, -1, -1, -1, {0, 0, -1, 0, 0}},
    {"screen 15x14", false, 15, 14, {7, 7}, 6, {}, -1, -1, -1, {0, 0, -1, 0, 0}},
    {"screen 0x0", false, 0, 0, {0, 0}, 0, {}, -1, -1, -1, {0, 0, -1, 0, 0}},
    {"screen 801x601", false, 801, 601, {320, 300}, 240, {}, -1, -1, -1, {0, 0, -1, 0, 0}},
    {"screen 602x600", false, 602, 600, {320, 300}, 240, {}, -1, -1, -1, {0, 0, -1, 0, 0}},
    {"screen 603x1000", false, 603, 1000, {301, 500}, 241, {}, -1, -1, -1, {0, 0, -1, 0, 0}},
};

TEST(LayoutTest, MainSlotSideSlotsRingsAndPens) {
  for (const LayoutCase& c : kLayoutCases) {
    SCOPED_TRACE(c.name);
    WheelGeometry g;
    if (c.paper) {
      ComputePaperGeometry(g, c.width, c.height);
    } else {
      ComputeScreenGeometry(g, 0, c.width, c.height);
    }
    EXPECT_EQ(c.centre, QPoint(g.wheelCentreX, g.wheelCentreY));
    EXPECT_EQ(c.radius, g.wheelRadius);
    if (c.rings.outerRadius) {
      EXPECT_EQ(c.rings, ComputeRingRadii(g.wheelRadius, c.paper));
    }
    if (c.pen2 >= 0) {
      EXPECT_EQ(c.pen2, ScaledPenWidth(2, g.wheelRadius));
      EXPECT_EQ(c.pen3, ScaledPenWidth(3, g.wheelRadius));
      EXPECT_EQ(c.pen4, ScaledPenWidth(4, g.wheelRadius));
    }
    const SideSlots side = ComputeSideSlots(g, c.paper);
    if (c.side.sideWheelX) {
      EXPECT_EQ(c.side, side);
    } else if (c.side.sideWheelRadius >= 0) {
      EXPECT_EQ(c.side.sideWheelRadius, side.sideWheelRadius);
    }
  }
}

TEST(LayoutTest, RingsOfSmallRadixWheels) {
  EXPECT_EQ((RingRadii{112, 107, 66, 40, 20}), ComputeRingRadii(112, false));
  // The house ring of the smallest side wheel reaches past the planet ring.
  EXPECT_EQ((RingRadii{45, 42, 8, 31, 11}), ComputeRingRadii(45, false));
  EXPECT_EQ(0, ScaledPenWidth(3, 45));
  EXPECT_EQ(1, ScaledPenWidth(4, 45));
  // Ties of the pen widths go to the even width.
  EXPECT_EQ(0, ScaledPenWidth(3, 50));
  EXPECT_EQ(2, ScaledPenWidth(3, 150));
  EXPECT_EQ(2, ScaledPenWidth(3, 250));
  EXPECT_EQ(4, ScaledPenWidth(3, 350));
}

TEST(LayoutTest, RotationIsTheAscendantInRadians) {
  WheelGeometry g;
  ComputeScreenGeometry(g, 90, 800, 600);
  EXPECT_DOUBLE_EQ(kPi / 2, g.wheelRotation);
  ComputeScreenGeometry(g, 0, 800, 600);
  EXPECT_EQ(0, g.wheelRotation);
  // The page keeps the rotation of the last screen layout.
  ComputeScreenGeometry(g, 90, 800, 600);
  ComputePaperGeometry(g, 4800, 6600);
  EXPECT_DOUBLE_EQ(kPi / 2, g.wheelRotation);
}

TEST(LayoutTest, WheelAngleAndPoint) {
  // Unrotated: 0 Aries at 9 o'clock, 0 Cancer at 6, 0 Libra at 3, 0 Capricorn at 12.
  EXPECT_EQ(QPoint(0, 100), WheelPoint(100, 100, 100, WheelAngle(0, 0)));
  EXPECT_EQ(QPoint(100, 200), WheelPoint(100, 100, 100, WheelAngle(90, 0)));
  EXPECT_EQ(QPoint(200, 100), WheelPoint(100, 100, 100, WheelAngle(180, 0)));
  EXPECT_EQ(QPoint(100, 0), WheelPoint(100, 100, 100, WheelAngle(270, 0)));
  // Rotated by the Ascendant, the Ascendant lies at 9 o'clock.
  const double rotation = static_cast<double>(100 * kPi / 180);
  EXPECT_EQ(QPoint(0, 100), WheelPoint(100, 100, 100, WheelAngle(100, rotation)));
}

}  // namespace
}  // namespace kelmora
