/*
 * Checks how aspect letters are found between ten bodies and how finished aspect matrices are
 * rewritten. Most tests build a ChartState with ComputePlanetSeparations and then FindAspects or
 * MhpFindAspects, and read the per-pair letters in aspectMatrix and the separations in
 * aspectSeparations, both indexed 1..10. The grouping and direction tests instead fill a matrix by
 * hand through Matrix and Conjoin, and compare whole matrices as text from Rows. Several tests
 * edit the shared orbTable, so the fixture resets it around each one.
 */
#include "engine/aspects.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/separations.h"
#include "tables/tables.h"

namespace kelmora {
namespace {

// Every test starts from the built-in orbs and leaves them so.
class AspectTest : public ::testing::Test {
 protected:
  void SetUp() override {
    FillBuiltInTables();
    // Undoes edits an earlier test may have left; TearDown repeats the copy so whatever runs next
    // also starts from the defaults.
    orbTable = defaultOrbTable;
  }
  void TearDown() override { orbTable = defaultOrbTable; }

  // Bodies not named stand far apart from each other, so they do not matter.
  static BodyLongitudes Chart(std::initializer_list<std::pair<int, double>> bodies) {
    BodyLongitudes l{};
    // Unnamed bodies sit at 200 + 7k, from 207 to 270; each test reads only the pairs it names, so
    // what these form among themselves is never checked.
    for (int k = 1; k <= 10; ++k) l[k] = 200 + 7 * k;
    // A named body overrides its default, and a later duplicate overrides an earlier one.
    for (const auto& [body, lon] : bodies) l[body] = lon;
    return l;
  }
  static ChartState Aspects(const BodyLongitudes& l, bool mundane = false) {
    ChartState state;
    // Separations are filled before either finder runs, the same order every test here keeps.
    ComputePlanetSeparations(state, l);
    (mundane ? MhpFindAspects : FindAspects)(state);
    return state;
  }
};

// Each case places two bodies and expects one letter, '.' meaning none. In decade cases the
// 10-degree blocks decide: Mercury 9 and Venus 31 lie in decades 0 and 30 and give 'N', though 22
// degrees lies in no window.
TEST_F(AspectTest, OrbWindowsAndDecades) {
  struct Case {
    int a;
    double la;
    int b;
    double lb;
    char expected;
  } const cases[] = {
      {kSun, 10.0, kMoon, 103.5, 'R'},         // inside the 90-degree window
      {kSun, 31.0, kMoon, 57.0, 'N'},          // on the lower bound of 26..34
      {kMars, 5.0, kSaturn, 126.5, 'S'},       // on the upper bound of 113.5..126.5
      {kMercury, 9.0, kVenus, 31.0, 'N'},      // no window: decades 0 and 30
      {kVenus, 358.0, kUranus, 21.0, 'N'},     // decades 350 and 20, folded to 30
      {kMercury, 9.5, kMars, 161.5, 'V'},      // 152: the upper bound of 148..152
      {kMercury, 9.5, kMars, 161.51, '.'},     // just outside, decades 160 apart
      {kMercury, 1.0, kMars, 149.0, 'V'},      // 148: the lower bound
      {kMercury, 1.0, kMars, 148.99, '.'},     // just outside, decades 140 apart
      {kSun, 77.0, kMoon, 77.0, 'M'},          // the same longitude
      {kMercury, 9.0, kVenus, 180.5, 'W'},     // no window: decades 0 and 180
      {kMercury, 0.5, kVenus, 190.5, '.'},     // decades 170 apart
      {kMercury, 359.0, kVenus, 15.0, '.'},    // decades 350 and 10: 20 apart
      {kMercury, 0.5, kVenus, 9.5, 'M'},       // outside -8..8 but in one decade
      {kJupiter, 100.0, kSaturn, 145.0, 'O'},  // 45 degrees only from an orb
      {kJupiter, 100.0, kSaturn, 148.5, '.'},  // 48.5: decades 40 apart
  };
  for (const Case& c : cases) {
    const ChartState state = Aspects(Chart({{c.a, c.la}, {c.b, c.lb}}));
    // Both orders are checked, so the matrix must stay symmetric.
    EXPECT_EQ(c.expected, state.aspectMatrix[c.a][c.b]) << c.la << " " << c.lb;
    EXPECT_EQ(c.expected, state.aspectMatrix[c.b][c.a]) << c.la << " " << c.lb;
  }
}

TEST_F(AspectTest, ZeroOrbsFormOnlyTheExactAngle) {
  // With both orbs at zero only the exact 45 degrees, Sun 10 and Moon 55, still counts; 45.001
  // drops out, and decades 10 and 50 give nothing either.
  orbTable[3][3] = 0;  // Sun, 45 degrees
  orbTable[4][3] = 0;  // Moon
  EXPECT_EQ('O', Aspects(Chart({{kSun, 10}, {kMoon, 55}})).aspectMatrix[1][2]);
  EXPECT_EQ('.', Aspects(Chart({{kSun, 10}, {kMoon, 55.001}})).aspectMatrix[1][2]);
}

TEST_F(AspectTest, RaisedOrbsLetTheLargerAngleWin) {
  // Sun 0 and Moon 133 lie 13 degrees from 120, inside the widened 100..140 window, and must give
  // its letter 'T'.
  orbTable[3][6] = orbTable[4][6] = 20;  // 120 degrees: 100..140
  EXPECT_EQ('T', Aspects(Chart({{kSun, 0}, {kMoon, 133}})).aspectMatrix[1][2]);
  // An orb letter is kept whatever the decades say.
  orbTable = defaultOrbTable;
  // Orbs of 25 put Mercury 5 and Venus 30 in the conjunction window, and its 'M' must win over the
  // 'N' that decades 0 and 30 alone would give.
  orbTable[5][1] = orbTable[6][1] = 25;
  EXPECT_EQ('M', Aspects(Chart({{kMercury, 5}, {kVenus, 30}})).aspectMatrix[3][4]);
}

TEST_F(AspectTest, SeparationsOfTheOrbAspectsOnly) {
  const ChartState state =
      Aspects(Chart({{kSun, 10}, {kMoon, 103.5}, {kMercury, 9}, {kVenus, 31}}));
  // Sun 10 and Moon 103.5 are 93.5 apart, and that value is stored in both orders.
  EXPECT_EQ(93.5, state.aspectSeparations[1][2]);
  EXPECT_EQ(93.5, state.aspectSeparations[2][1]);
  EXPECT_EQ('N', state.aspectMatrix[3][4]);       // a decade aspect ...
  EXPECT_EQ(0.0, state.aspectSeparations[3][4]);  // ... keeps 0
  for (int i = 1; i <= 10; ++i) EXPECT_EQ(0.0, state.aspectSeparations[i][i]);
}

TEST_F(AspectTest, MainAndMundaneDifferOnlyInTheirOwnPoints) {
  const BodyLongitudes l = Chart({{kSun, 10}, {kMoon, 103.5}, {kMars, 5}, {kSaturn, 126.5}});
  ChartState main;
  ComputePlanetSeparations(main, l);
  // FindAspects must write the letters set in the state, so the 90-degree pair reads 'e', the
  // fifth; MhpFindAspects must write its own 'R' instead.
  main.aspectLetters = {{'a', 'b', 'c', 'd', 'e', 'f', 'g', 'h', 'i'}};
  main.aspectMatrix[1][1] = 'X';  // earlier content plays no part
  FindAspects(main);
  ChartState mundane;
  ComputePlanetSeparations(mundane, l);
  mundane.aspectLetters = main.aspectLetters;
  // FindAspects must reload aspectAngles from kAspectAngles, while MhpFindAspects must keep the 99
  // set here.
  mundane.aspectAngles[1] = 99;
  MhpFindAspects(mundane);

  EXPECT_EQ('e', main.aspectMatrix[1][2]);     // the window's letters
  EXPECT_EQ('R', mundane.aspectMatrix[1][2]);  // its own letters
  EXPECT_EQ('f', main.aspectMatrix[5][7]);
  EXPECT_EQ('S', mundane.aspectMatrix[5][7]);
  for (int a = 1; a <= 9; ++a) EXPECT_EQ(kAspectAngles[a], main.aspectAngles[a]);
  EXPECT_EQ(99.0, mundane.aspectAngles[1]);
  for (int i = 1; i <= 10; ++i) {
    EXPECT_EQ('.', main.aspectMatrix[i][i]);
    // The diagonals differ: '.' from the main finder, '+' from the mundane one.
    EXPECT_EQ('+', mundane.aspectMatrix[i][i]);
    for (int j = 1; j <= 10; ++j) {
      EXPECT_EQ(main.aspectSeparations[i][j], mundane.aspectSeparations[i][j]);
      EXPECT_EQ(main.aspectMatrix[i][j], main.aspectMatrix[j][i]);
    }
  }
  // Running again gives the same matrix.
  const AspectMatrix first = main.aspectMatrix;
  // A second run over a matrix that already holds letters must give the same result.
  FindAspects(main);
  for (int i = 1; i <= 10; ++i)
    for (int j = 1; j <= 10; ++j) EXPECT_EQ(first[i][j], main.aspectMatrix[i][j]);
}

// --- conjunction groups ---

AspectMatrix Matrix(char fill, char diagonal) {
  // Only indices 1..10 are written, the range every test reads.
  AspectMatrix m;
  for (int i = 1; i <= 10; ++i)
    for (int j = 1; j <= 10; ++j) m[i][j] = i == j ? diagonal : fill;
  return m;
}

// Writing both halves keeps the hand-built matrix symmetric, as the finders' output is.
void Conjoin(AspectMatrix& m, int a, int b, char letter = 'M') { m[a][b] = m[b][a] = letter; }

// The set of pairs in one group, as text rows for readable failures.
std::string Rows(const AspectMatrix& m) {
  // Index 0 is skipped, so the text holds ten rows of ten characters each.
  std::string s;
  for (int i = 1; i <= 10; ++i) {
    for (int j = 1; j <= 10; ++j) s += m[i][j];
    s += '\n';
  }
  return s;
}

TEST(GroupConjunctions, ClosesChainsAndDropsOtherAspects) {
  for (char diagonal : {'.', '+'}) {
    ChartState state;
    // Both diagonal inputs, '.' and '+', must end as '+'.
    state.aspectMatrix = Matrix('.', diagonal);
    // Chains 1-2-3 and 5-6-7 must close into full groups, so 1-3 and 5-7 become 'M' though never
    // conjoined, while the 'R' and 'W' pairs become '.'.
    Conjoin(state.aspectMatrix, 1, 2);
    Conjoin(state.aspectMatrix, 2, 3);
    Conjoin(state.aspectMatrix, 5, 6);
    Conjoin(state.aspectMatrix, 6, 7);
    Conjoin(state.aspectMatrix, 1, 9, 'R');
    Conjoin(state.aspectMatrix, 4, 8, 'W');
    GroupConjunctions(state);
    AspectMatrix expected = Matrix('.', '+');
    for (auto group : {std::initializer_list<int>{1, 2, 3}, {5, 6, 7}})
      for (int a : group)
        for (int b : group)
          if (a != b) expected[a][b] = 'M';
    EXPECT_EQ(Rows(expected), Rows(state.aspectMatrix));
  }
}

TEST(GroupConjunctions, ALongChainJoinsEveryBody) {
  ChartState state;
  state.aspectMatrix = Matrix('.', '.');
  // Nine links, 1-2 through 9-10, must close into one group with every off-diagonal cell 'M'.
  for (int k = 1; k < 10; ++k) Conjoin(state.aspectMatrix, k, k + 1);
  MhpGroupConjunctions(state);
  EXPECT_EQ(Rows(Matrix('M', '+')), Rows(state.aspectMatrix));
}

TEST(GroupConjunctions, NoConjunctionLeavesOnlyTheDiagonal) {
  ChartState state;
  // Without any 'M', every 'S' aspect is dropped and only the '+' diagonal remains.
  state.aspectMatrix = Matrix('S', '.');
  GroupConjunctions(state);
  EXPECT_EQ(Rows(Matrix('.', '+')), Rows(state.aspectMatrix));
}

// --- aspect directions ---

TEST(MarkAspectDirections, MarksTheSideOfTheOtherBody) {
  // The cases fit one rule: with d = pj - pi, 'F' when 0 < d < 180 or d < -180, else 'A'. For 358
  // and 21, d = -337 gives 'F'; 20 and 200 differ by exactly 180 and give 'A'; 360 and 0 give
  // -360, so 'F', while 0 and 360 give 'A'.
  struct Case {
    double pi, pj;
    char mark;
  } const cases[] = {
      {10.0, 103.5, 'F'}, {103.5, 10.0, 'A'}, {358.0, 21.0, 'F'}, {21.0, 358.0, 'A'},
      {200.0, 20.0, 'A'}, {20.0, 200.0, 'A'}, {50.0, 50.0, 'A'},  {180.0, 350.0, 'F'},
      {180.0, 0.0, 'A'},  {360.0, 0.0, 'F'},  {0.0, 360.0, 'A'},
  };
  for (const Case& c : cases) {
    for (bool mundane : {false, true}) {
      ChartState state;
      state.aspectMatrix = Matrix('.', mundane ? '+' : '.');
      // Only pair 4-8 holds an aspect, and its 'N' must be replaced by the mark.
      Conjoin(state.aspectMatrix, 4, 8, 'N');
      BodyLongitudes l{};
      l[4] = c.pi;
      l[8] = c.pj;
      (mundane ? MhpMarkAspectDirections : MarkAspectDirections)(state, l);
      EXPECT_EQ(c.mark, state.aspectMatrix[4][8]) << c.pi << " " << c.pj;
      // Every body's longitude must be copied into separationSource, the unset zeros included.
      for (int k = 1; k <= 10; ++k) EXPECT_EQ(l[k], state.separationSource[k]);
      // Clearing the marked pair must leave all '.' with a '+' diagonal, so [8][4] is not checked
      // here.
      AspectMatrix rest = state.aspectMatrix;
      rest[4][8] = rest[8][4] = '.';
      EXPECT_EQ(Rows(Matrix('.', '+')), Rows(rest));
    }
  }
}

TEST(MarkAspectDirections, RunsAgainOnItsOwnOutput) {
  ChartState state;
  state.aspectMatrix = Matrix('.', 'M');  // any diagonal text ends as "+"
  Conjoin(state.aspectMatrix, 1, 2, 'R');
  Conjoin(state.aspectMatrix, 3, 5, 'W');
  BodyLongitudes l{};
  l[1] = 10;
  l[2] = 103.5;
  l[3] = 20;
  l[5] = 200;
  MarkAspectDirections(state, l);
  const std::string once = Rows(state.aspectMatrix);
  EXPECT_EQ('F', state.aspectMatrix[1][2]);
  EXPECT_EQ('A', state.aspectMatrix[2][1]);
  // Bodies 3 and 5 at 20 and 200 are exactly 180 apart, so both directions read 'A'.
  EXPECT_EQ('A', state.aspectMatrix[3][5]);
  EXPECT_EQ('A', state.aspectMatrix[5][3]);
  EXPECT_EQ('+', state.aspectMatrix[1][1]);
  // The second run meets 'F' and 'A' in place of aspect letters and must leave them and the
  // diagonal unchanged.
  MarkAspectDirections(state, l);
  EXPECT_EQ(once, Rows(state.aspectMatrix));
}

}  // namespace
}  // namespace kelmora
