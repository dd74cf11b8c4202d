// The mundane and decan wheels, the side-wheel test, the order of the steps
// and what a drawing leaves behind.

#include <gtest/gtest.h>

#include <cmath>

#include "chartwindow/chart_drawing.h"
#include "chartwindow/wheel_geometry.h"
#include "tests/chartwindow/drawing_test_support.h"

namespace kelmora {
namespace {

using namespace test;

// The index of the first circle with this centre and radius.
size_t FindCircle(const std::vector<CanvasOperation>& ops, QPoint centre, int radius) {
  for (size_t i = 0; i < ops.size(); ++i) {
    if (ops[i].kind == Kind::Ellipse && Centre(ops[i]) == centre && Radius(ops[i]) == radius) {
      return i;
    }
  }
  return SIZE_MAX;
}

// A main wheel of radius r0 at (400, 350) on an area as wide as the side
// radius needs.
ProgramState StateWithSideRadius(int32_t view, int32_t r0, int32_t side) {
  ProgramState state = QuietState(view);
  const int32_t width = AreaWidthForSideRadius(side, 400, 350, 700);
  EXPECT_NE(0, width) << side;
  state.geometry = {state.geometry.wheelRotation, width, 700, 400, 350, r0};
  return state;
}

TEST(MundaneWheelTest, BigMundaneRingsAndSpokes) {
  ProgramState state = QuietState(kMundaneView);  // R 300: r1 290, r2 231, r4 42
  const auto ops = Record(state);
  const auto circles = Circles(ops, 0, 4);
  ASSERT_EQ(4u, circles.size());
  const int radii[] = {300, 290, 231, 42}, pens[] = {1, 3, 1, 1};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(radii[i], Radius(*circles[i]));
    EXPECT_EQ(pens[i], circles[i]->pen.width);
  }
  const auto spokes = Lines(ops, 4, 28);
  ASSERT_EQ(12u, spokes.size());
  EXPECT_EQ(QPoint(442, 350), spokes[0].from);  // 0 Libra at 3 o'clock
  EXPECT_EQ(QPoint(700, 350), spokes[0].to);
  EXPECT_EQ(QPoint(400, 650), spokes[3].to);  // then clockwise: 0 Cancer below
}

TEST(MundaneWheelTest, SmallMundaneWheelOfRadius100) {
  ProgramState state = StateWithSideRadius(kDecanView, 300, 100);
  state.chart.planetMotionCopy[4] = 'S';
  const SideSlots side = ComputeSideSlots(state.geometry, false);
  const QPoint c(side.sideWheelX, side.sideWheelY);
  const auto ops = Record(state);
  const size_t begin = FindCircle(ops, c, 100);
  ASSERT_NE(SIZE_MAX, begin);
  EXPECT_EQ(2, ops[begin].pen.width);
  // Spokes from 100 / 1.125 to 112, starting at 0 Libra.
  const auto spokes = Lines(ops, begin, begin + 25);
  ASSERT_EQ(12u, spokes.size());
  EXPECT_EQ(c + QPoint(89, 0), spokes[0].from);
  EXPECT_EQ(c + QPoint(112, 0), spokes[0].to);
  EXPECT_EQ(2, spokes[0].pen.width);
  // Glyphs height 18 at radius 129, offset 9; the Sun at 10 degrees.
  const auto* sun =
      FindText(ops, "A", WheelPoint(c.x(), c.y(), 129, WheelAngle(10, 0)) - QPoint(9, 9));
  ASSERT_TRUE(sun);
  EXPECT_EQ(18, sun->font.height);
  // Venus's motion letter: height 11, 2 right of and below the glyph's point.
  const auto* motion =
      FindText(ops, "S", WheelPoint(c.x(), c.y(), 129, WheelAngle(130, 0)) + QPoint(2, 2));
  ASSERT_TRUE(motion);
  EXPECT_EQ("Times New Roman", motion->font.name);
  EXPECT_EQ(11, motion->font.height);
  // Pointer from the circle out to 100 + 100/9 + 5.
  EXPECT_TRUE(HasLine(Lines(ops), WheelPoint(c.x(), c.y(), 100, WheelAngle(10, 0)),
                      WheelPoint(c.x(), c.y(), 116.1L, WheelAngle(10, 0))));
  // Sign glyphs height 10, offset 5, radius 109, 4 degrees into the sign.
  const auto* aries =
      FindText(ops, "a", WheelPoint(c.x(), c.y(), 109, WheelAngle(4, 0)) - QPoint(5, 5));
  ASSERT_TRUE(aries);
  EXPECT_EQ(10, aries->font.height);
}

TEST(DecanWheelTest, BigDecanWheel) {
  ProgramState state = QuietState(kDecanView);
  const auto ops = Record(state);
  const auto circles = Circles(ops, 0, 2);
  ASSERT_EQ(2u, circles.size());
  EXPECT_EQ(264, Radius(*circles[0]));
  EXPECT_EQ(2, circles[0]->pen.width);
  EXPECT_EQ(121, Radius(*circles[1]));
  EXPECT_EQ(1, circles[1]->pen.width);
  const auto spokes = Lines(ops, 2, 26);
  ASSERT_EQ(12u, spokes.size());
  EXPECT_EQ(QPoint(425, 350), spokes[0].from);
  EXPECT_EQ(QPoint(700, 350), spokes[0].to);

  // Decan texts only where the decan text is not empty; height 30, offset 16, radius 300.
  int expectedTexts = 0;
  for (int k = 1; k <= 12; ++k) expectedTexts += !state.decans.decanGlyphs[k].isEmpty();
  ASSERT_LT(expectedTexts, 12);
  const auto texts = Texts(ops, 26, 26 + expectedTexts + 12);
  ASSERT_EQ(static_cast<size_t>(expectedTexts + 12), texts.size());
  int n = 0;
  for (int k = 1; k <= 12; ++k) {
    if (state.decans.decanGlyphs[k].isEmpty()) continue;
    EXPECT_EQ(state.decans.decanGlyphs[k], texts[n]->text);
    EXPECT_EQ(30, texts[n]->font.height);
    EXPECT_EQ(WheelPoint(400, 350, 300, WheelAngle(30 * (k - 1) + 15, 0)) - QPoint(16, 16),
              texts[n]->to);
    ++n;
  }
  EXPECT_EQ("a", texts[n]->text);
  EXPECT_EQ(20, texts[n]->font.height);
  EXPECT_EQ(WheelPoint(400, 350, 90, WheelAngle(15, 0)) - QPoint(10, 10), texts[n]->to);
}

TEST(DecanWheelTest, SmallDecanWheelOfRadius100) {
  ProgramState state = StateWithSideRadius(kRadixView, 300, 100);
  const SideSlots side = ComputeSideSlots(state.geometry, false);
  const QPoint c(side.decanWheelX, side.decanWheelY);
  const auto ops = Record(state);
  const size_t begin = FindCircle(ops, c, 100);
  ASSERT_NE(SIZE_MAX, begin);
  EXPECT_EQ(2, ops[begin].pen.width);
  ASSERT_EQ(Kind::Ellipse, ops[begin + 1].kind);
  EXPECT_EQ(47, Radius(ops[begin + 1]));
  const auto spokes = Lines(ops, begin, begin + 26);
  EXPECT_EQ(c + QPoint(16, 0), spokes[0].from);
  EXPECT_EQ(c + QPoint(112, 0), spokes[0].to);
  const auto* aries =
      FindText(ops, "a", WheelPoint(c.x(), c.y(), 37, WheelAngle(15, 0)) - QPoint(6, 6));
  ASSERT_TRUE(aries);
  EXPECT_EQ(13, aries->font.height);
  // The Sun at 10 degrees is in Aries' second decan: on Leo, radius 123.
  ASSERT_TRUE(state.decans.decanGlyphs[5].contains('A'));
  const auto* leo = FindText(ops, state.decans.decanGlyphs[5],
                             WheelPoint(c.x(), c.y(), 123, WheelAngle(135, 0)) - QPoint(10, 10));
  ASSERT_TRUE(leo);
  EXPECT_EQ(21, leo->font.height);
}

// Products with 0.3, 1.1 and 1.15 at or next to a half are taken in extended
// precision; a double evaluation rounds them the other way.
TEST(DecanWheelTest, ExtendedPrecisionRadii) {
  struct {
    const char* name;
    int32_t view, r0, side;
    bool smallDecan;  // else big decan (r0) or small mundane (side)
    QString text;
    int32_t radius, wrongRadius, offset;
    double longitude;
  } cases[] = {
      {"s 49: decan text radius 60", kRadixView, 300, 49, true, "", 60, 61, 0, 15},
      {"s 76: sign glyph radius 29", kRadixView, 300, 76, true, "a", 29, 28, 6, 15},
      {"s 80: mundane glyph radius 104", kRadixView, 300, 80, false, "A", 104, 103, 8, 10},
      {"R0 95: sign glyph radius 29", kDecanView, 95, 0, false, "a", 29, 28, 6, 15},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.name);
    ProgramState state = c.side ? StateWithSideRadius(c.view, c.r0, c.side) : QuietState(c.view);
    if (!c.side) state.geometry.wheelRadius = c.r0;
    const SideSlots side = ComputeSideSlots(state.geometry, false);
    QPoint centre(state.geometry.wheelCentreX, state.geometry.wheelCentreY);
    if (c.side) {
      centre = c.smallDecan ? QPoint(side.decanWheelX, side.decanWheelY)
                            : QPoint(side.sideWheelX, side.sideWheelY);
    }
    if (c.text.isEmpty()) {
      // The Aries decan text: the Sun at 10 is in Leo; put Mars at 5 (Aries).
      state.shown.shownPlanetLongitudes[5] = 5;
      BuildDecanGlyphs(state);
      c.text = state.decans.decanGlyphs[1];
      c.offset = 8;  // Round((55 / 12.5 + 12) / 2)
    }
    const double angle = WheelAngle(c.longitude, 0);
    const QPoint right = WheelPoint(centre.x(), centre.y(), c.radius, angle);
    const QPoint wrong = WheelPoint(centre.x(), centre.y(), c.wrongRadius, angle);
    ASSERT_NE(right, wrong);
    const auto ops = Record(state);
    EXPECT_TRUE(FindText(ops, c.text, right - QPoint(c.offset, c.offset)));
    EXPECT_FALSE(FindText(ops, c.text, wrong - QPoint(c.offset, c.offset)));
  }
}

