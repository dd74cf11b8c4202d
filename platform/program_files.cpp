#include "platform/program_files.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

// The installed folders relative to the installed executable's folder, from
// the installation directories the build was configured with.
#ifndef KELMORA_MODULE_FOLDER_FROM_BIN
#error "KELMORA_MODULE_FOLDER_FROM_BIN must be defined by the build"
#endif
#ifndef KELMORA_DRIVES_FOLDER_FROM_BIN
#error "KELMORA_DRIVES_FOLDER_FROM_BIN must be defined by the build"
#endif

namespace kelmora::platform {

namespace {

// The folder of the running executable, symbolic links resolved.
QString ExecutableFolder() {
  if (QCoreApplication::instance() != nullptr) return QCoreApplication::applicationDirPath();
  const QString executable = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
  return QFileInfo(executable).path();
}

QString FromExecutable(const char* relative) {
  return QDir::cleanPath(ExecutableFolder() + QLatin1Char('/') + QFile::decodeName(relative));
}

}  // namespace

QString ModulePath(const QString& fileName) {
  const QString beside = ExecutableFolder() + QLatin1Char('/') + fileName;
  if (QFileInfo::exists(beside)) return beside;
  return FromExecutable(KELMORA_MODULE_FOLDER_FROM_BIN) + QLatin1Char('/') + fileName;
}

QString ProgramDrivesRoot() {
  const QString beside = FromExecutable("drives");
  if (QFileInfo(beside).isDir()) return beside;
  const QString installed = FromExecutable(KELMORA_DRIVES_FOLDER_FROM_BIN);
  return QFileInfo(installed).isDir() ? installed : beside;
}

}  // namespace kelmora::platform
