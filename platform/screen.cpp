#include "platform/screen.h"

#include <QCursor>
#include <QGuiApplication>

namespace kelmora::platform {
namespace {

Cursor current = Cursor::Default;

}  // namespace

Cursor ScreenCursor() { return current; }

void SetScreenCursor(Cursor cursor) {
  if (cursor == current) return;
  if (current != Cursor::Default) QGuiApplication::restoreOverrideCursor();
  current = cursor;
  if (cursor == Cursor::HourGlass) QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
  CurrentResponder().CursorChanged(cursor);
}

}  // namespace kelmora::platform
