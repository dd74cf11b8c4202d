#include "platform/list_box.h"

#include <QListWidget>

namespace kelmora::platform {

ListBox::ListBox(Form* owner) : Control(owner) {
  auto* list = new QListWidget();
  list->setSelectionMode(QAbstractItemView::SingleSelection);
  list->setUniformItemSizes(true);
  list->resize(121, 97);
  SetWidget(list);
  QObject::connect(list, &QListWidget::itemSelectionChanged, this, [this] {
    if (!programChange_ && ItemIndex() >= 0) Fire(OnClick);
  });
}

ListBox::ListBox(Form* owner, ParentRef parent) : ListBox(owner) { SetParent(parent); }

QListWidget* ListBox::List() const { return static_cast<QListWidget*>(Widget()); }

void ListBox::AddItem(const QString& item) {
  programChange_ = true;
  List()->addItem(item);
  programChange_ = false;
}

void ListBox::Clear() {
  programChange_ = true;
  List()->clear();
  programChange_ = false;
}

int ListBox::Count() const { return List()->count(); }

QString ListBox::Item(int index) const {
  const QListWidgetItem* item = List()->item(index);
  return item ? item->text() : QString();
}

QStringList ListBox::Items() const {
  QStringList items;
  for (int i = 0; i < Count(); ++i) items.append(Item(i));
  return items;
}

int ListBox::ItemIndex() const {
  const QList<QListWidgetItem*> selected = List()->selectedItems();
  return selected.isEmpty() ? -1 : List()->row(selected.first());
}

void ListBox::SetItemIndex(int index) {
  programChange_ = true;
  if (index >= 0 && index < Count()) {
    List()->setCurrentRow(index, QItemSelectionModel::ClearAndSelect);
  } else {
    List()->clearSelection();
    List()->setCurrentRow(-1);
  }
  programChange_ = false;
}

void ListBox::Select(int index) {
  if (index < 0 || index >= Count()) return;
  if (ItemIndex() == index) {
    Fire(OnClick);  // a click on the selected line
  } else {
    List()->setCurrentRow(index, QItemSelectionModel::ClearAndSelect);
  }
}

}  // namespace kelmora::platform
