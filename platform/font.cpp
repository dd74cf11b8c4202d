#include "platform/font.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QHash>
#include <QPaintDevice>
#include <QPointF>
#include <cmath>

#include "platform/font_registry.h"

namespace kelmora::platform {
namespace {

QFont BaseFont(const Font& font) {
  QFont f(ResolveFaceName(font.name));
  f.setBold(font.style & kFontBold);
  f.setItalic(font.style & kFontItalic);
  f.setUnderline(font.style & kFontUnderline);
  f.setStrikeOut(font.style & kFontStrikeOut);
  f.setStyleStrategy(QFont::NoAntialias);
  f.setKerning(false);
  return f;
}

// Design ascent and descent per pixel of size, read at a large size where
// hinting has no say.
QPointF DesignMetrics(QFont f, const QPaintDevice* device) {
  f.setPixelSize(1000);
  f.setHintingPreference(QFont::PreferNoHinting);
  const QFontMetricsF metrics = device ? QFontMetricsF(f, device) : QFontMetricsF(f);
  return QPointF(metrics.ascent() / 1000.0, metrics.descent() / 1000.0);
}

}  // namespace

int PointsToPixels(int points) { return static_cast<int>(std::lround(points * 96.0 / 72.0)); }

int Font::Size() const {
  const int pixels = height < 0 ? -height : height;
  return static_cast<int>(std::lround(pixels * 72.0 / 96.0));
}

void Font::SetSize(int points) { height = -PointsToPixels(points); }

CellFont ResolveFont(const Font& font, const QPaintDevice* device) {
  QFont f = BaseFont(font);
  if (font.height <= 0) {
    // Height 0 asks for the default height.
    f.setPixelSize(font.height == 0 ? 11 : -font.height);
    const QFontMetrics metrics = device ? QFontMetrics(f, device) : QFontMetrics(f);
    return CellFont{f, metrics.ascent() + metrics.descent(), metrics.ascent()};
  }
  static QHash<QString, CellFont> cache;
  const QString key = QStringLiteral("%1|%2|%3|%4")
                          .arg(f.family())
                          .arg(font.style)
                          .arg(font.height)
                          .arg(device ? device->logicalDpiY() : 0);
  auto found = cache.constFind(key);
  if (found != cache.constEnd()) return *found;
  const QPointF design = DesignMetrics(f, device);
  const double perPixel = design.x() + design.y();
  const int cell = font.height;
  f.setPixelSize(std::max(1, static_cast<int>(std::lround(cell / perPixel))));
  const int ascent = static_cast<int>(std::lround(cell * design.x() / perPixel));
  const CellFont resolved{f, cell, ascent};
  cache.insert(key, resolved);
  return resolved;
}

}  // namespace kelmora::platform
