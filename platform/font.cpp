#include "platform/font.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QHash>
#include <QPaintDevice>
#include <QPointF>
#include <QRawFont>
#include <cmath>

#include "platform/font_registry.h"

namespace kelmora::platform {
namespace {

// The fonts resolved so far, by face name as asked for, style, height and
// device resolution: the windows ask for a few fonts over and over, and each
// answer costs a look into the font database and the face's metrics.
struct ResolvedKey {
  QString name;
  int style;
  int height;
  int dpi;
  bool operator==(const ResolvedKey&) const = default;
};

size_t qHash(const ResolvedKey& key, size_t seed = 0) {
  return qHashMulti(seed, key.name, key.style, key.height, key.dpi);
}

QHash<ResolvedKey, CellFont>& ResolvedCache() {
  static QHash<ResolvedKey, CellFont> cache;
  return cache;
}

QHash<QString, QPointF>& DesignCache() {
  static QHash<QString, QPointF> cache;
  return cache;
}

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

// The pixel size of the default height, the one most texts of the windows use.
constexpr int kDefaultPixelSize = 11;

// A height of 0 asks for the default height.
void SetCharacterHeight(QFont& f, int height) {
  f.setPixelSize(height == 0 ? kDefaultPixelSize : -height);
}

int DeviceDpi(const QPaintDevice* device) { return device ? device->logicalDpiY() : 0; }

// Design ascent and descent per pixel of size, read at a large size where
// hinting has no say. They depend on the face and its style alone, so each
// is read once. The face is taken as loaded at the default size, which the
// windows load anyway, and scaled to the large size, which shares the loaded
// face: loading the face at that size would cost a font match of its own.
QPointF DesignMetrics(QFont f, int style, const QPaintDevice* device) {
  const QString key = QStringLiteral("%1|%2|%3").arg(f.family()).arg(style).arg(DeviceDpi(device));
  auto found = DesignCache().constFind(key);
  if (found != DesignCache().constEnd()) return *found;
  constexpr int kLargePixelSize = 1000;
  f.setPixelSize(kDefaultPixelSize);
  QRawFont face = QRawFont::fromFont(device ? QFont(f, device) : f);
  QPointF design;
  if (face.isValid()) {
    face.setPixelSize(kLargePixelSize);
    design = QPointF(face.ascent() / kLargePixelSize, face.descent() / kLargePixelSize);
  } else {
    f.setPixelSize(kLargePixelSize);
    f.setHintingPreference(QFont::PreferNoHinting);
    const QFontMetricsF metrics = device ? QFontMetricsF(f, device) : QFontMetricsF(f);
    design = QPointF(metrics.ascent() / kLargePixelSize, metrics.descent() / kLargePixelSize);
  }
  DesignCache().insert(key, design);
  return design;
}

}  // namespace

QFont ToQFont(const Font& font, const QPaintDevice* device) {
  if (font.height > 0) return ResolveFont(font, device).font;
  QFont f = BaseFont(font);
  SetCharacterHeight(f, font.height);
  return f;
}

int PointsToPixels(int points) { return static_cast<int>(std::lround(points * 96.0 / 72.0)); }

int Font::Size() const {
  const int pixels = height < 0 ? -height : height;
  return static_cast<int>(std::lround(pixels * 72.0 / 96.0));
}

void Font::SetSize(int points) { height = -PointsToPixels(points); }

CellFont ResolveFont(const Font& font, const QPaintDevice* device) {
  const ResolvedKey key{font.name, font.style, font.height, DeviceDpi(device)};
  auto found = ResolvedCache().constFind(key);
  if (found != ResolvedCache().constEnd()) return *found;
  QFont f = BaseFont(font);
  CellFont resolved;
  if (font.height <= 0) {
    SetCharacterHeight(f, font.height);
    const QFontMetrics metrics = device ? QFontMetrics(f, device) : QFontMetrics(f);
    resolved = CellFont{f, metrics.ascent() + metrics.descent(), metrics.ascent()};
  } else {
    const QPointF design = DesignMetrics(f, font.style, device);
    const double perPixel = design.x() + design.y();
    const int cell = font.height;
    f.setPixelSize(std::max(1, static_cast<int>(std::lround(cell / perPixel))));
    const int ascent = static_cast<int>(std::lround(cell * design.x() / perPixel));
    resolved = CellFont{f, cell, ascent};
  }
  ResolvedCache().insert(key, resolved);
  return resolved;
}

namespace {
int generation = 0;
}  // namespace

void ForgetResolvedFonts() {
  ResolvedCache().clear();
  DesignCache().clear();
  ++generation;
}

int FontGeneration() { return generation; }

}  // namespace kelmora::platform
