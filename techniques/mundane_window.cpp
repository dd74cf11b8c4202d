/*
 * Shows the mundane-house comparison one house at a time and drives it. Open builds the twelve
 * house buttons and the 3-by-15 label grid once, lays them out afresh at every opening, selects
 * house 1 and calls RefreshMundaneComparison. That call evaluates the mundane state at the main
 * chart's chartTime, and ShowHouseAnalogies then copies the selected house's analogies, its match
 * flag and the chart verdict into the labels. House buttons change the selected house; the
 * searches cast on a copy and move chartTime to a verdict change; "Vissza" restores the time taken
 * at opening.
 */
#include "techniques/mundane_window.h"

#include <QColor>

#include "chartwindow/status_display.h"
#include "chartwindow/text_tables.h"
#include "chartwindow/window_placement.h"
#include "platform/dialogs.h"
#include "platform/long_operation.h"
#include "platform/screen.h"
#include "techniques/mundane_evaluation.h"
#include "techniques/mundane_window_texts.h"

namespace kelmora {

TForm8* Form8 = nullptr;

namespace {

using platform::Button;
using platform::Label;

constexpr int kTopButtonTop = 8;
constexpr int kTopButtonWidth = 65;
constexpr int kTopButtonHeight = 25;

constexpr int kHouseButtonWidth = 30;
constexpr int kHouseButtonHeight = 24;
constexpr int kHouseButtonLeft = 65;
constexpr int kHouseButtonTop = 93;
constexpr int kHouseButtonSize = 10;  // points; a disagreeing house gets 16
constexpr int kLargeHouseButtonSize = 16;

constexpr int kGridLabelWidth = 30;
constexpr int kGridLabelHeight = 20;
constexpr int kGridTop = 175;
constexpr IndexedArray<int, 1, 3> kGridLefts = {{12, 135, 220}};
constexpr int kGridFontSize = 10;
constexpr int kMundaneTitleRow = 1;
constexpr int kSpacerRow = 8;
constexpr int kHorizonTitleRow = 9;
constexpr int kBlockOffset = 8;  // row r of the mundane block is row r + 8 of the horizon block

constexpr int kHeadingSize = 13;
const QColor kVerdictRed(255, 0, 0);
const QColor kVerdictBlue(0, 0, 255);

// Rows are 22 pixels apart, counted from 175: row 1 sits at 175, row 9 at 351 and row 15 at 483.
int GridTop(int row) { return kGridTop + (kGridLabelHeight + 2) * (row - 1); }

// The rows whose values are house labels: plain text, not glyphs.
bool ShowsHouseLabels(int row) { return row == 4 || row == 12; }

// A glyph letter followed by the four-blank tail, as every value cell is written.
QString Value(char letter) { return QString(QLatin1Char(letter)) + texts::kValueTail; }
QString Value(const std::string& text) {
  // The bytes are read as Latin-1, one character per byte.
  return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size())) + texts::kValueTail;
}

}  // namespace

// Creates only the designed buttons and labels; the run-time grid waits for the first Open.
TForm8::TForm8(ProgramState& programState, MundaneState& mundaneState, ChartWindowPort& mainWindow,
               TickHooks& hooks)
    : state(programState), mundane(mundaneState), mainWindow_(mainWindow), hooks_(hooks) {
  SetCaption(texts::kMundaneCaption);
  SetBorder(platform::BorderStyle::Single);
  SetMinimizeBox(true);
  SetStayOnTop(true);
  SetClientWidth(kForm8ClientWidth);
  SetClientHeight(kForm8ClientHeight);

  struct TopButton {
    Button** button;
    const QString* caption;
    int left;
  };
  const TopButton topButtons[] = {{&Button1Keresesm, &texts::kSearchBackward, 16},
                                  {&Button2Keresesp, &texts::kSearchForward, 88},
                                  {&Button3Vissza, &texts::kBackToStart, 160},
                                  {&Button4Bezar, &texts::kCloseWindow, 232}};
  // Each new button is stored through the pointer in the table, which is how the four designed
  // members get set.
  for (const TopButton& design : topButtons) {
    Button* button = new Button(this, this);
    button->SetBounds(design.left, kTopButtonTop, kTopButtonWidth, kTopButtonHeight);
    button->SetCaption(*design.caption);
    *design.button = button;
  }
  Button1Keresesm->OnClick = [this](QObject* sender) { Button1KeresesmClick(sender); };
  Button2Keresesp->OnClick = [this](QObject* sender) { Button2KeresespClick(sender); };
  Button3Vissza->OnClick = [this](QObject* sender) { Button3VisszaClick(sender); };
  Button4Bezar->OnClick = [this](QObject* sender) { Button4BezarClick(sender); };

  struct DesignedLabel {
    Label** label;
    int left;
    int top;
  };
  const DesignedLabel labels[] = {{&Label1Haz, 112, 104},
                                  {&Label2Rendben, 112, 512},
                                  {&Label3szoveg1, 75, 40},
                                  {&Label4szoveg2, 95, 56}};
  // The four labels start bold and empty; Open and ShowHouseAnalogies give them their text and
  // placing.
  for (const DesignedLabel& design : labels) {
    Label* label = new Label(this, this);
    label->SetLeft(design.left);
    label->SetTop(design.top);
    label->SetFontStyle(platform::kFontBold);
    label->SetCaption(QString());
    *design.label = label;
  }

  // The close box ends the live comparison as "Bezár" does.
  OnClose = [this](platform::CloseAction& /*action*/) { state.mundaneWindowOpen = false; };
}

