/*
 * Builds the radio group from a QGroupBox with a grid layout and an exclusive QButtonGroup whose
 * ids are the buttons' indexes in buttons_. Every checked change reaches Toggled through
 * idToggled, which records itemIndex_ and fires OnClick; Relayout refills the grid after each
 * change of items or columns.
 */
#include "platform/radio_group.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QRadioButton>

namespace kelmora::platform {

RadioGroup::RadioGroup(Form* owner) : Control(owner) {
  auto* box = new QGroupBox();
  auto* grid = new QGridLayout(box);
  grid->setContentsMargins(8, 4, 8, 4);
  grid->setSpacing(0);
  box->resize(185, 105);
  SetWidget(box);
  group_ = new QButtonGroup(this);
  group_->setExclusive(true);
  QObject::connect(group_, &QButtonGroup::idToggled, this,
                   [this](int id, bool checked) { Toggled(id, checked); });
}

RadioGroup::RadioGroup(Form* owner, ParentRef parent) : RadioGroup(owner) { SetParent(parent); }

QGroupBox* RadioGroup::Box() const { return static_cast<QGroupBox*>(Widget()); }

QString RadioGroup::Caption() const { return Box()->title(); }
void RadioGroup::SetCaption(const QString& caption) { Box()->setTitle(caption); }

void RadioGroup::SetItems(const QStringList& items) {
  // The selection is cleared first, so itemIndex_ never names a deleted button.
  SetItemIndex(-1);
  for (QRadioButton* button : buttons_) {
    group_->removeButton(button);
    delete button;
  }
  buttons_.clear();
  for (const QString& item : items) AddItem(item);
}

void RadioGroup::AddItem(const QString& item) {
  auto* button = new QRadioButton(item, Box());
  // The id equals the index because buttons are only appended or removed all together.
  group_->addButton(button, static_cast<int>(buttons_.size()));
  buttons_.push_back(button);
  Relayout();
}

QString RadioGroup::Item(int index) const { return buttons_.at(index)->text(); }

void RadioGroup::SetColumns(int columns) {
  columns_ = std::max(1, columns);
  Relayout();
}

void RadioGroup::Relayout() {
  auto* grid = static_cast<QGridLayout*>(Box()->layout());
  for (QRadioButton* button : buttons_) grid->removeWidget(button);
  const int count = Count();
  // Rows are the count over the columns, rounded up, and each column fills top to bottom: 5 items
  // in 2 columns give 3 rows, items 0–2 in column 0 and 3–4 in column 1.
  const int rows = (count + columns_ - 1) / columns_;
  for (int i = 0; i < count; ++i) grid->addWidget(buttons_[i], i % rows, i / rows);
}

void RadioGroup::SetItemIndex(int index) {
  if (index < 0 || index >= Count()) {
    // Clearing the selection runs nothing.
    itemIndex_ = -1;
    // An exclusive group will not let its checked button be unchecked, so exclusivity is lifted
    // while every button is unchecked.
    group_->setExclusive(false);
    for (QRadioButton* button : buttons_) button->setChecked(false);
    group_->setExclusive(true);
    return;
  }
  if (index == itemIndex_) return;
  buttons_[index]->setChecked(true);  // Toggled runs OnClick
}

void RadioGroup::ClickItem(int index) {
  if (index >= 0 && index < Count()) buttons_[index]->click();
}

void RadioGroup::Toggled(int index, bool checked) {
  if (!checked || index == itemIndex_) return;
  itemIndex_ = index;
  Fire(OnClick);
}

}  // namespace kelmora::platform
