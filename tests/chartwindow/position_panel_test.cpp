// The position panel's texts and faces, the aspect points, and the text
// tables the drawing reads.

#include "chartwindow/position_panel.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "chartwindow/chart_drawing.h"
#include "platform/form.h"
#include "platform/recording_canvas.h"
#include "tests/chartwindow/drawing_test_support.h"

namespace kelmora {
namespace {

TEST(PositionPanelTest, SignPositionTexts) {
  const struct {
    double longitude;
    int sign;
    const char* text;
  } cases[] = {
      {0, 1, "0°0'0''"},
      {45.5, 2, "15°30'0''"},
      {359.75, 12, "29°45'0''"},
      {90 + 29 + 59 / 60.0 + 59.6 / 3600, 4, "29°59'59''"},  // no carry into the next sign
      {36360 / 3600.0, 1, "10°5'59''"},                      // 10°06' held just below 10.1
      {721020 / 3600.0, 7, "20°16'59''"},                    // 200°17'
      {360.0, 1, "0°0'0''"},                                 // a retrograde body exactly at 0 Aries
      {360.5, 1, "0°30'0''"},                                // a cusp interpolated past 0 Aries
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.longitude);
    EXPECT_EQ(c.sign, SignOfLongitude(c.longitude));
    EXPECT_EQ(QString::fromUtf8(c.text), SignPositionText(c.longitude));
  }
}

TEST(PositionPanelTest, AspectPoints) {
  ProgramState state = test::QuietState();
  auto& l = state.shown.shownPlanetLongitudes;
  l[1] = 10;
  l[2] = 330;
  l[3] = 0;
  l[4] = 200;
  l[5] = 359.5;
  l[6] = 360.0;
  ComputeAspectPoints(state);
  const auto& p = state.aspectPoints;
  EXPECT_EQ(10, p[1][1]);
  EXPECT_EQ(340, p[1][3]);
  EXPECT_EQ(0, p[2][2]);  // 330 + 30 is 0, not 360
  EXPECT_EQ(210, p[3][15]);
  EXPECT_EQ(20, p[4][16]);
  EXPECT_EQ(179.5, p[5][16]);
  EXPECT_EQ(360.0, p[6][1]);  // the body itself is copied unchanged
  EXPECT_EQ(30, p[6][2]);
  EXPECT_EQ(330, p[6][3]);
  EXPECT_EQ(180, p[6][16]);
  for (int b = 1; b <= 10; ++b) {
    for (int k = 2; k <= 16; ++k) {
      EXPECT_GE(p[b][k], 0);
      EXPECT_LT(p[b][k], 360);
    }
  }
}

class PanelFormTest : public ::testing::Test {
 protected:
  void SetUp() override {
    form_ = std::make_unique<platform::Form>();
    const char* column1[16] = {"A", "B", "C", "D", "E", "F", "G",  "H",
                               "I", "J", "I", "2", "3", "X", "11", "12"};
    for (int n = 1; n <= 48; ++n) {
      labels_[n] = new platform::Label(form_.get(), form_.get());
      const int row = (n + 2) / 3;
      if (n % 3 == 1) labels_[n]->SetCaption(column1[row - 1]);
      const bool symbol = (n % 3 == 1 && row <= 10) || n % 3 == 2;
      labels_[n]->SetFontName(symbol ? "Astro Symbols" : "Ariel");
    }
  }
  std::unique_ptr<platform::Form> form_;
  PositionPanelLabels labels_{};
};

TEST_F(PanelFormTest, EveryDrawingFillsThePanel) {
  ProgramState state = test::QuietState();
  state.shown.shownPlanetLongitudes[1] = 45.5;
  state.shown.shownHouseCusps[1] = 360.5;
  state.symbolFontName = "AstroMidget Bold";
  platform::RecordingCanvas canvas;
  DrawChart(canvas, state, &labels_);

  EXPECT_EQ("b", labels_[2]->Caption());
  EXPECT_EQ(QString::fromUtf8("15°30'0''"), labels_[3]->Caption());
  EXPECT_EQ("b", labels_[5]->Caption());   // the Moon at 50
  EXPECT_EQ("a", labels_[32]->Caption());  // the Ascendant past 0 Aries
  EXPECT_EQ(QString::fromUtf8("0°30'0''"), labels_[33]->Caption());
  EXPECT_EQ("a", labels_[41]->Caption());  // the MC at 10
  EXPECT_EQ(QString::fromUtf8("10°0'0''"), labels_[42]->Caption());
  EXPECT_EQ("c", labels_[47]->Caption());  // cusp 12 at 75: Gemini
  // The 26 glyph labels take the new face; column 1 keeps its captions and
  // the 22 others keep "Ariel".
  for (int n = 1; n <= 48; ++n) {
    const int row = (n + 2) / 3;
    const bool symbol = (n % 3 == 1 && row <= 10) || n % 3 == 2;
    EXPECT_EQ(symbol ? "AstroMidget Bold" : "Ariel", labels_[n]->GetFont().name) << n;
  }
  EXPECT_EQ("A", labels_[1]->Caption());
  EXPECT_EQ("12", labels_[46]->Caption());
}

TEST(TextTablesTest, WhatTheDrawingReads) {
  EXPECT_EQ('s', signGlyphLetters[0]);
  EXPECT_EQ('a', signGlyphLetters[1]);
  EXPECT_EQ('l', signGlyphLetters[12]);
  EXPECT_EQ(" 0", houseLabelsPadded[0]);
  EXPECT_EQ("VII", houseLabelsPadded[7]);
  EXPECT_EQ(" X", houseLabelsPadded[10]);
  EXPECT_EQ("vww", houseLabelGlyphs[7]);
  EXPECT_EQ(-150, aspectPointAngles[15]);
  EXPECT_EQ("W", aspectPointLetters[16]);
  EXPECT_EQ(QString::fromUtf8("Plutó personar"), personarTitles[11]);
  EXPECT_EQ("Pluto pers", personarShortTitles[11]);
  EXPECT_EQ(QString::fromUtf8("Szaturnusz revolució"), returnTitles[7]);
  for (int i = 1; i <= 12; ++i) EXPECT_EQ(signLetters[i], signGlyphLetters[i]);
  for (int i = 1; i <= 10; ++i) {
    for (int j = i + 1; j <= 10; ++j) EXPECT_NE(planetGlyphLetters[i], planetGlyphLetters[j]);
  }
}

}  // namespace
}  // namespace kelmora