// Creates 12 buttons and 45 labels, each parented to this window. Open calls it only while
// BMundan[0][0] is null, so it runs once.
void TForm8::BuildRunTimeControls() {
  for (int row = 0; row <= 1; ++row) {
    for (int column = 0; column <= 5; ++column) {
      Button* button = new Button(this, this);
      button->OnClick = [this](QObject* sender) { BMundanClick(sender); };
      BMundan[row][column] = button;
    }
  }
  for (int column = 1; column <= 3; ++column) {
    for (int row = 1; row <= 15; ++row) LMundan[column][row] = new Label(this, this);
  }
}

void TForm8::ResetRunTimeControls() {
  int house = 1;
  for (int row = 0; row <= 1; ++row) {
    for (int column = 0; column <= 5; ++column, ++house) {
      Button* button = BMundan[row][column];
      // Left is 32 × column + 65 and top is 26 × row + 93: house 12 (row 1, column 5) lands at
      // 225, 119.
      button->SetBounds((kHouseButtonWidth + 2) * column + kHouseButtonLeft,
                        (kHouseButtonHeight + 2) * row + kHouseButtonTop, kHouseButtonWidth,
                        kHouseButtonHeight);
      button->SetFontSize(kHouseButtonSize);
      button->SetCaption(houseLabelsPadded[house]);
    }
  }
  for (int column = 1; column <= 3; ++column) {
    for (int row = 1; row <= 15; ++row) {
      Label* label = LMundan[column][row];
      label->SetBounds(kGridLefts[column], GridTop(row), kGridLabelWidth, kGridLabelHeight);
      label->SetFontSize(kGridFontSize);
      // The caption column and the house-label rows 4 and 12 take the plain face; every other
      // value cell shows glyph letters in the symbol font.
      const bool plainText = column == 1 || ShowsHouseLabels(row);
      label->SetFontName(plainText ? texts::kLabelFace : state.symbolFontName);
      if (column == 1) {
        // Horizon rows 10..15 map back to 2..7, so both blocks share one caption table. Rows 1, 8
        // and 9 get no caption here; ShowHouseAnalogies writes the two title rows.
        const int blockRow = row > kSpacerRow ? row - kBlockOffset : row;
        const bool captioned = row != kSpacerRow && blockRow >= 2;
        label->SetCaption(captioned ? texts::kMundaneRowCaptions[blockRow] : QString());
      } else {
        const bool empty = row == kSpacerRow || row == kHorizonTitleRow;
        // Value cells start as the tail alone, except in the spacer row and the horizon title row.
        label->SetCaption(empty ? QString() : texts::kValueTail);
      }
    }
  }
}

void TForm8::SetStepperCaption(const QString& caption) {
  // With no hook set, the caption is silently left as it was.
  if (hooks_.setStepperCaption) hooks_.setStepperCaption(caption);
}

