#include "platform/edit.h"

#include <QLineEdit>

namespace kelmora::platform {

Edit::Edit(Form* owner) : Control(owner) {
  auto* edit = new QLineEdit();
  edit->resize(121, 21);
  SetWidget(edit);
  QObject::connect(edit, &QLineEdit::textChanged, this, [this] { Fire(OnChange); });
}

Edit::Edit(Form* owner, ParentRef parent) : Edit(owner) { SetParent(parent); }

QString Edit::Text() const { return static_cast<QLineEdit*>(Widget())->text(); }

void Edit::SetText(const QString& text) {
  if (text != Text()) static_cast<QLineEdit*>(Widget())->setText(text);
}

void Edit::SetReadOnly(bool readOnly) { static_cast<QLineEdit*>(Widget())->setReadOnly(readOnly); }

void Edit::SetMaxLength(int length) {
  static_cast<QLineEdit*>(Widget())->setMaxLength(length > 0 ? length : 32767);
}

}  // namespace kelmora::platform
