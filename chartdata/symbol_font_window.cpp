/*
 * Implements the symbol-font dialog. The opener turns the font file names into sorted entries with
 * SymbolFontEntries and gives them to FillList. The user picks or types a face, and "Rendben"
 * stores any non-empty text into the shared program state before closing. Both buttons close
 * through Close, and the close handler empties the list while keeping the typed text for the next
 * opening.
 */
#include "chartdata/symbol_font_window.h"

#include <QCollator>
#include <algorithm>

#include "chartdata/symbol_font_texts.h"
#include "platform/button.h"
#include "platform/combo_box.h"

namespace kelmora {

using platform::Button;

TForm9* Form9 = nullptr;

QStringList SymbolFontEntries(QStringList fileNames) {
  QCollator collator;
  // Letter case is ignored but punctuation counts, so two names that differ only by a hyphen or
  // dot sort apart.
  collator.setCaseSensitivity(Qt::CaseInsensitive);
  collator.setIgnorePunctuation(false);
  // A stable sort keeps names that the collator finds equal, such as ones differing only in case,
  // in the order in which they were listed.
  std::stable_sort(
      fileNames.begin(), fileNames.end(),
      [&collator](const QString& a, const QString& b) { return collator.compare(a, b) < 0; });
  QStringList entries;
  for (const QString& name : fileNames)
    entries.append(name.left(std::max(0, int(name.size()) - 4)));
  return entries;
}

TForm9::TForm9(ProgramState& programState) : state(programState) {
  SetCaption(texts::kSymbolFontCaption);
  SetStayOnTop(true);
  SetWidth(228);
  SetHeight(102);

  // The combo box starts with no items; FillList supplies them on each opening.
  ComboBox1 = new platform::ComboBox(this, this);
  ComboBox1->SetBounds(40, 8, 145, 21);
  Button_Rendben1 = new Button(this, this);
  Button_Rendben1->SetBounds(8, 37, 97, 25);
  Button_Rendben1->SetCaption(texts::kSymbolFontOk);
  Button_Rendben1->SetDefault(true);
  Button_Megsem1 = new Button(this, this);
  Button_Megsem1->SetBounds(116, 37, 97, 25);
  Button_Megsem1->SetCaption(texts::kSymbolFontCancel);
  for (Button* button : {Button_Rendben1, Button_Megsem1}) {
    button->SetFontStyle(platform::kFontBold);
    button->SetFontHeight(-13);
  }

  Button_Rendben1->OnClick = [this](QObject* sender) { Button_Rendben1Click(sender); };
  Button_Megsem1->OnClick = [this](QObject* sender) { Button_Megsem1Click(sender); };
  OnClose = [this](platform::CloseAction& action) { FormClose(action); };
}

// The old items are cleared first, so an empty list leaves the box with no items.
void TForm9::FillList(const QStringList& entries) {
  ComboBox1->ClearList();
  for (const QString& entry : entries) ComboBox1->AddItem(entry);
}

void TForm9::Button_Rendben1Click(QObject* /*sender*/) {
  // Any text but the empty one, as it stands: blanks and faces no installed
  // font has included.
  const QString text = ComboBox1->Text();
  if (!text.isEmpty()) state.symbolFontName = text;
  Close();
}

// Nothing is stored here; the close handler still runs and empties the list.
void TForm9::Button_Megsem1Click(QObject* /*sender*/) { Close(); }

// Every way of closing empties the list; the text stays.
void TForm9::FormClose(platform::CloseAction& /*action*/) { ComboBox1->ClearList(); }

}  // namespace kelmora
