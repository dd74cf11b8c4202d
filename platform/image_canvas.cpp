#include "platform/image_canvas.h"

#include <QPainter>

namespace kelmora::platform {

ImageCanvas::ImageCanvas(QImage* image, std::function<void()> changed,
                         std::function<void()> prepare)
    : image_(image), changed_(std::move(changed)), prepare_(std::move(prepare)) {}

QPainter* ImageCanvas::BeginOperation() {
  if (prepare_) prepare_();
  if (!image_ || image_->isNull()) return nullptr;
  if (holds_ == 0) return new QPainter(image_);
  // Every operation sets the pen, brush, font and hints it draws with, so
  // one leaves nothing behind that changes the next.
  if (!shared_) shared_ = std::make_unique<QPainter>(image_);
  return shared_.get();
}

void ImageCanvas::EndOperation(QPainter* painter) {
  if (painter != shared_.get()) delete painter;
  if (changed_) changed_();
}

void ImageCanvas::Hold() { ++holds_; }

void ImageCanvas::Release() {
  if (holds_ > 0 && --holds_ == 0) shared_.reset();
}

void ImageCanvas::ClosePainter() { shared_.reset(); }

const QPaintDevice* ImageCanvas::MetricsDevice() const {
  // Fonts on screen images use the screen's 96 dpi whatever the image holds.
  return nullptr;
}

}  // namespace kelmora::platform
