#pragma once

#include <QStringList>

#include "platform/control.h"

class QComboBox;
class QLineEdit;

namespace kelmora::platform {

// An editable drop-down box with type-ahead. The list keeps the order in
// which items were added (never sorted).
// - A typed character for which some item begins with the typed letters
//   (letter case ignored) shows the first such item in list order: its
//   beginning in the letters as typed, the rest selected. OnChange runs only
//   when that item differs from the one selected before.
// - Any other user edit (a character no item fits, backspace, delete, paste,
//   cut) and a pick from the list run OnChange.
// - A text or a list set by the program runs nothing.
class ComboBox : public Control {
 public:
  explicit ComboBox(Form* owner);
  ComboBox(Form* owner, ParentRef parent);

  QString Text() const;
  void SetText(const QString& text);
  void AddItem(const QString& item);
  void SetItems(const QStringList& items);
  // Empties the list and the text.
  void ClearItems();
  // Empties the list; the text stays as it is.
  void ClearList();
  int Count() const;
  QString Item(int index) const;
  // The item shown, or −1 when the text is no item.
  int ItemIndex() const;
  void SetItemIndex(int index);
  // As a user's pick from the list.
  void Pick(int index);
  QComboBox* Box() const;
  QLineEdit* LineEdit() const;

  NotifyEvent OnChange;

 private:
  friend class ComboFilter;
  bool TypeCharacter(const QString& character);
  void UserEdited();
  int itemIndex_ = -1;
  bool programChange_ = false;
};

}  // namespace kelmora::platform
