#include "platform/main_menu.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>

#include "platform/form.h"
#include "platform/guard.h"

namespace kelmora::platform {

MenuItem::MenuItem(QObject* parent, QAction* action, QWidget* menuParent)
    : QObject(parent), action_(action), menuParent_(menuParent) {
  QObject::connect(action_, &QAction::triggered, this, [this](bool checked) {
    // A click leaves the check mark alone: the handler sets it.
    if (action_->isCheckable()) action_->setChecked(!checked);
    if (!OnClick) return;
    QPointer<QObject> self(this);
    RunGuarded([&] { OnClick(self.data()); });
  });
}

QMenu* MenuItem::Submenu() {
  if (!submenu_) {
    submenu_ = new QMenu(action_->text(), menuParent_);
    action_->setMenu(submenu_);
  }
  return submenu_;
}

MenuItem* MenuItem::AddItem(const QString& caption, NotifyEvent onClick) {
  QMenu* menu = Submenu();
  auto* item = new MenuItem(this, menu->addAction(caption), menuParent_);
  item->OnClick = std::move(onClick);
  items_.push_back(item);
  return item;
}

void MenuItem::AddSeparator() { Submenu()->addSeparator(); }

QString MenuItem::Caption() const { return action_->text(); }
void MenuItem::SetCaption(const QString& caption) { action_->setText(caption); }
bool MenuItem::Enabled() const { return action_->isEnabled(); }
void MenuItem::SetEnabled(bool enabled) { action_->setEnabled(enabled); }
bool MenuItem::Checked() const { return action_->isChecked(); }
void MenuItem::SetChecked(bool checked) {
  action_->setCheckable(true);
  action_->setChecked(checked);
}
bool MenuItem::Visible() const { return action_->isVisible(); }
void MenuItem::SetVisible(bool visible) { action_->setVisible(visible); }

void MenuItem::Click() {
  if (action_->isEnabled()) action_->trigger();
}

MainMenu::MainMenu(Form* owner) : QObject(owner), bar_(new QMenuBar()) {
  owner->AttachMenuBar(bar_);
}

MenuItem* MainMenu::AddItem(const QString& caption, NotifyEvent onClick) {
  auto* item = new MenuItem(this, bar_->addAction(caption), bar_);
  item->OnClick = std::move(onClick);
  items_.push_back(item);
  return item;
}

}  // namespace kelmora::platform
