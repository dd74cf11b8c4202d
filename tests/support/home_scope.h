#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

namespace kelmora::platform {

// HOME and the XDG configuration pointed at a temporary folder for the scope,
// so that the documents folder, and what Qt's dialogs store, are the test's.
class HomeScope {
 public:
  explicit HomeScope(const QString& home)
      : home_(qgetenv("HOME")), config_(qgetenv("XDG_CONFIG_HOME")) {
    qputenv("HOME", QFile::encodeName(home));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home + QStringLiteral("/.config")));
  }
  ~HomeScope() {
    qputenv("HOME", home_);
    if (config_.isEmpty()) {
      qunsetenv("XDG_CONFIG_HOME");
    } else {
      qputenv("XDG_CONFIG_HOME", config_);
    }
  }
  HomeScope(const HomeScope&) = delete;
  HomeScope& operator=(const HomeScope&) = delete;

 private:
  QByteArray home_, config_;
};

}  // namespace kelmora::platform
