#include "platform/label.h"

#include <QEvent>
#include <QLabel>
#include <QMouseEvent>

#include "platform/font.h"

namespace kelmora::platform {

class LabelWidget : public QLabel {
 public:
  explicit LabelWidget(Label* owner) : owner_(owner) {}

 protected:
  void mousePressEvent(QMouseEvent* event) override { event->accept(); }
  void mouseReleaseEvent(QMouseEvent* event) override {
    event->accept();
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
      owner_->Click();
    }
  }
  void changeEvent(QEvent* event) override {
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange) owner_->FitToText();
  }
  void showEvent(QShowEvent* event) override {
    QLabel::showEvent(event);
    owner_->SettleSize();
  }

 private:
  Label* owner_;
};

Label::Label(Form* owner) : Control(owner) {
  auto* label = new LabelWidget(this);
  label->setTextFormat(Qt::PlainText);
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  label->setAutoFillBackground(true);
  label->setBackgroundRole(QPalette::Window);
  label->setContentsMargins(0, 0, 0, 0);
  label->setMargin(0);
  SetWidget(label);
  FitToText();
}

Label::Label(Form* owner, ParentRef parent) : Label(owner) { SetParent(parent); }

QString Label::Caption() const { return static_cast<QLabel*>(Widget())->text(); }

void Label::SetCaption(const QString& caption) {
  static_cast<QLabel*>(Widget())->setText(caption);
  FitToText();
}

void Label::SetAutoSize(bool on) {
  autoSize_ = on;
  FitToText();
}

void Label::SetTransparent(bool on) { Widget()->setAutoFillBackground(!on); }

void Label::SetAlignment(TextAlignment alignment) {
  const Qt::Alignment horizontal = alignment == TextAlignment::Right    ? Qt::AlignRight
                                   : alignment == TextAlignment::Center ? Qt::AlignHCenter
                                                                        : Qt::AlignLeft;
  static_cast<QLabel*>(Widget())->setAlignment(horizontal | Qt::AlignTop);
}

void Label::FontChanged() { FitToText(); }

void Label::FitToText() {
  if (!autoSize_ || !Widget()) return;
  if (Widget()->isVisible()) {
    Fit();
  } else {
    fitPending_ = true;
  }
}

void Label::SettleSize() const {
  if (fitPending_) const_cast<Label*>(this)->Fit();
}

void Label::Fit() {
  fitPending_ = false;
  if (!autoSize_ || !Widget()) return;
  const QFont font = Widget()->font();
  const QString text = Caption();
  if (fittedSize_.isValid() && text == fittedText_ && font == fittedFont_ &&
      fittedGeneration_ == FontGeneration()) {
    Widget()->resize(fittedSize_);
    return;
  }
  const QFontMetrics metrics(font);
  const QStringList lines = text.split(QLatin1Char('\n'));
  int width = 0;
  for (const QString& line : lines) width = std::max(width, metrics.horizontalAdvance(line));
  const int height = (metrics.ascent() + metrics.descent()) * static_cast<int>(lines.size());
  fittedText_ = text;
  fittedFont_ = font;
  fittedGeneration_ = FontGeneration();
  fittedSize_ = QSize(width, height);
  Widget()->resize(fittedSize_);
}

}  // namespace kelmora::platform
