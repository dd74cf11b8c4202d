#pragma once

#include <QStringList>

#include "platform/control.h"

class QListWidget;

namespace kelmora::platform {

// A list of lines with at most one selected. ItemIndex is −1 when none is.
// OnClick runs when the user selects a line; a selection by code runs
// nothing.
class ListBox : public Control {
 public:
  explicit ListBox(Form* owner);
  ListBox(Form* owner, ParentRef parent);

  void AddItem(const QString& item);
  void Clear();
  int Count() const;
  QString Item(int index) const;
  QStringList Items() const;
  int ItemIndex() const;
  void SetItemIndex(int index);
  // As a user's click on a line.
  void Select(int index);
  QListWidget* List() const;

  NotifyEvent OnClick;

 private:
  bool programChange_ = false;
};

}  // namespace kelmora::platform
