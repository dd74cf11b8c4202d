#include "platform/status_bar.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QWidget>
#include <algorithm>

namespace kelmora::platform {

namespace {

// Pixels between two panels, and from a panel's bevel to its text.
constexpr int kPanelGap = 2;
constexpr int kTextInset = 3;
constexpr int kTextEndInset = 2;

}  // namespace

class StatusBarWidget : public QWidget {
 public:
  explicit StatusBarWidget(StatusBar* owner) : owner_(owner) {}

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.fillRect(rect(), palette().color(QPalette::Window));
    int x = 0;
    const auto& panels = owner_->panels_;
    for (size_t i = 0; i < panels.size(); ++i) {
      const int width = owner_->PanelExtent(static_cast<int>(i), x);
      const QRect cell(x, 2, width - kPanelGap, height() - 2);
      p.setPen(palette().color(QPalette::Mid));
      p.drawLine(cell.topLeft(), cell.topRight());
      p.drawLine(cell.topLeft(), cell.bottomLeft());
      p.setPen(palette().color(QPalette::Light));
      p.drawLine(cell.bottomLeft(), cell.bottomRight());
      p.drawLine(cell.topRight(), cell.bottomRight());
      p.setPen(palette().color(QPalette::WindowText));
      p.drawText(cell.adjusted(kTextInset, 0, -kTextEndInset, 0), Qt::AlignVCenter | Qt::AlignLeft,
                 panels[i].text);
      x += width;
    }
  }

 private:
  StatusBar* owner_;
};

StatusBar::StatusBar(Form* owner) : Control(owner) {
  auto* bar = new StatusBarWidget(this);
  bar->setAutoFillBackground(true);
  bar->resize(200, 19);
  SetWidget(bar);
  SetAlign(Align::Bottom);
}

StatusBar::StatusBar(Form* owner, ParentRef parent) : StatusBar(owner) { SetParent(parent); }

int StatusBar::AddPanel(int width, const QString& text) {
  panels_.push_back(StatusPanel{width, text});
  Widget()->update();
  return PanelCount() - 1;
}

void StatusBar::SetPanelWidth(int index, int width) {
  panels_.at(index).width = width;
  Widget()->update();
}

int StatusBar::PanelExtent(int index, int left) const {
  const bool last = index + 1 == PanelCount();
  return last ? std::max(0, Widget()->width() - left) : panels_.at(index).width;
}

int StatusBar::PanelTextRoom(int index) const {
  int left = 0;
  for (int i = 0; i < index; ++i) left += panels_.at(i).width;
  return PanelExtent(index, left) - kPanelGap - kTextInset - kTextEndInset;
}

void StatusBar::SetPanelText(int index, const QString& text) {
  panels_.at(index).text = text;
  Widget()->update();
}

}  // namespace kelmora::platform
