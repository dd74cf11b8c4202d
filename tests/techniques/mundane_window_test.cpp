// TForm8, the mundane-house rectification window: its layout and texts, the
// opener, the display, the house buttons, "Vissza", "Bezár", the close box
// and the timer's live comparison.
#include "techniques/mundane_window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QThread>
#include <QWidget>
#include <QWindow>

#include "chartwindow/main_window.h"
#include "chartwindow/status_display.h"
#include "chartwindow/text_tables.h"
#include "platform/clock.h"
#include "platform/long_operation.h"
#include "platform/screen.h"
#include "platform/scripted_responder.h"
#include "tables/tables.h"
#include "techniques/mundane_commands.h"
#include "techniques/mundane_evaluation.h"
#include "techniques/mundane_window_texts.h"
#include "tests/chartwindow/tick_test_support.h"

namespace kelmora {
namespace {

using platform::Button;
using platform::Label;

const QColor kRed(255, 0, 0);
const QColor kBlue(0, 0, 255);

// Each test builds a fresh TForm8 over the tick fixture's state, a mundane state and the fixture's
// window port and hooks. The scripted responder records the cursors, messages and long-operation
// polls that the form's searches produce.
class MundaneWindowTest : public testing::Test {
 protected:
  void SetUp() override {
    // Resets the shared orb table to its defaults, so verdicts here do not depend on what another
    // test left in it.
    orbTable = defaultOrbTable;
    // With the clock stopped, a tick evaluates only the moments a test sets, not the wall clock.
    fixture_.state.clockRunning = false;
    // The opener shows this panel's text in the stepper. The caption expected in the opening test
    // is the same text without the trailing " ZN".
    fixture_.window.panels[kDateTimePanel] = QStringLiteral("2024.05.07. 14:03:09 ZN");
    // The placement test's first case uses these bounds: left 100, top 50, width 1000, height 700.
    mainForm_.SetBounds(100, 50, 1000, 700);
    form_ =
        std::make_unique<TForm8>(fixture_.state, mundane_, fixture_.window, fixture_.tick.hooks);
    // Records every stepper caption, so tests can check what the opener, "Vissza" and the searches
    // write there, including the empty caption each search end leaves.
    fixture_.tick.hooks.setStepperCaption = [this](const QString& caption) {
      stepperCaptions_.push_back(caption);
    };
    // Lets fixture_.Tick() drive the form's live comparison through the same hook the timer calls.
    fixture_.tick.hooks.refreshMundaneComparison = [this] { form_->RefreshMundaneComparison(); };
  }

  ProgramState& State() { return fixture_.state; }
  // Columns run 1 to 3 and rows 1 to 15. Rows 1 to 7 are the mundane house, row 8 is blank and
  // rows 9 to 15 are the horizon house.
  QString Cell(int column, int row) const { return form_->LMundan[column][row]->Caption(); }
  // Counts only the form's direct children of type T. Repeated openings would show up here as
  // extra controls.
  template <class T>
  int Count() const {
    int count = 0;
    for (QObject* child : form_->children()) count += dynamic_cast<T*>(child) != nullptr;
    return count;
  }

