#include "platform/dialog_stacking.h"

#include <QApplication>
#include <QDialog>
#include <QWidget>
#include <QWindow>
#include <algorithm>

namespace kelmora::platform {
namespace {

bool StayOnTopWindowShows(const QWidget& besides) {
  const QWidgetList windows = QApplication::topLevelWidgets();
  return std::any_of(windows.begin(), windows.end(), [&](const QWidget* window) {
    return window != &besides && window->isVisible() &&
           window->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
  });
}

}  // namespace

void OpenAboveProgramWindows(QDialog& dialog) {
  if (!StayOnTopWindowShows(dialog)) return;
  dialog.setWindowFlag(Qt::WindowStaysOnTopHint);
  // Window layers are the X11 window managers' own; elsewhere the dialog
  // keeps its parent, which a Wayland compositor keeps it above.
  if (QGuiApplication::platformName() != QLatin1String("xcb")) return;
  // The dialog's window is made here, as its show would make it, so that its
  // transient parent can be cleared before it maps. Not through winId():
  // that marks the dialog a native widget, and Qt then turns every other
  // child of its parent window native too, for good.
  dialog.createWinId();
  dialog.windowHandle()->setTransientParent(nullptr);
}

}  // namespace kelmora::platform
