// The radix wheel's rings, house numbers, cusp lines and axes, and the zodiac
// ring around it, on the recording canvas.

#include <gtest/gtest.h>

#include <cmath>

#include "chartwindow/wheel_geometry.h"
#include "tests/chartwindow/drawing_test_support.h"

namespace kelmora {
namespace {

using namespace test;
using platform::PenStyle;

double Distance(QPoint a, QPoint b) { return std::hypot(a.x() - b.x(), a.y() - b.y()); }

// Screen wheel R = 300 at (400, 350): r1 290, r2 231, r3 64, r4 42.
TEST(RadixWheelTest, RingsHouseNumbersCuspLinesAndAxes) {
  ProgramState state = QuietState();
  const auto ops = Record(state);

  const auto circles = Circles(ops, 0, 6);
  ASSERT_EQ(6u, circles.size());
  const int radii[] = {300, 290, 231, 64, 42, 4};
  const int pens[] = {1, 3, 1, 1, 4, 4};
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(&ops[i], circles[i]) << "circles come first";
    EXPECT_EQ(radii[i], Radius(*circles[i]));
    EXPECT_EQ(QPoint(400, 350), Centre(*circles[i]));
    EXPECT_EQ(pens[i], circles[i]->pen.width);
    EXPECT_EQ(Qt::black, circles[i]->pen.color);
  }

  const auto labels = Texts(ops, 6, 18);
  ASSERT_EQ(12u, labels.size());
  for (const auto* t : labels) {
    EXPECT_EQ("Ariel", t->font.name);
    EXPECT_EQ(14, t->font.height);
  }
  EXPECT_EQ(" I", labels[0]->text);
  EXPECT_EQ(QPoint(342, 355), labels[0]->to);
  EXPECT_EQ("IV", labels[3]->text);
  EXPECT_EQ(QPoint(410, 395), labels[3]->to);
  EXPECT_EQ("VII", labels[6]->text);
  EXPECT_EQ(QPoint(446, 333), labels[6]->to);
  EXPECT_EQ(" X", labels[9]->text);
  EXPECT_EQ(QPoint(378, 293), labels[9]->to);

  const auto cusps = Lines(ops, 18, kBigRadixRingOps);
  ASSERT_EQ(12u, cusps.size());
  EXPECT_EQ(QPoint(358, 350), cusps[0].from);
  EXPECT_EQ(QPoint(110, 350), cusps[0].to);
  EXPECT_EQ(QPoint(400, 308), cusps[9].from);
  EXPECT_EQ(QPoint(400, 60), cusps[9].to);
  for (const auto& l : cusps) EXPECT_EQ(1, l.pen.width);

