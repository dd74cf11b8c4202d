#pragma once

#include <QString>
#include <vector>

#include "platform/control.h"

namespace kelmora::platform {

// A status bar at the bottom of its parent, 19 pixels high, made of panels of
// fixed width addressed by index from 0; the last panel reaches to the end.
class StatusBar : public Control {
 public:
  explicit StatusBar(Form* owner);
  StatusBar(Form* owner, ParentRef parent);

  // Adds a panel; gives its index.
  int AddPanel(int width, const QString& text = QString());
  int PanelCount() const { return static_cast<int>(panels_.size()); }
  int PanelWidth(int index) const { return panels_.at(index).width; }
  void SetPanelWidth(int index, int width);
  QString PanelText(int index) const { return panels_.at(index).text; }
  // The width a panel's text is drawn in, inside its bevel; the last panel
  // reaches to the end of the bar.
  int PanelTextRoom(int index) const;
  void SetPanelText(int index, const QString& text);

 private:
  friend class StatusBarWidget;
  // A panel's width when it starts at `left`.
  int PanelExtent(int index, int left) const;
  struct StatusPanel {
    int width;
    QString text;
  };
  std::vector<StatusPanel> panels_;
};

}  // namespace kelmora::platform
