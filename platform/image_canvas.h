#pragma once

#include <QImage>
#include <functional>

#include "platform/painter_canvas.h"

namespace kelmora::platform {

// A canvas on an image. `prepare` runs before each drawing operation (a
// window uses it to bring its backing image to the client area's size) and
// `changed` after it (to show the image at the next update).
class ImageCanvas : public PainterCanvas {
 public:
  explicit ImageCanvas(QImage* image, std::function<void()> changed = {},
                       std::function<void()> prepare = {});
  void SetImage(QImage* image) { image_ = image; }
  QImage* Image() const { return image_; }

 protected:
  QPainter* BeginOperation() override;
  void EndOperation(QPainter* painter) override;
  const QPaintDevice* MetricsDevice() const override;

 private:
  QImage* image_;
  std::function<void()> changed_;
  std::function<void()> prepare_;
};

}  // namespace kelmora::platform
