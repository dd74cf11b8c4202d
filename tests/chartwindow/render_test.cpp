// A real chart drawn on an image: the horizon axis and the outer circle
// stand where the layout puts them. With KELMORA_RENDER_DIR set, the three
// views are written there as PNG files to look at.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <cmath>

#include "chartwindow/chart_drawing.h"
#include "engine/recompute.h"
#include "platform/font_registry.h"
#include "platform/image_canvas.h"
#include "tables/tables.h"
#include "tests/chartwindow/drawing_test_support.h"

namespace kelmora {
namespace {

bool Dark(const QImage& image, int x, int y) { return qGray(image.pixel(x, y)) < 128; }

// Any dark pixel within `slack` of (x, y).
bool DarkNear(const QImage& image, int x, int y, int slack) {
  for (int dy = -slack; dy <= slack; ++dy) {
    for (int dx = -slack; dx <= slack; ++dx) {
      if (Dark(image, x + dx, y + dy)) return true;
    }
  }
  return false;
}

class RenderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::RegisterFontFolder(QCoreApplication::applicationDirPath() +
                                 "/drives/C/WINDOWS/Fonts");
    orbTable = defaultOrbTable;
    state_.chart.chartTime = {1990, 5, 15, 14, 30, 0};
    state_.chart.chartPlaceName = "Budapest";
    RecomputeChart(state_.chart, state_.shown);
    test::BuildDecanGlyphs(state_);
    ComputeScreenGeometry(state_.geometry, state_.shown.shownHouseCusps[1], 1000, 700);
  }

  QImage Render(int32_t view) {
    state_.chartView = view;
    QImage image(state_.geometry.drawAreaWidth, state_.geometry.drawAreaHeight,
                 QImage::Format_RGB32);
    image.fill(Qt::white);
    platform::ImageCanvas canvas(&image);
    DrawChart(canvas, state_);
    const QByteArray dir = qgetenv("KELMORA_RENDER_DIR");
    if (!dir.isEmpty()) {
      const char* names[] = {"", "radix", "mundan", "dekad"};
      image.save(QDir(QString::fromLocal8Bit(dir))
                     .filePath(QStringLiteral("kelmora-%1.png").arg(names[view])));
    }
    return image;
  }

  ProgramState state_;
};

TEST_F(RenderTest, HorizonAxisAndOuterCircleWhereTheLayoutSaysInTheRadixView) {
  const QImage image = Render(kRadixView);
  const int cx = 370, cy = 350, R = 280;
  ASSERT_EQ(cx, state_.geometry.wheelCentreX);
  ASSERT_EQ(R, state_.geometry.wheelRadius);
  // The axis runs past the outer circle to d = 291 (Descendant) and d + 2
  // (Ascendant), 4 pixels wide.
  for (int x = R + 1; x <= 290; ++x) {
    EXPECT_TRUE(DarkNear(image, cx - x, cy, 1)) << "Ascendant side " << x;
    EXPECT_TRUE(DarkNear(image, cx + x, cy, 1)) << "Descendant side " << x;
  }
  EXPECT_FALSE(Dark(image, cx + 300, cy));  // past the Descendant's end
  // The outer circle.
  for (int degrees = 20; degrees < 360; degrees += 45) {
    const double a = degrees * M_PI / 180;
    const int x = cx + static_cast<int>(std::lround(R * std::cos(a)));
    const int y = cy + static_cast<int>(std::lround(R * std::sin(a)));
    EXPECT_TRUE(DarkNear(image, x, y, 1)) << degrees;
  }
}

TEST_F(RenderTest, EveryViewDrawsOnAnImage) {
  for (int32_t view : {kMundaneView, kDecanView}) {
    const QImage image = Render(view);
    // The main wheel's outer circle: radius 280 (mundane) or 246 (decan).
    const int r = view == kMundaneView ? 280 : 246;
    EXPECT_TRUE(DarkNear(image, 370, 350 - r, 1)) << view;
    EXPECT_TRUE(DarkNear(image, 370 + r, 350, 1)) << view;
  }
}

}  // namespace
}  // namespace kelmora
