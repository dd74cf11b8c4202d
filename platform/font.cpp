#include "font.h"

#include <QFontMetrics>
#include <QHash>
#include <QPaintDevice>
#include <cmath>

#include "font_registry.h"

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

int Dpi(const QPaintDevice* device) { return device ? device->logicalDpiY() : 96; }

// Fractional pixel sizes go through the point size on the device's dpi.
void SetPixels(QFont& f, double pixels, int dpi) {
  if (pixels == std::floor(pixels)) {
    f.setPixelSize(static_cast<int>(pixels));
  } else {
    f.setPointSizeF(pixels * 72.0 / dpi);
  }
}

// The pixel size (in steps of 1/8 pixel) whose cell is `cell` pixels high,
// or else the largest one whose cell stays below it.
QFont FitCell(QFont f, int cell, const QPaintDevice* device) {
  const int dpi = Dpi(device);
  auto cellOf = [&](double pixels) {
    SetPixels(f, pixels, dpi);
    return CellHeight(f, device);
  };
  double size = std::max(1, cell * 7 / 8);
  int guard = 0;
  while (cellOf(size) < cell && guard++ < 400) size += 1;
  while (size > 1 && cellOf(size) > cell && guard++ < 800) size -= 1;
  if (cellOf(size) != cell) {
    // Whole pixel sizes jump over the height: look between size and size+1.
    for (int eighth = 1; eighth < 8; ++eighth) {
      if (cellOf(size + eighth / 8.0) == cell) {
        size += eighth / 8.0;
        break;
      }
    }
  }
  SetPixels(f, size, dpi);
  return f;
}

}  // namespace

int PointsToPixels(int points) { return static_cast<int>(std::lround(points * 96.0 / 72.0)); }

int Font::Size() const {
  const int pixels = height < 0 ? -height : height;
  return static_cast<int>(std::lround(pixels * 72.0 / 96.0));
}

void Font::SetSize(int points) { height = -PointsToPixels(points); }

int CellHeight(const QFont& font, const QPaintDevice* device) {
  const QFontMetrics metrics = device ? QFontMetrics(font, device) : QFontMetrics(font);
  return metrics.ascent() + metrics.descent();
}

QFont ToQFont(const Font& font, const QPaintDevice* device) {
  QFont f = BaseFont(font);
  if (font.height <= 0) {
    // Height 0 asks for the default height.
    f.setPixelSize(font.height == 0 ? 11 : -font.height);
    return f;
  }
  static QHash<QString, QFont> cache;
  const QString key = QStringLiteral("%1|%2|%3|%4")
                          .arg(f.family())
                          .arg(font.style)
                          .arg(font.height)
                          .arg(Dpi(device));
  auto found = cache.constFind(key);
  if (found != cache.constEnd()) return *found;
  QFont fitted = FitCell(f, font.height, device);
  cache.insert(key, fitted);
  return fitted;
}

}  // namespace kelmora::platform
