#pragma once

#include <QImage>
#include <QSize>

namespace kelmora::platform {

// A new image of `size` in `format` whose memory is all made present when it
// is mapped, in one step, instead of page by page at its first writing: a
// window's image is written whole as soon as it is made (cleared, then drawn
// on), and a fault for each of its pages costs more than that one step. The
// pixels are not set. Where the memory cannot be mapped so, an ordinary image.
QImage NewImageInPresentMemory(QSize size, QImage::Format format);

}  // namespace kelmora::platform
