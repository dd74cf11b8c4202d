#include "platform/painter_canvas.h"

#include <QFontMetrics>
#include <QPainter>

namespace kelmora::platform {
namespace {

void PrepareForShapes(QPainter& p) {
  p.setRenderHint(QPainter::Antialiasing, false);
  p.setRenderHint(QPainter::TextAntialiasing, false);
}

}  // namespace

QPen PainterCanvas::ToQPen(const Pen& pen) {
  if (pen.style == PenStyle::Clear) return QPen(Qt::NoPen);
  if (pen.width > 1) {
    QPen q(pen.color, pen.width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    return q;
  }
  // Width 0 is Qt's cosmetic one-pixel line; dash lengths are in pixels.
  QPen q(pen.color, 0, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
  switch (pen.style) {
    case PenStyle::Dash:
      q.setDashPattern({18, 6});
      break;
    case PenStyle::Dot:
      q.setDashPattern({3, 3});
      break;
    case PenStyle::DashDot:
      q.setDashPattern({9, 6, 3, 6});
      break;
    case PenStyle::DashDotDot:
      q.setDashPattern({9, 3, 3, 3, 3, 3});
      break;
    default:
      break;
  }
  return q;
}

void PainterCanvas::LineTo(int x, int y) {
  if (QPainter* p = BeginOperation()) {
    PrepareForShapes(*p);
    p->setPen(ToQPen(pen));
    p->drawLine(penPos_, QPoint(x, y));
    EndOperation(p);
  }
  penPos_ = QPoint(x, y);
}

void PainterCanvas::Ellipse(int x1, int y1, int x2, int y2) {
  QPainter* p = BeginOperation();
  if (!p) return;
  PrepareForShapes(*p);
  p->setPen(ToQPen(pen));
  if (brush.style == BrushStyle::Solid) {
    p->setBrush(brush.color);
  } else {
    p->setBrush(Qt::NoBrush);
  }
  const QRect box = QRect(QPoint(x1, y1), QPoint(x2, y2)).normalized();
  // The outline runs on the last pixels inside the box.
  p->drawEllipse(QRectF(box.left(), box.top(), box.width() - 2, box.height() - 2));
  EndOperation(p);
}

// A text is drawn and measured by Qt's own text drawing in the cell's font:
// what the desktop's font settings give that face at that size, shaped as
// the text needs (soft hyphens, tabs, accents, ligatures). A run of glyphs
// from a face loaded at one size and scaled would carry that size's settings
// to every size and draw the characters unshaped.
void PainterCanvas::TextOut(int x, int y, const QString& text) {
  const int width = TextWidth(text);
  if (QPainter* p = BeginOperation()) {
    PrepareForShapes(*p);
    const CellFont resolved = ResolveFont(font, MetricsDevice());
    p->setFont(resolved.font);
    if (brush.style == BrushStyle::Solid) {
      p->fillRect(QRect(x, y, width, resolved.cell), brush.color);
    }
    p->setPen(font.color);
    p->drawText(QPoint(x, y + resolved.ascent), text);
    EndOperation(p);
  }
  penPos_ = QPoint(x + width, y);
}

int PainterCanvas::TextWidth(const QString& text) {
  const QFont qfont = ToQFont(font, MetricsDevice());
  return QFontMetrics(qfont, MetricsDevice()).horizontalAdvance(text);
}

int PainterCanvas::TextHeight(const QString&) { return ResolveFont(font, MetricsDevice()).cell; }

}  // namespace kelmora::platform
