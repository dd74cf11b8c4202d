#include "platform/tab_order.h"

#include <QWidget>

#include "platform/control.h"

namespace kelmora::platform {

void SetTabOrder(std::initializer_list<Control*> controls) {
  Control* previous = nullptr;
  for (Control* control : controls) {
    // Qt puts a widget's focus proxy (a spin edit's line) in its place.
    if (previous) QWidget::setTabOrder(previous->Widget(), control->Widget());
    previous = control;
  }
}

}  // namespace kelmora::platform
