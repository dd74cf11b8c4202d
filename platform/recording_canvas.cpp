/*
 * Records each drawing call as a CanvasOperation that Make stamps with the current pen position,
 * pen, brush and font, and keeps the pen position as drawing would move it, without drawing
 * anything.
 */
#include "platform/recording_canvas.h"

#include <QFontMetrics>

namespace kelmora::platform {

CanvasOperation RecordingCanvas::Make(CanvasOperation::Kind kind) const {
  CanvasOperation op{kind, penPos_, penPos_, QRect(), QString(), pen, brush, font};
  return op;
}

void RecordingCanvas::MoveTo(int x, int y) {
  CanvasOperation op = Make(CanvasOperation::Kind::MoveTo);
  op.to = QPoint(x, y);
  operations_.push_back(op);
  Canvas::MoveTo(x, y);
}

void RecordingCanvas::LineTo(int x, int y) {
  CanvasOperation op = Make(CanvasOperation::Kind::LineTo);
  op.to = QPoint(x, y);
  operations_.push_back(op);
  penPos_ = QPoint(x, y);
}

void RecordingCanvas::Ellipse(int x1, int y1, int x2, int y2) {
  CanvasOperation op = Make(CanvasOperation::Kind::Ellipse);
  op.box = QRect(QPoint(x1, y1), QPoint(x2, y2));
  // An ellipse leaves the pen where it was.
  operations_.push_back(op);
}

void RecordingCanvas::TextOut(int x, int y, const QString& text) {
  CanvasOperation op = Make(CanvasOperation::Kind::TextOut);
  const int width = TextWidth(text);
  op.to = QPoint(x, y);
  op.box = QRect(x, y, width, TextHeight(text));
  op.text = text;
  operations_.push_back(op);
  // Text leaves the pen at the end of its advance: text 40 pixels wide at (10, 5) leaves it at
  // (50, 5).
  penPos_ = QPoint(x + width, y);
}

int RecordingCanvas::TextWidth(const QString& text) {
  return QFontMetrics(ToQFont(font)).horizontalAdvance(text);
}

int RecordingCanvas::TextHeight(const QString&) { return ResolveFont(font).cell; }

}  // namespace kelmora::platform
