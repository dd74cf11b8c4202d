// Aspect chords with their pen styles and letters, the chords to the
// Ascendant and the MC, and the planet ring's glyphs, labels and pointers.

#include <gtest/gtest.h>

#include <cmath>

#include "chartwindow/wheel_geometry.h"
#include "tables/tables.h"
#include "tests/chartwindow/drawing_test_support.h"

namespace kelmora {
namespace {

using namespace test;
using platform::PenStyle;

constexpr size_t kChordsBegin = kBigRadixRingOps + kZodiacOps + kAxesOps;

class ChordTest : public ::testing::Test {
 protected:
  void SetUp() override {
    saved_ = orbTable;
    for (auto& row : orbTable) {
      for (double& orb : row) orb = 0;
    }
  }
  void TearDown() override { orbTable = saved_; }

  // The operations of the big radix wheel's chord blocks: up to the first
  // glyph of the planet ring (symbol face at the glyph height 27).
  static std::vector<CanvasOperation> ChordOps(const std::vector<CanvasOperation>& ops) {
    std::vector<CanvasOperation> chords;
    for (size_t i = kChordsBegin; i < ops.size(); ++i) {
      if (ops[i].kind == Kind::TextOut && ops[i].font.height == 27) break;
      chords.push_back(ops[i]);
    }
    return chords;
  }

  static void Aspect(ProgramState& s, int i, int j, char letter) {
    s.shown.aspectGlyphs[i][j] = letter;
    s.shown.aspectGlyphs[j][i] = letter;
  }

