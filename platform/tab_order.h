#pragma once
// The order in which Tab moves the focus through a form's controls. Hidden
// controls keep their place in the order but never take the focus.

#include <initializer_list>

namespace kelmora::platform {

class Control;

// Tab goes from each control to the next one in the list.
void SetTabOrder(std::initializer_list<Control*> controls);

}  // namespace kelmora::platform
