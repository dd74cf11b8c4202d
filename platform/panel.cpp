#include "platform/panel.h"

#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QResizeEvent>

#include "platform/form_widgets.h"

namespace kelmora::platform {

class PanelWidget : public QFrame {
 public:
  explicit PanelWidget(platform::Panel* owner) : owner_(owner) {}
  QString caption;

 protected:
  void mousePressEvent(QMouseEvent* event) override { event->accept(); }
  void mouseReleaseEvent(QMouseEvent* event) override {
    event->accept();
    const QPoint at = event->position().toPoint();
    if (event->button() == Qt::LeftButton && rect().contains(at) && !childAt(at)) {
      owner_->Fire(owner_->OnClick);
    }
  }
  void paintEvent(QPaintEvent* event) override {
    QFrame::paintEvent(event);
    if (caption.isEmpty()) return;
    QPainter p(this);
    p.drawText(rect(), Qt::AlignCenter, caption);
  }
  void resizeEvent(QResizeEvent* event) override {
    QFrame::resizeEvent(event);
    RealignChildren(this);
  }

 private:
  platform::Panel* owner_;
};

Panel::Panel(Form* owner) : Control(owner) {
  auto* frame = new PanelWidget(this);
  frame->setFrameStyle(QFrame::Panel | QFrame::Raised);
  frame->setLineWidth(1);
  frame->setAutoFillBackground(true);
  frame->resize(185, 41);
  SetWidget(frame);
  SetColor(QColor(240, 240, 240));
}

Panel::Panel(Form* owner, ParentRef parent) : Panel(owner) { SetParent(parent); }

QString Panel::Caption() const { return static_cast<PanelWidget*>(Widget())->caption; }

void Panel::SetCaption(const QString& caption) {
  static_cast<PanelWidget*>(Widget())->caption = caption;
  Widget()->update();
}

void Panel::SetColor(const QColor& color) {
  QPalette palette = Widget()->palette();
  palette.setColor(QPalette::Window, color);
  Widget()->setPalette(palette);
}

}  // namespace kelmora::platform
