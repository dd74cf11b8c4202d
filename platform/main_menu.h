#pragma once

#include <QObject>
#include <QString>
#include <vector>

#include "platform/control.h"

class QAction;
class QMenu;
class QMenuBar;

namespace kelmora::platform {

class Form;

// One entry of a menu: a command, or a submenu once it has items of its own.
// A click on a command runs OnClick with the item as the sender.
class MenuItem : public QObject {
 public:
  MenuItem* AddItem(const QString& caption, NotifyEvent onClick = {});
  // A separator line; gives nothing to click.
  void AddSeparator();
  int Count() const { return static_cast<int>(items_.size()); }
  MenuItem* Item(int index) const { return items_.at(index); }

  QString Caption() const;
  void SetCaption(const QString& caption);
  bool Enabled() const;
  void SetEnabled(bool enabled);
  bool Checked() const;
  void SetChecked(bool checked);
  bool Visible() const;
  void SetVisible(bool visible);
  // As a user's click (nothing while disabled).
  void Click();
  QAction* Action() const { return action_; }

  NotifyEvent OnClick;

 private:
  friend class MainMenu;
  MenuItem(QObject* parent, QAction* action, QWidget* menuParent);
  QMenu* Submenu();
  QAction* action_;
  QWidget* menuParent_;
  QMenu* submenu_ = nullptr;
  std::vector<MenuItem*> items_;
};

// The menu bar of a form, above its client area.
class MainMenu : public QObject {
 public:
  explicit MainMenu(Form* owner);
  MenuItem* AddItem(const QString& caption, NotifyEvent onClick = {});
  int Count() const { return static_cast<int>(items_.size()); }
  MenuItem* Item(int index) const { return items_.at(index); }
  QMenuBar* Bar() const { return bar_; }

 private:
  QMenuBar* bar_;
  std::vector<MenuItem*> items_;
};

}  // namespace kelmora::platform