  OrbTable saved_{};
};

TEST_F(ChordTest, StylesRunInLoopOrderAndTheAxisChordsFollowTheLast) {
  ProgramState state = QuietState();
  Aspect(state, 1, 2, 'N');  // Sun 10, Moon 50: 40 degrees, as the table says
  Aspect(state, 1, 5, 'S');
  orbTable[2][1] = 5;  // MC conjunctions: the Sun stands on the MC at 10
  orbTable[3][1] = 5;
  const auto ops = Record(state);
  const auto chords = ChordOps(ops);
  const auto lines = Lines(chords);
  ASSERT_EQ(5u, lines.size());
  const PenStyle styles[] = {PenStyle::Solid, PenStyle::Dash, PenStyle::Dot, PenStyle::DashDot,
                             PenStyle::DashDot};
  const int ends[4][2] = {{1, 2}, {1, 5}, {2, 1}, {5, 1}};
  const double rotation = state.geometry.wheelRotation;
  for (int n = 0; n < 5; ++n) {
    EXPECT_EQ(styles[n], lines[n].pen.style) << n;
    EXPECT_EQ(1, lines[n].pen.width);
    if (n == 4) break;
    const auto& l = state.shown.shownPlanetLongitudes;
    EXPECT_EQ(WheelPoint(400, 350, 231, WheelAngle(l[ends[n][0]], rotation)), lines[n].from);
    EXPECT_EQ(WheelPoint(400, 350, 231, WheelAngle(l[ends[n][1]], rotation)), lines[n].to);
  }
  // The Sun's chord to the MC: from the planet ring to q = 64 + (290 - 64) / 2.
  EXPECT_EQ(QPoint(400, 350 - 177), lines[4].to);
  // Each letter at the middle of its line, moved up and left by 7 (height 14).
  const auto letters = Texts(chords);
  ASSERT_EQ(5u, letters.size());
  EXPECT_EQ("N", letters[0]->text);
  EXPECT_EQ("M", letters[4]->text);
  for (int n = 0; n < 5; ++n) {
    EXPECT_EQ("Astro Symbols", letters[n]->font.name);
    EXPECT_EQ(14, letters[n]->font.height);
    const QPoint mid = (lines[n].from + lines[n].to) / 2;
    EXPECT_LE((letters[n]->to + QPoint(7, 7) - mid).manhattanLength(), 2) << n;
  }
  // The pen is solid again for the planet ring.
  EXPECT_EQ(PenStyle::Solid, ops[kChordsBegin + chords.size()].pen.style);
}

TEST_F(ChordTest, SixthChordIsSolidAgainAndTheDiagonalDrawsAPoint) {
  ProgramState state = QuietState();
  for (int j = 2; j <= 8; ++j) state.shown.aspectGlyphs[1][j] = 'R';
  state.shown.aspectGlyphs[9][9] = '+';
  state.shown.aspectGlyphs[10][10] = 0;  // an empty text draws a chord too
  const auto lines = Lines(ChordOps(Record(state)));
  ASSERT_EQ(9u, lines.size());
  const PenStyle styles[] = {PenStyle::Solid,   PenStyle::Dash,       PenStyle::Dot,
                             PenStyle::DashDot, PenStyle::DashDotDot, PenStyle::Solid,
                             PenStyle::Dash,    PenStyle::Dot,        PenStyle::DashDot};
  for (int n = 0; n < 9; ++n) EXPECT_EQ(styles[n], lines[n].pen.style) << n;
  EXPECT_EQ(lines[7].from, lines[7].to);
  EXPECT_EQ(WheelPoint(400, 350, 231, WheelAngle(330, state.geometry.wheelRotation)),
            lines[7].from);
}

TEST_F(ChordTest, NoAspectLeavesTheAxisChordsSolid) {
  ProgramState state = QuietState();
  orbTable[1][1] = 5;
  orbTable[5][1] = 8;
  state.shown.shownPlanetLongitudes[3] = 100;  // Mercury on the Ascendant
  const auto chords = ChordOps(Record(state));
  const auto lines = Lines(chords);
  ASSERT_EQ(1u, lines.size());
  EXPECT_EQ(PenStyle::Solid, lines[0].pen.style);
  // A body on the Ascendant: along the horizon from r2 to q, 'M' at the middle.
  EXPECT_EQ(QPoint(169, 350), lines[0].from);
  EXPECT_EQ(QPoint(223, 350), lines[0].to);
  ASSERT_EQ(1u, Texts(chords).size());
  EXPECT_EQ("M", Texts(chords)[0]->text);
  EXPECT_EQ(QPoint(196 - 7, 350 - 7), Texts(chords)[0]->to);
}

TEST_F(ChordTest, AxisOrbWindows) {
  const struct {
    const char* name;
    double sun;
    double sunOrb, ascOrb;
    size_t lines;
  } cases[] = {
      {"separation 10 with orb 10", 110, 15, 5, 1},
      {"separation 10.5 with orb 10", 110.5, 15, 5, 0},
      {"axis orb 0 draws nothing", 100, 15, 0, 0},
      {"body orb 0: half the axis orb", 102.5, 0, 5, 1},
      {"body orb 0: just outside", 102.6, 0, 5, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ProgramState state = QuietState();
    state.shown.shownPlanetLongitudes[1] = c.sun;
    orbTable[3][1] = c.sunOrb;
    orbTable[1][1] = c.ascOrb;
    EXPECT_EQ(c.lines, Lines(ChordOps(Record(state))).size());
  }
}

TEST_F(ChordTest, OverlappingWindowsDrawTwice) {
  ProgramState state = QuietState();
  state.shown.shownPlanetLongitudes[1] = 137.5;  // 37.5 from the Ascendant at 100
  state.shown.shownPlanetLongitudes[4] = 155;    // Venus out of both windows
  orbTable[1][2] = orbTable[1][3] = 8;
  orbTable[3][2] = orbTable[3][3] = 8;
  const auto chords = ChordOps(Record(state));
  const auto lines = Lines(chords);
  ASSERT_EQ(2u, lines.size());
  EXPECT_EQ(lines[0].from, lines[1].from);
  EXPECT_EQ(lines[0].to, lines[1].to);
  const auto letters = Texts(chords);
  ASSERT_EQ(2u, letters.size());
  EXPECT_EQ("N", letters[0]->text);
  EXPECT_EQ("O", letters[1]->text);
  EXPECT_EQ(letters[0]->to, letters[1]->to);
}

// Screen wheel R = 300 at (400, 350): d = 59, h = 29.5, o = 12.
TEST(PlanetRingTest, GlyphMotionLetterLabelsAndPointersAtTheAscendant) {
  ProgramState state = QuietState();
  state.shown.shownPlanetLongitudes[3] = 100;  // Mercury on the Ascendant, retrograde
  state.chart.planetMotionCopy[3] = 'R';
  state.shown.shownPlanetLongitudes[1] = 37.0983;  // 7 degrees 5.898 minutes of Taurus
  state.shown.shownPlanetLongitudes[2] = 75.71;    // 15 degrees 42.6 minutes of Gemini
  const auto ops = Record(state);

  const auto* glyph = FindText(ops, "C", {128, 338});
  ASSERT_TRUE(glyph);
  EXPECT_EQ("Astro Symbols", glyph->font.name);
  EXPECT_EQ(27, glyph->font.height);
  const auto* motion = FindText(ops, "R", {143, 359});
  ASSERT_TRUE(motion);
  EXPECT_EQ("Times New Roman", motion->font.name);
  EXPECT_EQ(13, motion->font.height);
  const auto* degrees = FindText(ops, "10", {171, 338});
  ASSERT_TRUE(degrees);
  EXPECT_EQ("Ariel", degrees->font.name);
  EXPECT_EQ(21, degrees->font.height);
  const auto* minutes = FindText(ops, "0", {191, 338});
  ASSERT_TRUE(minutes);
  EXPECT_EQ(12, minutes->font.height);

  const auto lines = Lines(ops);
  EXPECT_TRUE(HasLine(lines, {110, 350}, {124, 350}));
  EXPECT_TRUE(HasLine(lines, {169, 350}, {155, 350}));
  for (const auto& l : lines) {
    if (l.from == QPoint(110, 350) && l.to == QPoint(124, 350)) {
      EXPECT_EQ(2, l.pen.width);
    }
  }

  // Labels are cut, never rounded, and a single digit gets two blanks.
  int sevens = 0, fives = 0, fifteens = 0, fortyTwos = 0;
  for (const auto* t : Texts(ops)) {
    sevens += t->text == "  7";
    fives += t->text == "5";
    fifteens += t->text == "15" && t->font.height == 21;  // cusp 11 at 45 reads 15 too
    fortyTwos += t->text == "42";
  }
  EXPECT_EQ(1, sevens);
  EXPECT_EQ(1, fives);
  EXPECT_EQ(1, fifteens);
  EXPECT_EQ(1, fortyTwos);

  // The Ascendant's cusp label: radius 116, height 18.
  const auto* cusp = FindText(ops, "10", {272, 338});
  ASSERT_TRUE(cusp);
  EXPECT_EQ(18, cusp->font.height);
  ASSERT_TRUE(FindText(ops, "0", {292, 338}));
}

TEST(PlanetRingTest, SpreadGlyphsKeepTheirPointersToTheTruePlace) {
  ProgramState state = QuietState();
  for (int i = 1; i <= 10; ++i) state.shown.shownPlanetLongitudes[i] = 180;
  const auto ops = Record(state);
  // Ten outer and ten inner strokes start at the same true points.
  const double rotation = state.geometry.wheelRotation;
  const QPoint outer = WheelPoint(400, 350, 290, WheelAngle(180, rotation));
  const QPoint inner = WheelPoint(400, 350, 231, WheelAngle(180, rotation));
  int fromOuter = 0, fromInner = 0;
  for (const auto& l : Lines(ops)) {
    if (l.pen.width != 2) continue;
    fromOuter += l.from == outer;
    fromInner += l.from == inner;
  }
  EXPECT_EQ(10, fromOuter);
  EXPECT_EQ(10, fromInner);
}

}  // namespace
}  // namespace kelmora
