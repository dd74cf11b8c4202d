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

// A font ready to draw on one device: the Qt font and its character cell.
struct CellFont {
  QFont font;
  int cell;    // ascent plus descent, pixels
  int ascent;  // from the top of the cell to the baseline
};

// The Qt font for `font` on `device` (the screen when null): the face mapped
// through the registered fonts, no antialiasing. For a positive height the
// cell is exactly that height, split into ascent and descent as the face's
// design splits it, and the pixel size is the one whose design ascent plus
// descent comes nearest to it (rounded metrics of hinted faces jump over
// some heights, so they are not used for the cell).
CellFont ResolveFont(const Font& font, const QPaintDevice* device = nullptr);
// ResolveFont's Qt font alone. A font given by its character height needs no
// look at the face for that, so a control of a window that is never shown
// never loads its face.
QFont ToQFont(const Font& font, const QPaintDevice* device = nullptr);
// ResolveFont keeps what it resolved; a font registered later may change
// the answers, so registering forgets them. FontGeneration counts the
// forgettings, for others that keep measurements of fonts.
void ForgetResolvedFonts();
int FontGeneration();

}  // namespace kelmora::platform
