#pragma once
// The orb dialog "Orbis beállítása": the orb table as a grid of buttons whose
// captions are the orbs in degrees. A click on a cell adds the chosen step
// (+0.5 or -0.5, never below 0); "Előzö beállítás" and "Induló beállítás"
// reload the grid from the current and the built-in orbs; "Rendben" stores
// the grid into orbTable and closes; "Mégsem" and the close box close
// without storing. The opener builds the grid before each showing; every
// closing frees it.

#include <QString>

#include "platform/form.h"
#include "tables/indexed_array.h"
#include "tables/table_types.h"

class QObject;

namespace kelmora {

namespace platform {
class Button;
class Label;
}  // namespace platform

inline constexpr int kOrbGridRows = 12;    // Ascendant, MC, Sun .. Pluto
inline constexpr int kOrbGridColumns = 9;  // the nine aspects
inline constexpr int kOrbCellCount = 100;  // the two axes have five cells each
inline constexpr int kOrbLabelCount = 21;  // 12 row labels, 9 column labels

// Whether grid row r, column c (from 0) has a cell: the Ascendant and MC rows
// have none for 30, 45, 135 and 150 degrees.
bool OrbGridHasCell(int row, int column);

class TForm6 : public platform::Form {
 public:
  TForm6();

  platform::Button* Button_plusz1;
  platform::Button* Button_Rendben1;
  platform::Button* Button_Megsem1;
  platform::Button* Button_minusz2;
  platform::Button* Button_vissza3;
  platform::Button* Button_vissza4;

  // The grid of the current showing: [row 0..11][column 0..8] stands for
  // orbTable[row + 1][column + 1]; null where no cell is, and everywhere
  // while the dialog is hidden.
  IndexedArray<IndexedArray<platform::Button*, 0, kOrbGridColumns - 1>, 0, kOrbGridRows - 1>
      orbButtons{};
  // 0 "Asc", 1 "MC", 2..11 the bodies' glyphs, 12..20 the aspects' glyphs.
  IndexedArray<platform::Label*, 0, kOrbLabelCount - 1> orbLabels{};

  // What a cell click adds; it outlives the closings, as do the step
  // buttons' font sizes.
  double orbStep = 0;

  // The opener's work: a new grid of the table's values (any earlier one is
  // freed first), the labels in the symbol face.
  void BuildGrid(const OrbTable& table, const QString& symbolFontName);
  // Frees the grid; nothing when there is none.
  void FreeGrid();

  void BOrbisClick(QObject* sender);
  void Button_plusz1Click(QObject* sender);
  void Button_minusz2Click(QObject* sender);
  void Button_vissza3Click(QObject* sender);
  void Button_vissza4Click(QObject* sender);
  void Button_Rendben1Click(QObject* sender);
  void Button_Megsem1Click(QObject* sender);
  void FormClose(platform::CloseAction& action);

 private:
  // orbStep's start value, +0.5, set once when the dialog is made.
  void InitializeOrbStep();
  // Every cell's caption from the table, at the built size.
  void LoadGrid(const OrbTable& table);
  void ChooseStep(double step);
};

extern TForm6* Form6;

}  // namespace kelmora