TEST(SideWheelTest, DrawnFromRadius45) {
  for (int32_t width : {532, 530}) {
    for (int32_t view : {kRadixView, kMundaneView, kDecanView}) {
      ProgramState state = QuietState(view);
      ComputeScreenGeometry(state.geometry, 100, width, 400);
      const auto ops = Record(state);
      // Side slots at (454, 100) and (454, 300): the small mundane wheel has
      // one circle, the small decan wheel two, the small radix wheel five.
      size_t sideOps = 0;
      for (const auto& op : ops) sideOps += op.kind == Kind::Ellipse && Centre(op).x() == 454;
      const size_t expected[] = {0, 3, 7, 6};
      EXPECT_EQ(width == 532 ? expected[view] : 0u, sideOps) << width << " view " << view;
    }
  }
}

TEST(DrawChartTest, ViewsLeaveTheCallersGeometryAndRepeatExactly) {
  for (int32_t view : {kRadixView, kMundaneView, kDecanView}) {
    ProgramState state = QuietState(view);
    const WheelGeometry before = state.geometry;
    const auto first = Record(state);
    EXPECT_EQ(before, state.geometry) << view;
    const auto second = Record(state);
    ASSERT_EQ(first.size(), second.size()) << view;
    for (size_t i = 0; i < first.size(); ++i) {
      ASSERT_EQ(first[i].to, second[i].to) << view << " op " << i;
      ASSERT_EQ(first[i].box, second[i].box) << view << " op " << i;
    }
  }
}

