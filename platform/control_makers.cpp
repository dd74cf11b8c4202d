#include "platform/control_makers.h"

namespace kelmora::platform {
namespace {

void ApplyOwnFont(Control& control, OwnFont font) {
  if (font.height != 0) control.SetFontHeight(font.height);
  if (font.bold) control.SetFontStyle(kFontBold);
}

}  // namespace

Label* MakeLabel(Form* form, int left, int top, const QString& caption, OwnFont font) {
  auto* label = new Label(form, form);
  label->SetLeft(left);
  label->SetTop(top);
  ApplyOwnFont(*label, font);
  label->SetCaption(caption);
  return label;
}

SpinEdit* MakeSpin(Form* form, int left, int top, int width, int min, int max, int value,
                   OwnFont font) {
  auto* spin = new SpinEdit(form, form);
  spin->SetBounds(left, top, width, 22);
  spin->SetMinValue(min);
  spin->SetMaxValue(max);
  ApplyOwnFont(*spin, font);
  spin->SetValue(value);
  return spin;
}

Button* MakeButton(Form* form, int left, int top, int width, int height, const QString& caption,
                   OwnFont font) {
  auto* button = new Button(form, form);
  button->SetBounds(left, top, width, height);
  ApplyOwnFont(*button, font);
  button->SetCaption(caption);
  return button;
}

}  // namespace kelmora::platform
