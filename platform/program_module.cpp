/*
 * Checks with stat, following symbolic links, that the path names a regular file before QLibrary
 * loads it and resolves the entry.
 */
#include "platform/program_module.h"

#include <sys/stat.h>

#include <QFile>
#include <QLibrary>

namespace kelmora::platform {

QFunctionPointer LoadModuleEntry(const QString& path, const char* symbol) {
  struct stat info {};
  if (::stat(QFile::encodeName(path).constData(), &info) != 0 || !S_ISREG(info.st_mode)) {
    return nullptr;
  }
  QLibrary module(path);
  return module.resolve(symbol);
}

}  // namespace kelmora::platform
