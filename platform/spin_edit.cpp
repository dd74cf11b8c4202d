#include "platform/spin_edit.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>
#include <QValidator>
#include <algorithm>

namespace kelmora::platform {

// Only digits, signs and the decimal separators can be typed: a text of
// those alone is accepted, any other is refused. (A regular-expression
// validator compiles its expression anew for every spin edit.)
class TypableValidator : public QValidator {
 public:
  using QValidator::QValidator;
  State validate(QString& input, int& /*position*/) const override {
    for (const QChar c : input) {
      const bool typable = (c >= QLatin1Char('0') && c <= QLatin1Char('9')) ||
                           c == QLatin1Char('+') || c == QLatin1Char('-') ||
                           c == QLatin1Char('.') || c == QLatin1Char(',');
      if (!typable) return Invalid;
    }
    return Acceptable;
  }
};

class SpinFilter : public QObject {
 public:
  explicit SpinFilter(SpinEdit* spin) : QObject(spin), spin_(spin) {}
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::FocusOut) {
      spin_->FocusLost();
    } else if (event->type() == QEvent::KeyPress) {
      const int key = static_cast<QKeyEvent*>(event)->key();
      if (key == Qt::Key_Up) {
        spin_->StepUp();
        return true;
      }
      if (key == Qt::Key_Down) {
        spin_->StepDown();
        return true;
      }
    }
    return false;
  }

 private:
  SpinEdit* spin_;
};

SpinEdit::SpinEdit(Form* owner) : Control(owner) {
  auto* frame = new QWidget();
  auto* row = new QHBoxLayout(frame);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(0);
  edit_ = new QLineEdit(frame);
  edit_->setValidator(new TypableValidator(edit_));
  row->addWidget(edit_, 1);
  auto* arrows = new QVBoxLayout();
  arrows->setContentsMargins(0, 0, 0, 0);
  arrows->setSpacing(0);
  auto* up = new QToolButton(frame);
  auto* down = new QToolButton(frame);
  up->setArrowType(Qt::UpArrow);
  down->setArrowType(Qt::DownArrow);
  for (QToolButton* b : {up, down}) {
    b->setFocusPolicy(Qt::NoFocus);
    b->setAutoRepeat(true);
    b->setFixedWidth(15);
    b->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    arrows->addWidget(b);
  }
  row->addLayout(arrows);
  frame->setFocusProxy(edit_);
  frame->resize(121, 22);
  SetWidget(frame);
  edit_->setText(QStringLiteral("0"));
  lastText_ = edit_->text();
  edit_->installEventFilter(new SpinFilter(this));
  QObject::connect(up, &QToolButton::clicked, this, [this] { StepUp(); });
  QObject::connect(down, &QToolButton::clicked, this, [this] { StepDown(); });
  QObject::connect(edit_, &QLineEdit::textChanged, this,
                   [this](const QString& text) { TextChanged(text); });
}

SpinEdit::SpinEdit(Form* owner, ParentRef parent) : SpinEdit(owner) { SetParent(parent); }

QString SpinEdit::Text() const { return edit_->text(); }

int SpinEdit::Value() const {
  bool ok = false;
  const int value = edit_->text().toInt(&ok, 10);
  return ok ? value : min_;
}

int SpinEdit::HeldValue() const { return static_cast<int>(Clamp(Value())); }

long long SpinEdit::Clamp(long long value) const {
  if (min_ == max_) return value;
  // The minimum is tested first, so bounds set the wrong way round (a
  // minimum above the maximum) still give a defined value: the minimum for
  // a value below it, else the maximum for a value above that.
  if (value < min_) return min_;
  if (value > max_) return max_;
  return value;
}

void SpinEdit::WriteValue(long long value) {
  const QString text = QString::number(Clamp(value));
  if (text != edit_->text()) edit_->setText(text);
}

void SpinEdit::SetValue(int value) { WriteValue(value); }

void SpinEdit::StepUp() { WriteValue(static_cast<long long>(Value()) + increment_); }

void SpinEdit::StepDown() { WriteValue(static_cast<long long>(Value()) - increment_); }

void SpinEdit::FocusLost() {
  bool ok = false;
  const int value = edit_->text().toInt(&ok, 10);
  if (ok && Clamp(value) != value) SetValue(value);
}

void SpinEdit::TextChanged(const QString& text) {
  if (text == lastText_) return;
  lastText_ = text;
  Fire(OnChange);
}

}  // namespace kelmora::platform
