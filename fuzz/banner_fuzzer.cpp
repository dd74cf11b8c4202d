// The banner file as start-up reads it: the input is "Kelmora.txt" in the
// current folder of a drives root of its own. Whatever the bytes, loading
// returns, every filled slot is over 200 characters and none holds more
// than its 255-character line with a blank repeated.

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdint>
#include <cstdlib>

#include "chartwindow/banner.h"
#include "platform/drives.h"

namespace {

// In memory where there is a /dev/shm: a file emptied and rewritten on
// every run costs a flush to disk on some file systems.
QString TemporaryTemplate() {
  const QString folder =
      QDir(QStringLiteral("/dev/shm")).exists() ? QStringLiteral("/dev/shm") : QDir::tempPath();
  return QDir(folder).filePath(QStringLiteral("kelmora-fuzz-XXXXXX"));
}

struct Drives {
  Drives() {
    if (!root.isValid()) std::abort();
    QDir().mkpath(root.filePath(QStringLiteral("C/Kelmora")));
    kelmora::platform::SetDrivesRoot(root.path());
    if (!kelmora::platform::SetCurrentFolder(QStringLiteral("C:\\Kelmora"))) std::abort();
    path = root.filePath(QStringLiteral("C/Kelmora/Kelmora.txt"));
  }
  QTemporaryDir root{TemporaryTemplate()};
  QString path;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static Drives drives;
  {
    QFile file(drives.path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) std::abort();
    file.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size));
  }
  kelmora::BannerState banner;
  QStringList found;
  kelmora::LoadBannerLines(banner, found);
  if (!banner.bannerText.isEmpty() || !banner.bannerCarry.isEmpty()) std::abort();
  bool ended = false;
  for (const QString& slot : banner.bannerLines) {
    if (slot.isEmpty()) {
      ended = true;
      continue;
    }
    // Filled slots stand in a row from slot 1.
    if (ended) std::abort();
    if (slot.size() <= 200 || slot.size() > 2 * (kelmora::kBannerLineLength + 1) + 200) {
      std::abort();
    }
  }
  return 0;
}
