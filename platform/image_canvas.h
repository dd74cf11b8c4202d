#pragma once

#include <QImage>
#include <functional>

#include "platform/painter_canvas.h"

namespace kelmora::platform {

// A canvas on an image. `changed` runs after each drawing operation (a
// window uses it to show its backing image at the next update).
class ImageCanvas : public PainterCanvas {
 public:
  explicit ImageCanvas(QImage* image, std::function<void()> changed = {});
  void SetImage(QImage* image) { image_ = image; }
  QImage* Image() const { return image_; }

 protected:
  QPainter* BeginOperation() override;
  void EndOperation(QPainter* painter) override;
  const QPaintDevice* MetricsDevice() const override;

 private:
  QImage* image_;
  std::function<void()> changed_;
};

}  // namespace kelmora::platform