  const size_t axesBegin = kBigRadixRingOps + kZodiacOps;
  const auto axes = Lines(ops, axesBegin, axesBegin + kAxesOps);
  ASSERT_EQ(8u, axes.size());
  const QPoint expected[8][2] = {{{442, 350}, {712, 350}}, {{358, 350}, {86, 350}},
                                 {{81, 350}, {93, 355}},   {{81, 350}, {93, 345}},
                                 {{400, 392}, {400, 664}}, {{400, 308}, {400, 38}},
                                 {{400, 31}, {395, 43}},   {{400, 31}, {405, 43}}};
  const int axisPens[8] = {4, 4, 3, 3, 4, 4, 3, 3};
  for (int i = 0; i < 8; ++i) {
    EXPECT_EQ(expected[i][0], axes[i].from) << "axis line " << i;
    EXPECT_EQ(expected[i][1], axes[i].to) << "axis line " << i;
    EXPECT_EQ(axisPens[i], axes[i].pen.width);
  }
}

TEST(RadixWheelTest, HouseMidpointBeyondZeroAries) {
  ProgramState state = QuietState();
  SetCusps(state, {350, 20, 50, 80, 110, 140, 170, 200, 230, 260, 290, 320});
  state.geometry.wheelRotation = static_cast<double>(350 * kPi / 180);
  const auto ops = Record(state);
  const auto labels = Texts(ops, 6, 18);
  // House 1 runs from 350 to 20: its number stands where 5 degrees is.
  const QPoint p = WheelPoint(400, 350, 53, WheelAngle(5, state.geometry.wheelRotation));
  EXPECT_EQ(p - QPoint(6, 6), labels[0]->to);
  // House 7 takes house 1's half-width from its own cusp: 170 + 15.
  const QPoint q = WheelPoint(400, 350, 53, WheelAngle(185, state.geometry.wheelRotation));
  EXPECT_EQ(q - QPoint(6, 6), labels[6]->to);
}

TEST(RadixWheelTest, ZodiacRingOfTheBigWheel) {
  ProgramState state = QuietState();
  const auto ops = Record(state);
  const size_t begin = kBigRadixRingOps;
  const auto glyphs = Texts(ops, begin, begin + kZodiacOps);
  ASSERT_EQ(12u, glyphs.size());
  for (int k = 0; k < 12; ++k) {
    EXPECT_EQ(QString(QChar('a' + k)), glyphs[k]->text);
    EXPECT_EQ("Astro Symbols", glyphs[k]->font.name);
    EXPECT_EQ(27, glyphs[k]->font.height);
    // Glyph radius 322, offset 15.
    EXPECT_NEAR(322, Distance(glyphs[k]->to + QPoint(15, 15), QPoint(400, 350)), 1.0);
  }
  const auto lines = Lines(ops, begin, begin + kZodiacOps);
  ASSERT_EQ(480u, lines.size());
  const struct {
    size_t first, count;
    int pen;
    double end;
  } groups[] = {{0, 12, 3, 323}, {12, 360, 1, 294}, {372, 72, 1, 297}, {444, 36, 1, 300}};
  for (const auto& g : groups) {
    for (size_t i = g.first; i < g.first + g.count; ++i) {
      ASSERT_EQ(g.pen, lines[i].pen.width) << i;
      ASSERT_NEAR(290, Distance(lines[i].from, QPoint(400, 350)), 1.0) << i;
      ASSERT_NEAR(g.end, Distance(lines[i].to, QPoint(400, 350)), 1.0) << i;
    }
  }
}

// The mundane wheel's zodiac ring is unrotated: its first boundary and the
// first stroke of each pass point to 9 o'clock.
TEST(RadixWheelTest, ZodiacRingUnrotatedOnTheMundaneWheel) {
  ProgramState state = QuietState(kMundaneView);
  state.geometry = {0, 1000, 700, 370, 350, 280};  // r1 271, r2 214
  const auto ops = Record(state);
  const size_t begin = 4 + 24;  // four circles and twelve spokes
  const auto glyphs = Texts(ops, begin, begin + kZodiacOps);
  ASSERT_EQ(12u, glyphs.size());
  EXPECT_EQ(26, glyphs[0]->font.height);
  // Aries at 15 degrees, just below 9 o'clock: glyph radius 301, offset 14.
  const long double g = 301;
  EXPECT_EQ(QPoint(370 - static_cast<int>(std::lround(g * std::cos(kPi / 12))) - 14,
                   350 + static_cast<int>(std::lround(g * std::sin(kPi / 12))) - 14),
            glyphs[0]->to);
  const auto lines = Lines(ops, begin, begin + kZodiacOps);
  EXPECT_EQ(QPoint(99, 350), lines[0].from);
  EXPECT_EQ(QPoint(68, 350), lines[0].to);  // boundary to 302
  EXPECT_EQ(3, lines[0].pen.width);
  EXPECT_EQ(QPoint(95, 350), lines[12].to);   // 1-degree strokes to 275
  EXPECT_EQ(QPoint(93, 350), lines[372].to);  // 5-degree strokes to 277
  EXPECT_EQ(QPoint(90, 350), lines[444].to);  // 10-degree strokes to 280
  // The boundaries run clockwise from 0 Aries: the next is 330 degrees.
  EXPECT_EQ(WheelPoint(370, 350, 302, WheelAngle(330, 0)), lines[1].to);
}

// Where an extended-precision product lies on a half, a double evaluation
// would round the other way: 45 x 0.7 is 31.5 and goes to 32.
TEST(RadixWheelTest, FiveDegreeStrokesAtATie) {
  for (int32_t radius : {1600, 3100}) {
    ProgramState state = QuietState(kMundaneView);
    state.geometry = {0, 4 * radius, 4 * radius, 2 * radius, 2 * radius, radius};
    const RingRadii rings = ComputeRingRadii(radius, false);
    const int expected = radius == 1600 ? 32 : 60;
    ASSERT_EQ(radius == 1600 ? 45 : 85, rings.outerRadius - rings.scaleRadius);
    const auto ops = Record(state);
    const auto lines = Lines(ops, 4 + 24, 4 + 24 + kZodiacOps);
    EXPECT_EQ(QPoint(2 * radius - rings.scaleRadius - expected, 2 * radius), lines[372].to)
        << radius;
  }
}

// The side wheel of radius 45 in view 2: the smallest small radix wheel.
TEST(RadixWheelTest, SmallestSmallRadixWheel) {
  ProgramState state = QuietState(kMundaneView);
  ComputeScreenGeometry(state.geometry, 100, 532, 400);
  const auto ops = Record(state);
  size_t begin = 0;
  while (begin < ops.size() &&
         !(ops[begin].kind == Kind::Ellipse && Centre(ops[begin]) == QPoint(454, 100))) {
    ++begin;
  }
  ASSERT_LT(begin, ops.size());
  const auto circles = Circles(ops, begin, begin + 5);
  ASSERT_EQ(5u, circles.size());
  const int radii[] = {45, 42, 31, 11, 1};
  const int pens[] = {1, 0, 1, 1, 1};
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(radii[i], Radius(*circles[i]));
    EXPECT_EQ(pens[i], circles[i]->pen.width);
  }
  const auto labels = Texts(ops, begin, begin + kSmallRadixRingOps);
  ASSERT_EQ(12u, labels.size());
  EXPECT_EQ(12, labels[0]->font.height);
  const size_t axesBegin = begin + kSmallRadixRingOps + kZodiacOps;
  const auto axes = Lines(ops, axesBegin, axesBegin + kAxesOps);
  ASSERT_EQ(8u, axes.size());
  EXPECT_EQ(QPoint(454 + 52, 100), axes[0].to);  // d = 52
  EXPECT_EQ(QPoint(454 - 59, 100), axes[2].from);
  EXPECT_EQ(QPoint(454 - 47, 101), axes[2].to);
  EXPECT_EQ(0, axes[2].pen.width);
  const auto glyphs = Texts(ops, begin + kSmallRadixRingOps, axesBegin);
  EXPECT_EQ(15, glyphs[0]->font.height);
}

}  // namespace
}  // namespace kelmora
