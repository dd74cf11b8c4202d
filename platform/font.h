#pragma once

#include <QColor>
#include <QFont>
#include <QString>

class QPaintDevice;

namespace kelmora::platform {

// Font style bits; a style is any combination of them.
enum FontStyle : int {
  kFontRegular = 0,
  kFontBold = 1,
  kFontItalic = 2,
  kFontUnderline = 4,
  kFontStrikeOut = 8,
};

// A font as the windows describe it. `height` is in pixels of the surface
// it is used on: a positive height is the character cell (ascent plus
// descent, internal leading included); a negative height is the character
// height without the internal leading (the pixel size of the face). `Size`
// is the same height in points on a 96-dpi screen.
struct Font {
  QString name = QStringLiteral("MS Sans Serif");
  int height = -11;
  int style = kFontRegular;
  QColor color = Qt::black;

  int Size() const;
  void SetSize(int points);

  bool operator==(const Font&) const = default;
};

// The pixel height a point size has on a 96-dpi screen.
int PointsToPixels(int points);

// The Qt font for `font` on `device` (the screen when null): the face mapped
// through the registered fonts, no antialiasing, and, for a positive height,
// the pixel size whose ascent plus descent gives that cell height.
QFont ToQFont(const Font& font, const QPaintDevice* device = nullptr);

// Ascent plus descent of a Qt font on a device (the screen when null).
int CellHeight(const QFont& font, const QPaintDevice* device = nullptr);

}  // namespace kelmora::platform
