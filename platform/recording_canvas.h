#pragma once

#include <QRect>
#include <QString>
#include <vector>

#include "platform/canvas.h"

namespace kelmora::platform {

// One drawing operation as a recording canvas saw it, with the pen, brush
// and font in force when it ran.
struct CanvasOperation {
  enum class Kind { MoveTo, LineTo, Ellipse, TextOut };
  Kind kind;
  QPoint from;  // LineTo: the pen position before the line
  QPoint to;    // MoveTo, LineTo: the new pen position; TextOut: the cell's top-left
  QRect box;    // Ellipse: from (x1, y1) to (x2, y2) as given; TextOut: the cell
  QString text;
  Pen pen;
  Brush brush;
  Font font;
};

// A canvas that draws nothing and records every operation. Text metrics are
// those of the same font on a 96-dpi screen image.
class RecordingCanvas : public Canvas {
 public:
  void MoveTo(int x, int y) override;
  void LineTo(int x, int y) override;
  void Ellipse(int x1, int y1, int x2, int y2) override;
  void TextOut(int x, int y, const QString& text) override;
  int TextWidth(const QString& text) override;
  int TextHeight(const QString& text) override;

  const std::vector<CanvasOperation>& Operations() const { return operations_; }
  void Clear() { operations_.clear(); }

 private:
  CanvasOperation Make(CanvasOperation::Kind kind) const;
  std::vector<CanvasOperation> operations_;
};

}  // namespace kelmora::platform
