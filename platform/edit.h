#pragma once

#include "platform/control.h"

namespace kelmora::platform {

// A one-line edit. OnChange runs at every change of the text, typed or set
// by the program, and not when a text set equals the one shown.
class Edit : public Control {
 public:
  explicit Edit(Form* owner);
  Edit(Form* owner, ParentRef parent);

  QString Text() const;
  void SetText(const QString& text);
  void SetReadOnly(bool readOnly);
  void SetMaxLength(int length);

  NotifyEvent OnChange;
};

}  // namespace kelmora::platform
