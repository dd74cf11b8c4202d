#include "platform/image_canvas.h"

#include <QPainter>

namespace kelmora::platform {

ImageCanvas::ImageCanvas(QImage* image, std::function<void()> changed,
                         std::function<void()> prepare)
    : image_(image), changed_(std::move(changed)), prepare_(std::move(prepare)) {}

QPainter* ImageCanvas::BeginOperation() {
  if (prepare_) prepare_();
  if (!image_ || image_->isNull()) return nullptr;
  return new QPainter(image_);
}

void ImageCanvas::EndOperation(QPainter* painter) {
  delete painter;
  if (changed_) changed_();
}

const QPaintDevice* ImageCanvas::MetricsDevice() const {
  // Fonts on screen images use the screen's 96 dpi whatever the image holds.
  return nullptr;
}

}  // namespace kelmora::platform
