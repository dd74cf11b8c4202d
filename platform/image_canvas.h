#pragma once

#include <QImage>
#include <QPainter>
#include <functional>
#include <memory>

#include "platform/painter_canvas.h"

namespace kelmora::platform {

// A canvas on an image. `prepare` runs before each drawing operation (a
// window uses it to bring its backing image to the client area's size) and
// `changed` after it (to show the image at the next update).
class ImageCanvas : public PainterCanvas {
 public:
  explicit ImageCanvas(QImage* image, std::function<void()> changed = {},
                       std::function<void()> prepare = {});

  // While the canvas is held, its operations share one painter on the image
  // instead of each opening and closing its own: for a drawing of hundreds of
  // short lines and texts the opening costs as much as the drawing. Holds
  // nest; the shared painter closes with the last release.
  void Hold();
  void Release();
  // Closes the shared painter before the image itself is replaced (a new
  // size); the next operation opens another.
  void ClosePainter();

 protected:
  QPainter* BeginOperation() override;
  void EndOperation(QPainter* painter) override;
  const QPaintDevice* MetricsDevice() const override;

 private:
  QImage* image_;
  std::function<void()> changed_;
  std::function<void()> prepare_;
  int holds_ = 0;
  std::unique_ptr<QPainter> shared_;
};

}  // namespace kelmora::platform
