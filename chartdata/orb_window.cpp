/*
 * Builds and runs the orb dialog. The constructor makes the fixed buttons and binds every handler;
 * BuildGrid makes one button per orb cell and one label per row and column, and FreeGrid deletes
 * them again. While the dialog is open, the cell captions are the only working copy of the orbs:
 * cell clicks change them by orbStep, the two reload buttons rewrite them from orbTable or
 * defaultOrbTable, and only the OK handler copies them back into orbTable. FormClose frees the
 * grid at each closing, so BuildGrid must run again before the next showing.
 */
#include "chartdata/orb_window.h"

#include <QWidget>

#include "chartdata/orb_texts.h"
#include "chartwindow/text_tables.h"
#include "platform/button.h"
#include "platform/control_makers.h"
#include "platform/label.h"
#include "platform/number_text.h"
#include "tables/tables.h"

namespace kelmora {

using platform::Button;
using platform::Label;

TForm6* Form6 = nullptr;

namespace {

// Cells are 30 by 24 with a 2-pixel gap, so the grid's pitch is 32 across and 26 down.
constexpr int kCellWidth = 30;
constexpr int kCellHeight = 24;
// The cell font size shows which cells changed since the last build or reload.
constexpr int kBuiltCellSize = 10;    // points: as built or reloaded
constexpr int kClickedCellSize = 16;  // points: clicked since
constexpr int kChosenStepSize = 16;
constexpr int kOtherStepSize = 8;

}  // namespace

// Rows 0 and 1 are the Ascendant and MC. Columns 1, 2, 6 and 7 are missing there, leaving five
// cells in each, so 12 × 9 − 8 = 100 cells in all, which matches kOrbCellCount.
bool OrbGridHasCell(int row, int column) {
  if (row >= 2) return true;
  return column != 1 && column != 2 && column != 6 && column != 7;
}

TForm6::TForm6() {
  SetCaption(texts::kOrbCaption);
  SetBorder(platform::BorderStyle::Dialog);
  SetStayOnTop(true);
  SetClientWidth(353);
  SetClientHeight(426);
  // This runs before the step buttons exist, so it sets only the value. orbStep is never reset at
  // later openings.
  InitializeOrbStep();

  Button_plusz1 = platform::MakeButton(this, 24, 8, 57, 25, texts::kOrbStepUp, {});
  Button_minusz2 = platform::MakeButton(this, 88, 8, 57, 25, texts::kOrbStepDown, {});
  Button_vissza3 = platform::MakeButton(this, 152, 8, 81, 25, texts::kOrbReloadCurrent, {});
  Button_vissza4 = platform::MakeButton(this, 240, 8, 81, 25, texts::kOrbReloadDefaults, {});
  Button_Rendben1 = platform::MakeButton(this, 56, 392, 97, 25, texts::kOrbOk, platform::kBold13);
  Button_Megsem1 =
      platform::MakeButton(this, 200, 392, 97, 25, texts::kOrbCancel, platform::kBold13);
  Button_Rendben1->SetDefault(true);

  Button_plusz1->OnClick = [this](QObject* sender) { Button_plusz1Click(sender); };
  Button_minusz2->OnClick = [this](QObject* sender) { Button_minusz2Click(sender); };
  Button_vissza3->OnClick = [this](QObject* sender) { Button_vissza3Click(sender); };
  Button_vissza4->OnClick = [this](QObject* sender) { Button_vissza4Click(sender); };
  Button_Rendben1->OnClick = [this](QObject* sender) { Button_Rendben1Click(sender); };
  Button_Megsem1->OnClick = [this](QObject* sender) { Button_Megsem1Click(sender); };
  // OnClose ties FormClose, and with it FreeGrid, to every closing, whether by OK, Cancel or the
  // close box.
  OnClose = [this](platform::CloseAction& action) { FormClose(action); };
}

void TForm6::BuildGrid(const OrbTable& table, const QString& symbolFontName) {
  // Freeing first means a second build without a closing leaves no old cells behind.
  FreeGrid();
  for (int r = 0; r < kOrbGridRows; ++r) {
    for (int c = 0; c < kOrbGridColumns; ++c) {
      if (!OrbGridHasCell(r, c)) continue;
      auto* cell = new Button(this, this);
      // Example: row 2, column 3 sits at left 39 + 32 × 3 = 135 and top 62 + 26 × 2 = 114.
      cell->SetBounds(39 + (kCellWidth + 2) * c, 62 + (kCellHeight + 2) * r, kCellWidth,
                      kCellHeight);
      cell->OnClick = [this](QObject* sender) { BOrbisClick(sender); };
      // Positions skipped by OrbGridHasCell stay null, and LoadGrid, FreeGrid and the OK handler
      // all test for that.
      orbButtons[r][c] = cell;
    }
  }
  LoadGrid(table);

  for (int k = 0; k < kOrbLabelCount; ++k) {
    auto* label = new Label(this, this);
    label->SetBounds(0, 0, kCellWidth, kCellHeight);
    // Row label k sits at x 12, top 65 + 26k, which is 3 pixels below its row's cells. Column
    // labels sit at y 42 and left 45 + 32 × (k − 12), which is 6 pixels right of their column's
    // cells.
    if (k < 12) {
      label->SetLeft(12);
      label->SetTop(65 + (kCellHeight + 2) * k);
    } else {
      label->SetLeft(45 + (kCellWidth + 2) * (k - 12));
      label->SetTop(42);
    }
    label->SetFontName(k < 2 ? texts::kOrbAxisLabelFace : symbolFontName);
    label->SetFontSize(10);
    if (k == 0) {
      label->SetCaption(texts::kOrbAscendant);
    } else if (k == 1) {
      label->SetCaption(texts::kOrbMidheaven);
    } else if (k < 12) {
      // For k = 2 to 11 this reads planetGlyphLetters[1] to [10].
      label->SetCaption(QString(QLatin1Char(planetGlyphLetters[k - 1])));
    } else {
      // For k = 12 to 20 this reads aspectLetters[1] to [9].
      label->SetCaption(QString(QLatin1Char(aspectLetters[k - 11])));
    }
    orbLabels[k] = label;
  }
}

void TForm6::FreeGrid() {
  for (int r = 0; r < kOrbGridRows; ++r) {
    for (int c = 0; c < kOrbGridColumns; ++c) {
      // Deleting null does nothing, and setting each entry back to null makes a second FreeGrid
      // harmless.
      delete orbButtons[r][c];
      orbButtons[r][c] = nullptr;
    }
  }
  for (int k = 0; k < kOrbLabelCount; ++k) {
    delete orbLabels[k];
    orbLabels[k] = nullptr;
  }
}

void TForm6::LoadGrid(const OrbTable& table) {
  for (int r = 0; r < kOrbGridRows; ++r) {
    for (int c = 0; c < kOrbGridColumns; ++c) {
      Button* cell = orbButtons[r][c];
      if (!cell) continue;
      // The table is read from index 1: grid cell [0][0] shows table[1][1].
      cell->SetCaption(platform::FloatToStr(table[r + 1][c + 1]));
      cell->SetFontSize(kBuiltCellSize);
    }
  }
}

void TForm6::BOrbisClick(QObject* sender) {
  // Only grid cells are bound to this handler, so the sender is always one of their buttons.
  auto* cell = static_cast<Button*>(sender);
  double orbCellValue = platform::StrToFloat(cell->Caption()) + orbStep;
  // Example: a caption of 0.5 with step −0.5 gives 0. A further click would give −0.5, which is
  // held at 0.
  if (orbCellValue < 0) orbCellValue = 0;
  cell->SetCaption(platform::FloatToStr(orbCellValue));
  cell->SetFontSize(kClickedCellSize);
  // The focus leaves the cell; the dialog keeps it.
  ClientWidget()->setFocus();
}

void TForm6::InitializeOrbStep() { orbStep = 0.5; }

void TForm6::ChooseStep(double step) {
  orbStep = step;
  // The chosen step's button is shown at 16 points and the other at 8, so step −0.5 shows the
  // minus button large.
  Button_plusz1->SetFontSize(step > 0 ? kChosenStepSize : kOtherStepSize);
  Button_minusz2->SetFontSize(step > 0 ? kOtherStepSize : kChosenStepSize);
}

void TForm6::Button_plusz1Click(QObject* /*sender*/) { ChooseStep(0.5); }

void TForm6::Button_minusz2Click(QObject* /*sender*/) { ChooseStep(-0.5); }

// This undoes every click since the last OK and resets the cell fonts to the built size.
void TForm6::Button_vissza3Click(QObject* /*sender*/) { LoadGrid(orbTable); }

void TForm6::Button_vissza4Click(QObject* /*sender*/) { LoadGrid(defaultOrbTable); }

void TForm6::Button_Rendben1Click(QObject* /*sender*/) {
  // All or nothing: every caption is read before any is stored, so a
  // caption that is no number stores nothing and the dialog stays open.
  OrbTable stored = orbTable;
  // Grid cell [r][c] is written to stored[r + 1][c + 1], the same mapping LoadGrid uses.
  for (int r = 0; r < kOrbGridRows; ++r) {
    for (int c = 0; c < kOrbGridColumns; ++c) {
      if (Button* cell = orbButtons[r][c]) {
        stored[r + 1][c + 1] = platform::StrToFloat(cell->Caption());
      }
    }
  }
  orbTable = stored;
  // The closing frees the grid through FormClose.
  Close();
}

// The clicks are lost, because the closing frees the grid without storing anything.
void TForm6::Button_Megsem1Click(QObject* /*sender*/) { Close(); }

void TForm6::FormClose(platform::CloseAction& /*action*/) { FreeGrid(); }

}  // namespace kelmora
