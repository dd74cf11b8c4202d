#include "platform/painter_canvas.h"

#include <QFontMetrics>
#include <QGlyphRun>
#include <QPainter>
#include <optional>

namespace kelmora::platform {
namespace {

void PrepareForShapes(QPainter& p) {
  p.setRenderHint(QPainter::Antialiasing, false);
  p.setRenderHint(QPainter::TextAntialiasing, false);
}

// A text laid out as a run of the face's glyphs, each at the advances of
// the ones before it, and its width.
struct GlyphLine {
  QGlyphRun run;
  int width;
};

// Where the face holds a glyph for every character and the text needs no
// line drawn under or through it, the text is drawn as a run of the face's
// glyphs at their advances, as the glyphs of a text drawn without shaping:
// with kerning off and in faces without ligatures (the symbol fonts and the
// stand-ins the chart is written in) the same glyphs at the same places as
// the shaped text, but with no font match of its own at every new height,
// which costs the first chart a dozen of them.
std::optional<GlyphLine> GlyphLineOf(const CellFont& resolved, const QString& text) {
  if (!resolved.face.isValid() || text.isEmpty() || resolved.font.underline() ||
      resolved.font.strikeOut()) {
    return std::nullopt;
  }
  const QList<quint32> glyphs = resolved.face.glyphIndexesForString(text);
  if (glyphs.size() != text.size() || glyphs.contains(0)) return std::nullopt;
  QList<QPointF> positions;
  positions.reserve(glyphs.size());
  QPointF pen;
  for (const QPointF& advance : resolved.face.advancesForGlyphIndexes(glyphs)) {
    positions.append(pen);
    pen += advance;
  }
  GlyphLine line{QGlyphRun(), qRound(pen.x())};
  line.run.setRawFont(resolved.face);
  line.run.setGlyphIndexes(glyphs);
  line.run.setPositions(positions);
  return line;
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

void PainterCanvas::TextOut(int x, int y, const QString& text) {
  const CellFont resolved = ResolveFont(font, MetricsDevice());
  const std::optional<GlyphLine> line = GlyphLineOf(resolved, text);
  const int width = line ? line->width : TextWidth(text);
  if (QPainter* p = BeginOperation()) {
    PrepareForShapes(*p);
    p->setFont(resolved.font);
    if (brush.style == BrushStyle::Solid) {
      p->fillRect(QRect(x, y, width, resolved.cell), brush.color);
    }
    p->setPen(font.color);
    if (line) {
      p->drawGlyphRun(QPointF(x, y + resolved.ascent), line->run);
    } else {
      p->drawText(QPoint(x, y + resolved.ascent), text);
    }
    EndOperation(p);
  }
  penPos_ = QPoint(x + width, y);
}

int PainterCanvas::TextWidth(const QString& text) {
  if (font.height > 0) {
    const CellFont resolved = ResolveFont(font, MetricsDevice());
    if (const std::optional<GlyphLine> line = GlyphLineOf(resolved, text)) return line->width;
  }
  const QFont qfont = ToQFont(font, MetricsDevice());
  return QFontMetrics(qfont, MetricsDevice()).horizontalAdvance(text);
}

int PainterCanvas::TextHeight(const QString&) { return ResolveFont(font, MetricsDevice()).cell; }

}  // namespace kelmora::platform