void TForm8::Open(const platform::Form& mainForm) {
  // Only the first 20 characters of the main window's date-and-time panel are copied.
  SetStepperCaption(mainWindow_.PanelText(kDateTimePanel).left(20));
  if (!BMundan[0][0]) BuildRunTimeControls();
  ResetRunTimeControls();

  for (Label* label : {Label1Haz, Label2Rendben}) {
    label->SetFontName(texts::kLabelFace);
    label->SetFontSize(kHeadingSize);
  }
  Label1Haz->SetCaption(houseLabelsPadded[1] + texts::kHousesHeading);
  Label1Haz->SetLeft(135);
  Label1Haz->SetTop(154);
  Label2Rendben->SetLeft(145);
  Label2Rendben->SetTop(512);

  // Every opening starts again from house 1, whichever house was shown before.
  mundane.selectedMundaneHouse = 1;
  RefreshMundaneComparison();
  // Taken after the refresh, which settles chartTime's date in place, so "Vissza" returns to that
  // settled time.
  mundane.mundaneStartTime = state.chart.chartTime;
  state.mundaneWindowOpen = true;
  DockBottomRightOnForm(*this, mainForm, kForm8Lift);
  Show();
  Raise();
}

void TForm8::RefreshMundaneComparison() {
  // chartTime is passed by reference, so the evaluation may rewrite its date in the main chart.
  EvaluateHouseAnalogies(mundane, state.chart.chartTime, state.chart.chartPlaceName);
  ShowHouseAnalogies();
}

void TForm8::ShowHouseAnalogies() {
  const int n = mundane.selectedMundaneHouse;
  const HouseAnalogies& a = mundane.analogies;
  const auto row = [this](int r, const QString& first, const QString& second) {
    LMundan[2][r]->SetCaption(first);
    LMundan[3][r]->SetCaption(second);
  };

  LMundan[1][kMundaneTitleRow]->SetCaption(houseLabelsPadded[n] + texts::kMundaneTitle);
  // Row 1 shows sign n, the mundane house itself, with an empty second cell.
  row(1, Value(signLetters[n]), texts::kValueTail);
  row(2, Value(a.signRulerLetters[n][1]), Value(a.signRulerLetters[n][2]));
  row(3, Value(a.mundaneRulerSignLetters[n][1]), Value(a.mundaneRulerSignLetters[n][2]));
  row(4, Value(a.mundaneRulerHouseLabels[n][1]), Value(a.mundaneRulerHouseLabels[n][2]));
  row(5, Value(a.mundaneRulerConjunctions[n][1]), Value(a.mundaneRulerConjunctions[n][2]));
  row(6, Value(a.mundaneHouseOccupants[n]), texts::kValueTail);
  row(7, Value(a.mundaneRulerAspectPairs[n][1]), Value(a.mundaneRulerAspectPairs[n][2]));

  LMundan[1][kHorizonTitleRow]->SetCaption(houseLabelsPadded[n] + texts::kHorizonTitle);
  row(9, Value(a.horizonCuspSignLetters[n]), texts::kValueTail);
  row(10, Value(a.horizonRulerLetters[n][1]), Value(a.horizonRulerLetters[n][2]));
  row(11, Value(a.horizonRulerSignLetters[n][1]), Value(a.horizonRulerSignLetters[n][2]));
  row(12, Value(a.horizonRulerHouseLabels[n][1]), Value(a.horizonRulerHouseLabels[n][2]));
  row(13, Value(a.horizonRulerConjunctions[n][1]), Value(a.horizonRulerConjunctions[n][2]));
  row(14, Value(a.horizonHouseOccupants[n]), texts::kValueTail);
  row(15, Value(a.horizonRulerAspectPairs[n][1]), Value(a.horizonRulerAspectPairs[n][2]));

  // The blanks are as long as the match text, so the label keeps its width.
  Label2Rendben->SetCaption(a.houseMatchFlags[n] == '1' ? texts::kHouseMatches
                                                        : texts::kHouseDiffers);

  Label3szoveg1->SetCaption(texts::kVerdictFirstLine);
  Label3szoveg1->SetFontColor(kVerdictRed);
  Label4szoveg2->SetFontColor(kVerdictRed);
  // "0" is shown in red and "1" in blue. Any other verdict, "2" by the comparison's rules,
  // replaces the first line with the no-axis text and empties the second, in red.
  if (a.mundaneMatchState == "0") {
    Label4szoveg2->SetCaption(texts::kVerdictDiffer);
  } else if (a.mundaneMatchState == "1") {
    Label4szoveg2->SetCaption(texts::kVerdictMatch);
    Label3szoveg1->SetFontColor(kVerdictBlue);
    Label4szoveg2->SetFontColor(kVerdictBlue);
  } else {
    Label3szoveg1->SetCaption(texts::kVerdictNoAxis);
    Label4szoveg2->SetCaption(QString());
  }

  int house = 1;
  for (int r = 0; r <= 1; ++r) {
    for (int c = 0; c <= 5; ++c, ++house) {
      // A house whose flag is '0' gets 16-point type, and every other house 10-point.
      BMundan[r][c]->SetFontSize(a.houseMatchFlags[house] == '0' ? kLargeHouseButtonSize
                                                                 : kHouseButtonSize);
    }
  }
}

