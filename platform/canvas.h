#pragma once

#include <QColor>
#include <QPoint>
#include <QString>

#include "platform/font.h"

namespace kelmora::platform {

enum class PenStyle { Solid, Dash, Dot, DashDot, DashDotDot, Clear };

// Width 0 and 1 both draw the thinnest line of the surface. Styles other than
// Solid and Clear draw as dashes only while the width is at most 1; a wider
// pen draws solid.
struct Pen {
  QColor color = Qt::black;
  int width = 1;
  PenStyle style = PenStyle::Solid;
  bool operator==(const Pen&) const = default;
};

enum class BrushStyle { Solid, Clear };

struct Brush {
  QColor color = Qt::white;
  BrushStyle style = BrushStyle::Solid;
  bool operator==(const Brush&) const = default;
};

// A drawing surface. Pen, brush, font and the pen position persist between
// calls; every operation reads them as they stand when it runs. Coordinates
// are pixels of the surface, nothing is antialiased.
class Canvas {
 public:
  virtual ~Canvas() = default;

  Pen pen;
  Brush brush;
  Font font{QStringLiteral("MS Sans Serif"), -11, kFontRegular, Qt::black};

  QPoint PenPos() const { return penPos_; }
  virtual void MoveTo(int x, int y);
  // A line from the pen position to (x, y), which becomes the pen position.
  virtual void LineTo(int x, int y) = 0;
  // The ellipse inside the bounding box (x1, y1)..(x2, y2), right and bottom
  // edges excluded: filled with the brush, outlined with the pen.
  virtual void Ellipse(int x1, int y1, int x2, int y2) = 0;
  // The text with the top-left corner of its cell at (x, y); the cell is
  // filled with the brush first. The pen position moves to the cell's
  // top-right corner.
  virtual void TextOut(int x, int y, const QString& text) = 0;
  virtual int TextWidth(const QString& text) = 0;
  // The cell height of the current font.
  virtual int TextHeight(const QString& text) = 0;

 protected:
  QPoint penPos_;
};

}  // namespace kelmora::platform
