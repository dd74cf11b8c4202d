#pragma once

#include <QStringList>
#include <vector>

#include "platform/control.h"

class QButtonGroup;
class QGroupBox;
class QRadioButton;

namespace kelmora::platform {

// A captioned group of radio buttons, one column per `Columns`. ItemIndex is
// −1 when no item is selected. OnClick runs whenever an item becomes the
// selected one, by the user or when code selects an item other than the
// selected one; clearing the selection runs nothing.
class RadioGroup : public Control {
 public:
  explicit RadioGroup(Form* owner);
  RadioGroup(Form* owner, ParentRef parent);

  QString Caption() const;
  void SetCaption(const QString& caption);
  void SetItems(const QStringList& items);
  void AddItem(const QString& item);
  int Count() const { return static_cast<int>(buttons_.size()); }
  QString Item(int index) const;
  void SetColumns(int columns);
  int ItemIndex() const { return itemIndex_; }
  void SetItemIndex(int index);
  // As a user's click on an item.
  void ClickItem(int index);

  NotifyEvent OnClick;

 private:
  void Relayout();
  void Toggled(int index, bool checked);
  QGroupBox* Box() const;
  QButtonGroup* group_;
  std::vector<QRadioButton*> buttons_;
  int columns_ = 1;
  int itemIndex_ = -1;
};

}  // namespace kelmora::platform
