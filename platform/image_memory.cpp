#include "platform/image_memory.h"

#include <sys/mman.h>

#include <cstddef>

namespace kelmora::platform {
namespace {

struct Mapping {
  void* address;
  size_t length;
};

void Unmap(void* info) {
  auto* mapping = static_cast<Mapping*>(info);
  munmap(mapping->address, mapping->length);
  delete mapping;
}

}  // namespace

QImage NewImageInPresentMemory(QSize size, QImage::Format format) {
  const int bitsPerPixel = QImage::toPixelFormat(format).bitsPerPixel();
  // Lines start on 32-bit boundaries, as in an image Qt allocates itself.
  const qsizetype bytesPerLine = ((qsizetype(size.width()) * bitsPerPixel + 31) / 32) * 4;
  const size_t length = size_t(bytesPerLine) * size_t(size.height());
  if (size.isEmpty() || length == 0) return QImage(size, format);
  void* address = mmap(nullptr, length, PROT_READ | PROT_WRITE,
                       MAP_PRIVATE | MAP_ANONYMOUS | MAP_POPULATE, -1, 0);
  if (address == MAP_FAILED) return QImage(size, format);
  return QImage(static_cast<uchar*>(address), size.width(), size.height(), bytesPerLine, format,
                Unmap, new Mapping{address, length});
}

}  // namespace kelmora::platform