TEST(DrawChartTest, PrintingUsesThePaperRingsOnAnyCanvas) {
  ProgramState state = QuietState(kMundaneView);
  state.printing = true;
  const auto ops = Record(state);
  // R 300 on paper: r1 290, r2 202.
  EXPECT_EQ(202, Radius(ops[2]));
}

TEST(DrawChartTest, AViewOutside1To3DrawsNothingButFillsTheAspectPoints) {
  ProgramState state = QuietState(4);
  EXPECT_TRUE(Record(state).empty());
  EXPECT_EQ(10, state.aspectPoints[1][1]);
  EXPECT_EQ(40, state.aspectPoints[1][2]);
}

// Degenerate surfaces and longitudes at 360 draw what they draw and never
// fail; no table is read past its end.
TEST(DrawChartTest, DegenerateSurfacesAndLongitudesAt360) {
  const WheelGeometry geometries[] = {
      {0, 0, 0, 0, 0, 0},        {0, 30, 30, 15, 15, 10},           {0, -50, -40, -25, -20, -16},
      {0, 100, 100, 50, 50, -5}, {1, 6600, 4800, 3300, 2400, 1800}, {1, 600, 800, 300, 400, 18}};
  for (bool printing : {false, true}) {
    for (const WheelGeometry& g : geometries) {
      for (int32_t view : {kRadixView, kMundaneView, kDecanView}) {
        ProgramState state = QuietState(view);
        state.printing = printing;
        state.geometry = g;
        state.shown.shownPlanetLongitudes[3] = 360.0;
        state.shown.shownHouseCusps[1] = 360.25;
        state.shown.shownHouseCusps[7] = 180.25;
        BuildDecanGlyphs(state);
        Record(state);
        EXPECT_EQ(g, state.geometry);
        EXPECT_EQ(360.0, state.aspectPoints[3][1]);
        EXPECT_EQ(30, state.aspectPoints[3][2]);
      }
    }
  }
}

