#include "platform/guard.h"

#include <QCoreApplication>
#include <QString>

#include "platform/responder.h"

namespace kelmora::platform {

bool RunGuarded(const std::function<void()>& handler) {
  if (!handler) return true;
  try {
    handler();
    return true;
  } catch (...) {
    ShowException(std::current_exception());
    return false;
  }
}

void ShowException(std::exception_ptr error) {
  QString text;
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& e) {
    text = QString::fromUtf8(e.what());
  } catch (...) {
    text = QStringLiteral("Exception");
  }
  try {
    CurrentResponder().MessageBox(MessageRequest{text, QCoreApplication::applicationName(),
                                                 MessageButtons::Ok, MessageIcon::Error});
  } catch (...) {
    // A failing report must not take the program down with it.
  }
}

}  // namespace kelmora::platform
