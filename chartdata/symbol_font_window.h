#pragma once
// The symbol-font dialog "Szimbólumok": an editable drop-down of the symbol
// font files' names. "Rendben" makes a non-empty text the face of the chart's
// glyphs; "Mégsem" and the close box store nothing. Every closing empties the
// list; the text stays for the next opening.

#include <QString>
#include <QStringList>

#include "chartwindow/program_state.h"
#include "platform/form.h"

class QObject;

namespace kelmora {

namespace platform {
class Button;
class ComboBox;
}  // namespace platform

// The list entries for the font files found: sorted by the locale's
// collation without regard to letter case (whole names), each less its last
// four characters (an empty entry for a name of four or fewer).
QStringList SymbolFontEntries(QStringList fileNames);

class TForm9 : public platform::Form {
 public:
  explicit TForm9(ProgramState& state);

  ProgramState& state;

  platform::ComboBox* ComboBox1;
  platform::Button* Button_Rendben1;
  platform::Button* Button_Megsem1;

  // The opener's work: the list from the entries; the text is not touched.
  void FillList(const QStringList& entries);

  void Button_Rendben1Click(QObject* sender);
  void Button_Megsem1Click(QObject* sender);
  void FormClose(platform::CloseAction& action);
};

extern TForm9* Form9;

}  // namespace kelmora
