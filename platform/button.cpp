#include "platform/button.h"

#include <QPointer>
#include <QPushButton>

#include "platform/form.h"

namespace kelmora::platform {

Button::Button(Form* owner) : Control(owner), form_(owner) {
  auto* button = new QPushButton();
  button->setAutoDefault(false);
  button->resize(75, 25);
  SetWidget(button);
  QObject::connect(button, &QPushButton::clicked, this, [this] {
    QPointer<Button> self(this);
    Fire(OnClick);
    if (self && modalResult_ != 0 && form_) form_->SetModalResult(modalResult_);
  });
}

Button::Button(Form* owner, ParentRef parent) : Button(owner) { SetParent(parent); }

QString Button::Caption() const { return static_cast<QPushButton*>(Widget())->text(); }

void Button::SetCaption(const QString& caption) {
  static_cast<QPushButton*>(Widget())->setText(caption);
}

void Button::SetDefault(bool isDefault) {
  if (!form_) return;
  if (isDefault) {
    form_->SetDefaultButton(this);
  } else if (form_->DefaultButton() == this) {
    form_->SetDefaultButton(nullptr);
  }
}

bool Button::IsDefault() const { return form_ && form_->DefaultButton() == this; }

void Button::Click() {
  if (Widget()->isEnabled()) static_cast<QPushButton*>(Widget())->click();
}

}  // namespace kelmora::platform
