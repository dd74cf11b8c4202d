#include "platform/combo_box.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>

namespace kelmora::platform {

class ComboFilter : public QObject {
 public:
  explicit ComboFilter(ComboBox* combo) : QObject(combo), combo_(combo) {}
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() != QEvent::KeyPress) return false;
    auto* key = static_cast<QKeyEvent*>(event);
    const QString text = key->text();
    if (text.size() != 1 || !text.at(0).isPrint()) return false;
    if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) {
      return false;
    }
    return combo_->TypeCharacter(text);
  }

 private:
  ComboBox* combo_;
};

ComboBox::ComboBox(Form* owner) : Control(owner) {
  auto* box = new QComboBox();
  box->setEditable(true);
  box->setCompleter(nullptr);
  box->setInsertPolicy(QComboBox::NoInsert);
  box->setDuplicatesEnabled(true);
  box->resize(145, 21);
  SetWidget(box);
  auto* filter = new ComboFilter(this);
  box->installEventFilter(filter);
  box->lineEdit()->installEventFilter(filter);
  QObject::connect(box->lineEdit(), &QLineEdit::textEdited, this, [this] {
    if (!programChange_) UserEdited();
  });
  QObject::connect(box, &QComboBox::activated, this, [this](int index) {
    if (programChange_) return;
    // Qt has put the item into the edit field already.
    itemIndex_ = index;
    Fire(OnChange);
  });
}

ComboBox::ComboBox(Form* owner, ParentRef parent) : ComboBox(owner) { SetParent(parent); }

QComboBox* ComboBox::Box() const { return static_cast<QComboBox*>(Widget()); }
QLineEdit* ComboBox::LineEdit() const { return Box()->lineEdit(); }

QString ComboBox::Text() const { return LineEdit()->text(); }

void ComboBox::SetText(const QString& text) {
  programChange_ = true;
  LineEdit()->setText(text);
  programChange_ = false;
  itemIndex_ = Box()->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
}

void ComboBox::AddItem(const QString& item) {
  const QString text = Text();
  programChange_ = true;
  Box()->addItem(item);
  if (LineEdit()->text() != text) LineEdit()->setText(text);
  programChange_ = false;
}

void ComboBox::SetItems(const QStringList& items) {
  ClearItems();
  for (const QString& item : items) AddItem(item);
}

void ComboBox::ClearItems() {
  programChange_ = true;
  Box()->clear();
  LineEdit()->clear();
  programChange_ = false;
  itemIndex_ = -1;
}

void ComboBox::ClearList() {
  const QString text = Text();
  programChange_ = true;
  Box()->clear();
  if (LineEdit()->text() != text) LineEdit()->setText(text);
  programChange_ = false;
  itemIndex_ = -1;
}

int ComboBox::Count() const { return Box()->count(); }

QString ComboBox::Item(int index) const { return Box()->itemText(index); }

int ComboBox::ItemIndex() const { return itemIndex_; }

void ComboBox::SetItemIndex(int index) {
  SetText(index >= 0 && index < Count() ? Item(index) : QString());
  itemIndex_ = index >= 0 && index < Count() ? index : -1;
}

void ComboBox::Pick(int index) {
  if (index < 0 || index >= Count()) return;
  programChange_ = true;
  LineEdit()->setText(Item(index));
  programChange_ = false;
  itemIndex_ = index;
  Fire(OnChange);
}

bool ComboBox::TypeCharacter(const QString& character) {
  QLineEdit* edit = LineEdit();
  QString text = edit->text();
  int start = edit->cursorPosition();
  if (edit->hasSelectedText()) {
    start = edit->selectionStart();
    text.remove(start, static_cast<int>(edit->selectedText().size()));
  }
  text.insert(start, character);
  const int caret = start + 1;
  // Only a beginning typed up to the end of the text is completed.
  if (caret != text.size()) return false;
  int found = -1;
  for (int i = 0; i < Count(); ++i) {
    if (Item(i).startsWith(text, Qt::CaseInsensitive)) {
      found = i;
      break;
    }
  }
  if (found < 0) return false;
  const QString shown = text + Item(found).mid(text.size());
  programChange_ = true;
  edit->setText(shown);
  edit->setSelection(static_cast<int>(shown.size()), caret - static_cast<int>(shown.size()));
  programChange_ = false;
  const int previous = itemIndex_;
  itemIndex_ = found;
  if (found != previous) Fire(OnChange);
  return true;
}

void ComboBox::UserEdited() {
  itemIndex_ = Box()->findText(Text(), Qt::MatchExactly | Qt::MatchCaseSensitive);
  Fire(OnChange);
}

}  // namespace kelmora::platform