void TForm8::BMundanClick(QObject* sender) {
  const auto* button = dynamic_cast<Button*>(sender);
  // Only a button sender is handled; anything else changes nothing.
  if (!button) return;
  const QString caption = button->Caption();
  Label1Haz->SetCaption(caption + texts::kHousesHeading);
  LMundan[1][kMundaneTitleRow]->SetCaption(caption + texts::kMundaneTitleOnClick);
  LMundan[1][kHorizonTitleRow]->SetCaption(caption + texts::kHorizonTitleOnClick);
  // The house is found by matching the caption against the padded labels. With no match the
  // selection stays as it was; with duplicate labels the last one wins.
  for (int i = 1; i <= kHouseCount; ++i) {
    if (houseLabelsPadded[i] == caption) mundane.selectedMundaneHouse = i;
  }
  ClearActiveControl();
  // The refresh rewrites the titles just set, with the normal suffixes and the newly selected
  // house.
  RefreshMundaneComparison();
}

void TForm8::Button1KeresesmClick(QObject* /*sender*/) {
  SearchVerdictChange(SearchDirection::kBackward);
}

void TForm8::Button2KeresespClick(QObject* /*sender*/) {
  SearchVerdictChange(SearchDirection::kForward);
}

void TForm8::SearchVerdictChange(SearchDirection direction) {
  SearchResult result;
  {
    // The default cursor comes back however the search ends.
    struct HourGlass {
      HourGlass() { platform::SetScreenCursor(platform::Cursor::HourGlass); }
      ~HourGlass() { platform::SetScreenCursor(platform::Cursor::Default); }
    } hourGlass;
    // The search casts on a copy of the mundane chart, the place looked up
    // once; the window and the timer keep theirs.
    MundaneState working = mundane;
    LookUpMundanePlace(working, state.chart.chartPlaceName);
    // Each probe recomputes only the verdict on the working copy and returns it, so the search
    // sees "0", "1" or "2" at any moment it tries.
    const VerdictAt verdictAt = [&working](int32_t day, int32_t hour, int32_t minute,
                                           int32_t second) {
      EvaluateHouseAnalogiesAt(working, day, hour, minute, second, AnalogyRows::kVerdictOnly);
      return working.analogies.mundaneMatchState;
    };
    platform::LongOperation progress(texts::kMundaneCaption, texts::kSearching);
    progress.SetOwner(*this, [this](platform::Form& window) { CentreOnForm(window, *this); });
    // The search starts from the main chart's time and asks the progress object, at each check,
    // whether to keep going.
    result = FindVerdictChange(direction, state.chart.chartTime, verdictAt,
                               [&progress] { return progress.KeepGoing(); });
  }
  // The inner block has closed by now, so the cursor is back to normal before the refresh or the
  // message.
  switch (result.end) {
    case SearchEnd::kFound:
      // Only a found change moves chartTime; the refresh then shows the window at the new moment.
      state.chart.chartTime = result.moment;
      RefreshMundaneComparison();
      state.mundaneSearchDone = true;
      break;
    // At the table's edge only the message is shown; chartTime and the display stay as they were.
    case SearchEnd::kTableEdge:
      platform::ShowMessage(texts::kSearchReachedTableEdge);
      break;
    case SearchEnd::kCancelled:
      break;
  }
  // Every search that ends, found or not, leaves the stepper's caption
  // empty; only an error inside the search leaves it standing.
  SetStepperCaption(QString());
}

void TForm8::Button3VisszaClick(QObject* /*sender*/) {
  // Restores the time taken at the last opening and sets the same done flag as a found search.
  state.chart.chartTime = mundane.mundaneStartTime;
  RefreshMundaneComparison();
  state.mundaneSearchDone = true;
  SetStepperCaption(QString());
}

void TForm8::Button4BezarClick(QObject* /*sender*/) {
  // Clears the live-comparison flag before closing; the close handler clears it as well.
  state.mundaneWindowOpen = false;
  Close();
}

}  // namespace kelmora