  platform::ScriptedResponder responder_;
  // Declared after responder_, so it is constructed after the responder it installs and destroyed
  // before it.
  platform::ResponderScope responderScope_{responder_};
  test::TickFixture fixture_{{2024, 5, 7, 14, 3, 9}};
  MundaneState mundane_;
  platform::Form mainForm_;
  std::unique_ptr<TForm8> form_;
  std::vector<QString> stepperCaptions_;
};

TEST_F(MundaneWindowTest, DesignedWindow) {
  EXPECT_EQ(form_->Caption(), QStringLiteral("Mundánházas pontosítás"));
  EXPECT_EQ(form_->ClientWidth(), 315);
  EXPECT_EQ(form_->ClientHeight(), 538);
  EXPECT_EQ(form_->Border(), platform::BorderStyle::Single);
  EXPECT_TRUE(form_->MinimizeBox());
  // The minimize box is present but the maximize box is not, matching the fixed single border
  // checked above.
  EXPECT_TRUE(form_->Window()->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
  EXPECT_FALSE(form_->Window()->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
  EXPECT_TRUE(form_->StayOnTop());
  EXPECT_FALSE(form_->Visible());
  struct TopButton {
    Button* button;
    const char* caption;
    int left;
  };
  // The four top buttons stand 72 pixels apart: a width of 65 plus a gap of 7, so 16, 88, 160,
  // 232.
  const TopButton buttons[] = {{form_->Button1Keresesm, "Keresés -", 16},
                               {form_->Button2Keresesp, "Keresés +", 88},
                               {form_->Button3Vissza, "Vissza", 160},
                               {form_->Button4Bezar, "Bezár", 232}};
  for (const TopButton& b : buttons) {
    EXPECT_EQ(b.button->Caption(), QString::fromUtf8(b.caption));
    EXPECT_EQ(b.button->Left(), b.left);
    EXPECT_EQ(b.button->Top(), 8);
    EXPECT_EQ(b.button->Width(), 65);
    EXPECT_EQ(b.button->Height(), 25);
  }
  EXPECT_EQ(form_->Label3szoveg1->Left(), 75);
  EXPECT_EQ(form_->Label3szoveg1->Top(), 40);
  EXPECT_EQ(form_->Label4szoveg2->Left(), 95);
  EXPECT_EQ(form_->Label4szoveg2->Top(), 56);
  EXPECT_EQ(form_->Label3szoveg1->GetFont().style, platform::kFontBold);
  // The house-button grid is created by Open, not by the constructor.
  EXPECT_EQ(form_->BMundan[0][0], nullptr);  // nothing built before the first opening
}

TEST_F(MundaneWindowTest, OpeningBuildsTheGridAndShowsHouseOne) {
  // April 31 is given on purpose: the opener normalises it to 1 May, as the checks at the end
  // show.
  State().chart.chartTime = {2024, 4, 31, 14, 3, 9};
  form_->Open(mainForm_);

  // Angular houses 1, 4, 7 and 10 carry Roman numerals. The others carry digits, with single-digit
  // ones padded by a leading space.
  const char* captions[2][6] = {{" I", " 2", " 3", "IV", " 5", " 6"},
                                {"VII", " 8", " 9", " X", "11", "12"}};
  for (int row = 0; row <= 1; ++row) {
    for (int column = 0; column <= 5; ++column) {
      const Button* button = form_->BMundan[row][column];
      EXPECT_EQ(button->Caption(), QString::fromLatin1(captions[row][column]));
      // Column 5, row 1 gives left 65 + 160 = 225 and top 93 + 26 = 119.
      EXPECT_EQ(button->Left(), 65 + 32 * column);
      EXPECT_EQ(button->Top(), 93 + 26 * row);
      EXPECT_EQ(button->Width(), 30);
      EXPECT_EQ(button->Height(), 24);
      EXPECT_EQ(button->GetFont().name, QStringLiteral("MS Sans Serif"));
    }
  }
  // Index 0 is unused because label columns start at 1.
  const int lefts[4] = {0, 12, 135, 220};
  for (int column = 1; column <= 3; ++column) {
    for (int row = 1; row <= 15; ++row) {
      const Label* label = form_->LMundan[column][row];
      EXPECT_EQ(label->Left(), lefts[column]);
      // Rows stand 22 pixels apart, so row 15 sits at 175 + 22 * 14 = 483.
      EXPECT_EQ(label->Top(), 175 + 22 * (row - 1));
      EXPECT_EQ(label->GetFont().Size(), 10);
      // Captions (column 1) and the ruler-house rows 4 and 12, which hold texts such as "VII", use
      // the plain font. Every other value cell uses the program's symbol font.
      const bool plain = column == 1 || row == 4 || row == 12;
      EXPECT_EQ(label->GetFont().name, plain ? QStringLiteral("Ariel") : State().symbolFontName)
          << column << " " << row;
    }
  }
  // Each caption appears twice: rows 2 to 7 for the mundane house and rows 10 to 15 for the
  // horizon house.
  const char* rowCaptions[7] = {"Ház ura:",          "Házura jegyben:", "Házura házban:",
                                "Házura együttáll:", "Házban állnak:",  "Fényszögpárok:"};
  for (int r = 2; r <= 7; ++r) {
    EXPECT_EQ(Cell(1, r), QString::fromUtf8(rowCaptions[r - 2]));
    EXPECT_EQ(Cell(1, r + 8), QString::fromUtf8(rowCaptions[r - 2]));
  }
  EXPECT_EQ(Cell(1, 1), QStringLiteral(" I-es Mundánház:  "));
  EXPECT_EQ(Cell(1, 9), QStringLiteral(" I-es Horizontház:  "));
  // Row 8 is an empty spacer in every column.
  for (int column = 1; column <= 3; ++column) EXPECT_EQ(Cell(column, 8), QString());
  // The occupant rows (6 and 14) and both header rows leave column 3 as padding only.
  for (int row : {1, 6, 9, 14}) EXPECT_EQ(Cell(3, row), QStringLiteral("    "));
  EXPECT_EQ(Cell(2, 1), QStringLiteral("a    "));  // Aries
  EXPECT_EQ(Cell(2, 2), QStringLiteral("E    "));  // Mars
  EXPECT_EQ(Cell(3, 2), QStringLiteral("     "));  // no second ruler: a blank

  EXPECT_EQ(form_->Label1Haz->Caption(), QStringLiteral(" I. Házak"));
  for (const Label* label : {form_->Label1Haz, form_->Label2Rendben}) {
    EXPECT_EQ(label->GetFont().name, QStringLiteral("Ariel"));
    EXPECT_EQ(label->GetFont().Size(), 13);
    EXPECT_EQ(label->GetFont().style, platform::kFontBold);
  }
  EXPECT_EQ(form_->Label1Haz->Left(), 135);
  EXPECT_EQ(form_->Label1Haz->Top(), 154);
  EXPECT_EQ(form_->Label2Rendben->Left(), 145);
  EXPECT_EQ(form_->Label2Rendben->Top(), 512);

  // The opener's state: the stepper shows the panel's date and time, the
  // start time is the normalised chart time, the live comparison is on.
  ASSERT_EQ(stepperCaptions_.size(), 1u);
  EXPECT_EQ(stepperCaptions_[0], QStringLiteral("2024.05.07. 14:03:09"));
  EXPECT_EQ(mundane_.selectedMundaneHouse, 1);
  // The start time kept for "Vissza" is the normalised moment, and the chart time itself is
  // rewritten to it too.
  EXPECT_EQ(mundane_.mundaneStartTime, (ClockTime{2024, 5, 1, 14, 3, 9}));
  EXPECT_EQ(State().chart.chartTime, (ClockTime{2024, 5, 1, 14, 3, 9}));
  EXPECT_TRUE(State().mundaneWindowOpen);
  EXPECT_FALSE(State().mundaneSearchDone);
  EXPECT_FALSE(State().clockRunning);
  EXPECT_TRUE(form_->Visible());
}

TEST_F(MundaneWindowTest, PlacedAtTheBottomRightOfTheMainWindow) {
  struct PlacementCase {
    int left, top, width, height;
    int expectedLeft, expectedTop;
  };
  // w and h are read after one opening and reused by every case.
  form_->Open(mainForm_);
  const int w = form_->Width();
  const int h = form_->Height();
  // Expected positions put the window's right and bottom edges on the main window's, with the top
  // lifted 20 more. When the main window is smaller, the window falls back to the main window's
  // left, and to its top less 20: 50 − 20 = 30.
  const PlacementCase cases[] = {
      {100, 50, 1000, 700, 100 + 1000 - w, 50 + 700 - h - 20},
      {100, 50, w - 50, 700, 100, 50 + 700 - h - 20},  // narrower main window
      {100, 50, 1000, h - 50, 100 + 1000 - w, 30},     // lower main window
  };
  for (const PlacementCase& test : cases) {
    mainForm_.SetBounds(test.left, test.top, test.width, test.height);
    form_->Open(mainForm_);
    EXPECT_EQ(form_->Left(), test.expectedLeft);
    EXPECT_EQ(form_->Top(), test.expectedTop);
  }
}

TEST_F(MundaneWindowTest, VerdictTextsAndColours) {
  form_->Open(mainForm_);
  struct VerdictCase {
    const char* state;
    const char* first;
    const char* second;
    QColor colour;
  };
  // "1" is repeated after "2" to show that the second line's text and the blue colour return after
  // a verdict that emptied that line.
  const VerdictCase cases[] = {
      {"1", "Mundánházak és horizontházak", "analógiái egyeznek.", kBlue},
      {"0", "Mundánházak és horizontházak", "analógiái NEM egyeznek!", kRed},
      {"2", "Egyik tengely sem egyezik dekádban!", "", kRed},
      {"1", "Mundánházak és horizontházak", "analógiái egyeznek.", kBlue},
  };
  for (const VerdictCase& test : cases) {
    SCOPED_TRACE(test.state);
    mundane_.analogies.mundaneMatchState = test.state;
    form_->ShowHouseAnalogies();
    EXPECT_EQ(form_->Label3szoveg1->Caption(), QString::fromUtf8(test.first));
    EXPECT_EQ(form_->Label4szoveg2->Caption(), QString::fromUtf8(test.second));
    EXPECT_EQ(form_->Label3szoveg1->GetFont().color, test.colour);
    EXPECT_EQ(form_->Label4szoveg2->GetFont().color, test.colour);
  }
}

TEST_F(MundaneWindowTest, ConfirmationAndButtonSizesFollowTheFlags) {
  form_->Open(mainForm_);
  HouseAnalogies& a = mundane_.analogies;
  // Flags are indexed 1 to 12, one per house. '1' marks a house whose analogies match.
  for (int h = 1; h <= 12; ++h) a.houseMatchFlags[h] = '1';
  // House 9 sits in row 1, column 9 − 7 = 2, the only button expected at size 16.
  a.houseMatchFlags[9] = '0';
  form_->ShowHouseAnalogies();
  // "Rendben " appears only while all twelve flags are '1'. Otherwise the label holds eight
  // spaces, as the second half shows.
  EXPECT_EQ(form_->Label2Rendben->Caption(), QStringLiteral("Rendben "));
  for (int row = 0; row <= 1; ++row) {
    for (int column = 0; column <= 5; ++column) {
      const bool large = row == 1 && column == 2;
      EXPECT_EQ(form_->BMundan[row][column]->GetFont().Size(), large ? 16 : 10);
    }
  }
  a.houseMatchFlags[9] = '1';
  // Moving the mismatch to house 1 enlarges BMundan[0][0] and returns house 9's button to size 10.
  a.houseMatchFlags[1] = '0';
  form_->ShowHouseAnalogies();
  EXPECT_EQ(form_->Label2Rendben->Caption(), QStringLiteral("        "));
  EXPECT_EQ(form_->BMundan[1][2]->GetFont().Size(), 10);
  EXPECT_EQ(form_->BMundan[0][0]->GetFont().Size(), 16);
}

TEST_F(MundaneWindowTest, ValuesOfATwoRulerHouse) {
  form_->Open(mainForm_);
  mundane_.selectedMundaneHouse = 8;
  HouseAnalogies& a = mundane_.analogies;
  // The second index picks the ruler: 1 fills column 2 and 2 fills column 3 of the same row.
  a.mundaneRulerSignLetters[8][1] = 'c';
  a.mundaneRulerSignLetters[8][2] = 'k';
  a.mundaneRulerHouseLabels[8][2] = "VII";
  a.mundaneRulerConjunctions[8][2] = " AB";
  a.mundaneRulerAspectPairs[8][1] = "";
  a.mundaneRulerAspectPairs[8][2] = "BEAD";
  // Occupants fill column 2 of row 6 only; column 3 stays as padding.
  a.mundaneHouseOccupants[8] = " CJ";
  form_->ShowHouseAnalogies();
  // Every value cell is its text followed by four spaces, so an empty text shows as four spaces
  // alone.
  EXPECT_EQ(Cell(1, 1), QStringLiteral(" 8-es Mundánház:  "));
  EXPECT_EQ(Cell(1, 9), QStringLiteral(" 8-es Horizontház:  "));
  EXPECT_EQ(Cell(2, 1), QStringLiteral("h    "));
  EXPECT_EQ(Cell(2, 2), QStringLiteral("E    "));
  EXPECT_EQ(Cell(3, 2), QStringLiteral("J    "));
  EXPECT_EQ(Cell(2, 3), QStringLiteral("c    "));
  EXPECT_EQ(Cell(3, 3), QStringLiteral("k    "));
  EXPECT_EQ(Cell(3, 4), QStringLiteral("VII    "));
  EXPECT_EQ(Cell(3, 5), QStringLiteral(" AB    "));
  EXPECT_EQ(Cell(2, 6), QStringLiteral(" CJ    "));
  EXPECT_EQ(Cell(3, 6), QStringLiteral("    "));
  EXPECT_EQ(Cell(2, 7), QStringLiteral("    "));
  EXPECT_EQ(Cell(3, 7), QStringLiteral("BEAD    "));
}

TEST_F(MundaneWindowTest, HouseButtonsSelectTheirHouse) {
  form_->Open(mainForm_);
  struct HouseCase {
    int row, column, house;
    const char* label;
  };
  // The last two cases click house 1 twice, to show that a repeated click gives the same display.
  const HouseCase cases[] = {{1, 0, 7, "VII"}, {1, 5, 12, "12"}, {0, 0, 1, " I"}, {0, 0, 1, " I"}};
  for (const HouseCase& test : cases) {
    const QString label = QString::fromLatin1(test.label);
    form_->BMundan[test.row][test.column]->Click();
    EXPECT_EQ(mundane_.selectedMundaneHouse, test.house);
    EXPECT_EQ(form_->Label1Haz->Caption(), label + QStringLiteral(". Házak"));
    EXPECT_EQ(Cell(1, 1), label + QStringLiteral("-es Mundánház:  "));
    EXPECT_EQ(Cell(1, 9), label + QStringLiteral("-es Horizontház:  "));
    // The sign letter counts from 'a' by house, so house 7 gives 'g' and house 12 gives 'l'.
    EXPECT_EQ(Cell(2, 1), QString(QLatin1Char(static_cast<char>('a' + test.house - 1))) +
                              QStringLiteral("    "));
  }
  // Choosing a house neither closes the comparison nor marks a search as done.
  EXPECT_TRUE(State().mundaneWindowOpen);
  EXPECT_FALSE(State().mundaneSearchDone);
}

TEST_F(MundaneWindowTest, BackReturnsToTheLatestOpening) {
  State().chart.chartTime = {2000, 1, 1, 10, 0, 0};
  form_->Open(mainForm_);
  State().chart.chartTime = {2000, 1, 1, 11, 0, 0};
  // The second opening replaces the start time, so "Vissza" must return to 11:00 and not 10:00.
  form_->Open(mainForm_);
  // Row 0, column 3 is house 4, the "IV" button.
  form_->BMundan[0][3]->Click();
  State().chart.chartTime = {2005, 6, 7, 8, 9, 10};
  // "Vissza" restores both the program's chart time and the evaluated moment, keeps the selected
  // house, raises mundaneSearchDone and empties the stepper.
  form_->Button3Vissza->Click();
  EXPECT_EQ(State().chart.chartTime, (ClockTime{2000, 1, 1, 11, 0, 0}));
  EXPECT_EQ(mundane_.chart.chartTime, (ClockTime{2000, 1, 1, 11, 0, 0}));
  EXPECT_EQ(mundane_.selectedMundaneHouse, 4);
  EXPECT_EQ(form_->Label1Haz->Caption(), QStringLiteral("IV. Házak"));
  EXPECT_TRUE(State().mundaneSearchDone);
  EXPECT_EQ(stepperCaptions_.back(), QString());
}

TEST_F(MundaneWindowTest, BezarAndTheCloseBoxEndTheLiveComparison) {
  // Both ways of closing are run through the same checks.
  for (const bool closeBox : {false, true}) {
    form_->Open(mainForm_);
    ASSERT_TRUE(State().mundaneWindowOpen);
    State().chart.chartTime = {2011, 2, 3, 4, 5, 6};
    if (closeBox) {
      form_->Window()->close();
    } else {
      form_->Button4Bezar->Click();
    }
    EXPECT_FALSE(State().mundaneWindowOpen);
    EXPECT_FALSE(form_->Visible());
    EXPECT_EQ(State().chart.chartTime, (ClockTime{2011, 2, 3, 4, 5, 6}));  // stays
    // After closing, a tick must leave the evaluated moment unchanged, because the live comparison
    // has ended.
    const ClockTime evaluated = mundane_.chart.chartTime;
    fixture_.Tick();
    EXPECT_EQ(mundane_.chart.chartTime, evaluated);
  }
}

TEST_F(MundaneWindowTest, OneSetOfRunTimeControlsAcrossOpenings) {
  form_->Open(mainForm_);
  Button* firstButton = form_->BMundan[0][0];
  form_->BMundan[1][1]->Click();
  State().symbolFontName = QStringLiteral("AstroMidget Bold");
  mundane_.analogies.houseMatchFlags[1] = '0';
  form_->ShowHouseAnalogies();
  form_->Button4Bezar->Click();
  form_->Open(mainForm_);

  // A second opening reuses the controls: 4 top buttons plus 12 house buttons, and 4 labels plus 3
  // columns × 15 rows = 45 grid labels.
  EXPECT_EQ(Count<Button>(), 4 + 12);
  EXPECT_EQ(Count<Label>(), 4 + 45);
  EXPECT_EQ(form_->BMundan[0][0], firstButton);
  // Reopening resets the house to 1 even though house 8 was chosen before closing.
  EXPECT_EQ(mundane_.selectedMundaneHouse, 1);
  EXPECT_EQ(form_->Label1Haz->Caption(), QStringLiteral(" I. Házak"));
  // Fonts are re-applied on each opening from the current symbolFontName. Row 4 keeps the plain
  // font.
  EXPECT_EQ(form_->LMundan[2][1]->GetFont().name, QStringLiteral("AstroMidget Bold"));
  EXPECT_EQ(form_->LMundan[3][15]->GetFont().name, QStringLiteral("AstroMidget Bold"));
  EXPECT_EQ(form_->LMundan[2][4]->GetFont().name, QStringLiteral("Ariel"));
}

TEST_F(MundaneWindowTest, TheTickFollowsTheClockAndTheStepper) {
  // Clock running: the window evaluates the moment the previous tick read.
  State().clockRunning = true;
  form_->Open(mainForm_);
  // The moment the opener normalised, which the first tick below still evaluates.
  const ClockTime opened = State().chart.chartTime;
  {
    platform::ClockScope clock(test::FixedClock(2024, 5, 7, 15, 0, 0));
    fixture_.Tick();
    EXPECT_EQ(mundane_.chart.chartTime, opened);
    // The second tick evaluates the fixed clock's 15:00 read by the tick before.
    fixture_.Tick();
    EXPECT_EQ(mundane_.chart.chartTime, (ClockTime{2024, 5, 7, 15, 0, 0}));
  }
  // Clock stopped: a stepper's move is evaluated on the next tick.
  State().clockRunning = false;
  State().chart.chartTime = {2024, 5, 7, 16, 30, 0};
  // The pending recalculation flag makes a stopped-clock tick evaluate the chart time set by a
  // stepper.
  State().recalcPending = true;
  fixture_.Tick();
  EXPECT_EQ(mundane_.chart.chartTime, (ClockTime{2024, 5, 7, 16, 30, 0}));

  // "Vissza" with the clock stopped: the next tick redraws the main chart at
  // the start time and clears the request.
  form_->Button3Vissza->Click();
  // Cleared so that only the refreshes from the next tick are counted.
  fixture_.window.refreshes.clear();
  fixture_.Tick();
  ASSERT_EQ(fixture_.window.refreshes.size(), 1u);
  EXPECT_EQ(fixture_.window.refreshes[0].chartTime, opened);
  // The tick consumes the request that "Vissza" raised.
  EXPECT_FALSE(State().mundaneSearchDone);
}

// Evaluates a moment in a fresh MundaneState at Budapest, independent of the form's state, and
// returns only the verdict string. The moment is passed as a copy, so the caller's value is
// untouched.
std::string VerdictAt(const ClockTime& moment) {
  MundaneState fresh;
  ClockTime time = moment;
  EvaluateHouseAnalogies(fresh, time, "Budapest");
  return fresh.analogies.mundaneMatchState;
}

// Steps one second against the search direction. Direction 1 turns 14:05:00 into 14:04:59, and
// direction −1 turns 14:04:59 into 14:05:00.
ClockTime SecondBefore(ClockTime t, int direction) {
  t.second -= direction;
  if (t.second < 0) t = {t.year, t.month, t.day, t.hour, t.minute - 1, 59};
  if (t.second > 59) t = {t.year, t.month, t.day, t.hour, t.minute + 1, 0};
  return t;  // the cases below stay inside their hour
}

TEST_F(MundaneWindowTest, SearchesFindTheChangeToTheSecond) {
  for (const int direction : {1, -1}) {
    SCOPED_TRACE(direction);
    const ClockTime start{2024, 5, 7, 14, 3, 9};
    State().chart.chartTime = start;
    form_->Open(mainForm_);
    // The search runs with house 5 selected, which must survive the search.
    form_->BMundan[0][4]->Click();
    // Cleared so the checks see only what the search itself produced.
    responder_.cursors.clear();
    stepperCaptions_.clear();
    const std::string startVerdict = VerdictAt(start);

    (direction > 0 ? form_->Button2Keresesp : form_->Button1Keresesm)->Click();
    const ClockTime found = State().chart.chartTime;
    EXPECT_NE(found, start);
    // Together with the next check, this pins the found moment as the first second whose verdict
    // differs from the start's: one second earlier in the search's direction still has the
    // starting verdict.
    EXPECT_NE(VerdictAt(found), startVerdict);
    EXPECT_EQ(VerdictAt(SecondBefore(found, direction)), startVerdict);
    EXPECT_EQ(mundane_.analogies.mundaneMatchState, VerdictAt(found));  // shown
    EXPECT_EQ(mundane_.chart.chartTime, found);
    EXPECT_EQ(mundane_.selectedMundaneHouse, 5);
    EXPECT_EQ(mundane_.mundaneStartTime, start);
    EXPECT_TRUE(State().mundaneSearchDone);
    EXPECT_EQ(stepperCaptions_, std::vector<QString>{QString()});
    // The search shows the hourglass once and returns the default cursor at its end.
    EXPECT_EQ(responder_.cursors, (std::vector<platform::Cursor>{platform::Cursor::HourGlass,
                                                                 platform::Cursor::Default}));
    EXPECT_TRUE(responder_.messages.empty());

    // With the clock stopped the next tick draws the main chart there.
    fixture_.window.refreshes.clear();
    fixture_.Tick();
    ASSERT_EQ(fixture_.window.refreshes.size(), 1u);
    EXPECT_EQ(fixture_.window.refreshes[0].chartTime, found);
    // After the tick has drawn the found moment, the search-done request is cleared.
    EXPECT_FALSE(State().mundaneSearchDone);
  }
}

TEST_F(MundaneWindowTest, SearchAtTheTableEdgeTellsTheUser) {
  const ClockTime start{2078, 12, 31, 23, 59, 30};
  State().chart.chartTime = start;
  form_->Open(mainForm_);
  stepperCaptions_.clear();
  // Precondition: the verdict does not change before the table's last second, so the forward
  // search reaches the edge without finding a change.
  ASSERT_EQ(VerdictAt(start), VerdictAt({2078, 12, 31, 23, 59, 59}));
  form_->Button2Keresesp->Click();
  // Hitting the edge leaves the chart time and the done flag as they were; only the message tells
  // the user.
  EXPECT_EQ(State().chart.chartTime, start);
  EXPECT_FALSE(State().mundaneSearchDone);
  EXPECT_EQ(stepperCaptions_, std::vector<QString>{QString()});
  ASSERT_EQ(responder_.messages.size(), 1u);
  EXPECT_EQ(responder_.messages[0].text, QStringLiteral("A keresés elérte a táblázat határát."));
  EXPECT_EQ(platform::ScreenCursor(), platform::Cursor::Default);
}

// A search long enough for its progress window: the window stands centred
// on the mundane window and above it, and Esc cancels like "Mégsem".
TEST_F(MundaneWindowTest, TheProgressWindowCentresOnTheWindowAndEscCancels) {
  const ClockTime start{2024, 5, 7, 14, 3, 9};
  State().chart.chartTime = start;
  form_->Open(mainForm_);
  // Moves the window to a known place so the centring check has fixed numbers.
  form_->SetBounds(300, 200, form_->Width(), form_->Height());
  stepperCaptions_.clear();
  bool seen = false;
  // Poll 1 sleeps past the show delay so the progress window appears, and polls other than 3 keep
  // the search going. At poll 3 the window is inspected and sent Esc.
  responder_.onLongOperationPoll = [&](int poll) {
    if (poll == 1) QThread::msleep(platform::LongOperation::kDefaultShowAfterMs + 100);
    if (poll != 3) return true;
    // Shown at the poll before.
    QWidget* progress = QApplication::activeModalWidget();
    // Ends the search if no progress window appeared; the check on seen then fails.
    if (progress == nullptr) return false;
    seen = true;
    EXPECT_EQ(progress->windowTitle(), QStringLiteral("Mundánházas pontosítás"));
    // Placed before it showed, by the frame a window manager usually draws;
    // the real frame may differ by a few pixels.
    const QPoint centre = progress->frameGeometry().center();
    EXPECT_NEAR(centre.x(), form_->Left() + form_->Width() / 2, 16);
    EXPECT_NEAR(centre.y(), form_->Top() + form_->Height() / 2, 16);
    EXPECT_NE(progress->windowHandle(), nullptr);
    if (progress->windowHandle() != nullptr) {
      // The progress window's transient parent is the mundane window, which keeps it above that
      // window.
      EXPECT_EQ(progress->windowHandle()->transientParent(), form_->Window()->windowHandle());
    }
    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    // Esc is delivered straight to the progress window, as a key press would be.
    QCoreApplication::sendEvent(progress, &esc);
    return true;
  };
  form_->Button2Keresesp->Click();
  EXPECT_TRUE(seen);
  EXPECT_EQ(responder_.longOperationPolls, 3);  // Esc ended the search at once
  EXPECT_EQ(State().chart.chartTime, start);
  EXPECT_FALSE(State().mundaneSearchDone);
  EXPECT_EQ(stepperCaptions_, std::vector<QString>{QString()});
}

TEST_F(MundaneWindowTest, CancelledSearchChangesNothing) {
  const ClockTime start{2024, 5, 7, 14, 3, 9};
  State().chart.chartTime = start;
  form_->Open(mainForm_);
  stepperCaptions_.clear();
  // Returning false at poll 5 cancels the search, so exactly five polls run.
  responder_.onLongOperationPoll = [](int poll) { return poll < 5; };
  form_->Button1Keresesm->Click();
  EXPECT_EQ(responder_.longOperationPolls, 5);
  EXPECT_EQ(State().chart.chartTime, start);
  EXPECT_FALSE(State().mundaneSearchDone);
  EXPECT_EQ(stepperCaptions_, std::vector<QString>{QString()});  // every end empties it
  EXPECT_TRUE(responder_.messages.empty());
  // The cursor returns to default after a cancelled search as well.
  EXPECT_EQ(responder_.cursors.back(), platform::Cursor::Default);
}

TEST_F(MundaneWindowTest, MenuItemAndSideButtonOpenTheWindow) {
  // Bound on the real main window, as the program binds them.
  platform::ClockScope clock(test::FixedClock(2024, 5, 7, 9, 5, 3));
  ProgramState state;
  TForm1 main(state);
  main.Create();
  TForm8 window(state, mundane_, main.windowPort, main.timerTick.hooks);
  // Binding wires both the menu item and the side button to the window's opener.
  BindMundaneCommands(main, window);
  EXPECT_TRUE(main.Mundnhzaspontosts1->Enabled());
  EXPECT_TRUE(main.PanelButton6MHP->Enabled());
  main.Mundnhzaspontosts1->Click();
  EXPECT_TRUE(window.Visible());
  EXPECT_TRUE(state.mundaneWindowOpen);
  // Closing between the two openings shows the side button opening the window from a closed state.
  window.Button4Bezar->Click();
  main.PanelButton6MHP->Click();
  EXPECT_TRUE(window.Visible());
  EXPECT_TRUE(state.mundaneWindowOpen);
  // After binding and opening, the main window's timer hooks hold the refresh hook for the live
  // comparison.
  EXPECT_TRUE(static_cast<bool>(main.timerTick.hooks.refreshMundaneComparison));
  // Closed again so the test ends with the comparison stopped.
  window.Button4Bezar->Click();
}

}  // namespace
}  // namespace kelmora
