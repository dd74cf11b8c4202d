// The reference of the first-frame measurement: a bare Qt Widgets window of
// the main window's client size whose one paint event draws an ellipse and a
// text. measure_first_frame.sh times it against the program in the same run.
#include <QApplication>
#include <QPaintEvent>
#include <QPainter>
#include <QWidget>

namespace {

class BareWindow : public QWidget {
 protected:
  void paintEvent(QPaintEvent* /*event*/) override {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    painter.drawEllipse(QRect(150, 60, 560, 560));
    painter.drawText(QPoint(20, 30), QStringLiteral("Kelmora"));
  }
};

}  // namespace

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  BareWindow window;
  window.resize(987, 680);
  window.show();
  return QApplication::exec();
}
