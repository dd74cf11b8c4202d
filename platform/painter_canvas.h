#pragma once

#include <QPen>

#include "platform/canvas.h"

class QPainter;
class QPaintDevice;

namespace kelmora::platform {

// The drawing of a canvas through a QPainter; the surface comes from the
// subclass, which opens and closes a painter around each operation or keeps
// one open for a whole document.
class PainterCanvas : public Canvas {
 public:
  void LineTo(int x, int y) override;
  void Ellipse(int x1, int y1, int x2, int y2) override;
  void TextOut(int x, int y, const QString& text) override;
  int TextWidth(const QString& text) override;
  int TextHeight(const QString& text) override;

  // The Qt pen that `pen` draws with.
  static QPen ToQPen(const Pen& pen);

 protected:
  // The painter for one operation, or null when there is no surface.
  virtual QPainter* BeginOperation() = 0;
  virtual void EndOperation(QPainter* painter) = 0;
  // The device whose metrics the fonts use.
  virtual const QPaintDevice* MetricsDevice() const = 0;
};

}  // namespace kelmora::platform
