#pragma once

#include "platform/control.h"

namespace kelmora::platform {

// A push button. A click runs OnClick and then, when the button has a modal
// result, sets it on its form (which ends a modal showing).
class Button : public Control {
 public:
  explicit Button(Form* owner);
  Button(Form* owner, ParentRef parent);

  QString Caption() const;
  void SetCaption(const QString& caption);
  // Makes this the button that Enter presses on its form.
  void SetDefault(bool isDefault);
  bool IsDefault() const;
  void SetModalResult(int result) { modalResult_ = result; }
  // As a user's click (does nothing while the button is disabled).
  void Click();

  NotifyEvent OnClick;

 private:
  Form* form_;
  int modalResult_ = 0;
};

}  // namespace kelmora::platform
