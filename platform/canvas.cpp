#include "platform/canvas.h"

namespace kelmora::platform {

void Canvas::MoveTo(int x, int y) { penPos_ = QPoint(x, y); }

}  // namespace kelmora::platform
