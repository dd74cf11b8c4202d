#pragma once
// Labels, spin edits and buttons made in one call, as the dialogs lay them
// out: created on a form, placed, and given the font settings of their own
// (each one left unset comes from the form).

#include <QString>

#include "platform/button.h"
#include "platform/label.h"
#include "platform/spin_edit.h"

namespace kelmora::platform {

class Form;

struct OwnFont {
  int height = 0;     // as SetFontHeight takes it; 0 keeps the form's height
  bool bold = false;  // false keeps the form's style
};

// The bold faces the dialogs use most: 11 pixels (8 points) and 13 (10 points).
inline constexpr OwnFont kBold11{-11, true};
inline constexpr OwnFont kBold13{-13, true};

// A label at (left, top) that sizes itself to its caption.
Label* MakeLabel(Form* form, int left, int top, const QString& caption, OwnFont font = {});

// A spin edit 22 pixels high, its bounds set before its value, so the value
// is held to them.
SpinEdit* MakeSpin(Form* form, int left, int top, int width, int min, int max, int value,
                   OwnFont font = {.bold = true});

Button* MakeButton(Form* form, int left, int top, int width, int height, const QString& caption,
                   OwnFont font = {.bold = true});

}  // namespace kelmora::platform