TEST(DrawChartTest, OrderAndFacesOfTheRadixView) {
  ProgramState state = QuietState(kRadixView);
  state.chart.planetMotionCopy[7] = 'R';
  const auto ops = Record(state);
  // Each wheel's circles come before what lies inside them.
  for (size_t i = 0; i < 6; ++i) ASSERT_EQ(Kind::Ellipse, ops[i].kind);
  for (size_t i = 6; i < kBigRadixRingOps + kZodiacOps + kAxesOps; ++i) {
    ASSERT_NE(Kind::Ellipse, ops[i].kind) << i;
  }
  // Glyphs in the symbol face (height 27 in the big radix wheel, 17 in the
  // small mundane wheel), the motion letter in "Times New Roman".
  int bigGlyphs = 0, smallGlyphs = 0, motionLetters = 0;
  for (const auto* t : Texts(ops)) {
    const bool bodyLetter = t->text.size() == 1 && t->text[0] >= 'A' && t->text[0] <= 'J';
    if (bodyLetter && t->font.name == "Astro Symbols") {
      bigGlyphs += t->font.height == 27;
      smallGlyphs += t->font.height == 17;
    }
    // (The Sun's square to the Ascendant writes an 'R' in the symbol face.)
    if (t->text == "R" && t->font.name != "Astro Symbols") {
      EXPECT_EQ("Times New Roman", t->font.name);
      ++motionLetters;
    }
  }
  EXPECT_EQ(10, bigGlyphs);
  EXPECT_EQ(10, smallGlyphs);
  EXPECT_EQ(2, motionLetters);  // Saturn's, in both
}

}  // namespace
}  // namespace kelmora
