// Placement of dialogs and tool windows against the main window's outer
// bounds, as tables of cases.
#include "chartwindow/window_placement.h"

#include <gtest/gtest.h>

namespace kelmora {
namespace {

struct PlacementCase {
  WindowBounds main;
  int width;
  int height;
  WindowPosition expected;
};

TEST(WindowPlacementTest, CentreOnMainWindow) {
  const PlacementCase cases[] = {
      {{0, 0, 995, 717}, 465, 315, {265, 201}},     {{-1, -3, 995, 717}, 465, 315, {264, 198}},
      {{0, 0, 996, 717}, 465, 315, {266, 201}},  // even main, odd dialog: one more
      {{0, 0, 995, 718}, 465, 315, {265, 202}},     {{0, 0, 995, 717}, 466, 316, {264, 200}},
      {{100, 50, 400, 300}, 465, 315, {100, 50}},  // larger in both directions
      {{0, 0, 995, 300}, 465, 315, {265, 0}},      // larger in height only
      {{10, 20, 465, 315}, 465, 315, {10, 20}},    // same size
      {{-500, 0, 995, 717}, 465, 315, {-235, 201}},
  };
  for (const PlacementCase& c : cases) {
    EXPECT_EQ(CentreOn(c.main, c.width, c.height), c.expected)
        << c.main.left << "," << c.main.top << " " << c.main.width << "x" << c.main.height;
  }
}

TEST(WindowPlacementTest, DockRightOfMainWindow) {
  const PlacementCase cases[] = {
      {{-1, -3, 995, 717}, 200, 140, {794, 27}},
      {{100, 0, 150, 717}, 200, 140, {100, 30}},      // the wider window starts at the left edge
      {{100, 0, 200, 717}, 200, 140, {100, 30}},      // equal widths
      {{-300, -50, 995, 717}, 200, 999, {495, -20}},  // heights play no part
  };
  for (const PlacementCase& c : cases) {
    EXPECT_EQ(DockRightOn(c.main, c.width, c.height), c.expected) << c.main.width;
  }
}

TEST(WindowPlacementTest, DockBottomRightOfMainWindow) {
  const PlacementCase cases[] = {
      {{0, 0, 995, 717}, 400, 300, {595, 399}},
      {{-1, -3, 995, 717}, 400, 300, {594, 396}},
      {{100, 50, 300, 200}, 400, 300, {100, 32}},  // larger: left edge, 18 above the top
      {{0, 0, 400, 300}, 400, 300, {0, -18}},
  };
  for (const PlacementCase& c : cases) {
    EXPECT_EQ(DockBottomRightOn(c.main, c.width, c.height, 18), c.expected) << c.main.width;
  }
}

}  // namespace
}  // namespace kelmora
