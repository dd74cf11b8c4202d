#pragma once

#include <QColor>

#include "platform/control.h"

namespace kelmora::platform {

// A raised panel that hosts other controls. A click raises OnClick only on
// the panel's bare surface, where none of its child controls lies.
class Panel : public Control {
 public:
  explicit Panel(Form* owner);
  Panel(Form* owner, ParentRef parent);

  QString Caption() const;
  void SetCaption(const QString& caption);
  void SetColor(const QColor& color);
  QWidget* HostWidget() const override { return Widget(); }

  NotifyEvent OnClick;

 private:
  friend class PanelWidget;
};

}  // namespace kelmora::platform
