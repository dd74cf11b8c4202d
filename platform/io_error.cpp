#include "platform/io_error.h"

#include <QFileInfo>
#include <cerrno>

namespace kelmora::platform {

IoError::IoError(int code) : IoError(code, TextOf(code)) {}

IoError::IoError(int code, const QString& message)
    : std::runtime_error(message.toStdString()), code_(code) {}

QString IoError::TextOf(int code) {
  switch (code) {
    case kFileNotFound:
      return QStringLiteral("File not found");
    case kPathNotFound:
      return QStringLiteral("Path not found");
    case kTooManyOpenFiles:
      return QStringLiteral("Too many open files");
    case kAccessDenied:
      return QStringLiteral("File access denied");
    case kSeekError:
      return QStringLiteral("Seek error");
    case kWriteFault:
      return QStringLiteral("Write fault");
    case kReadFault:
      return QStringLiteral("Read fault");
    case kReadBeyondEnd:
      return QStringLiteral("Read beyond end of file");
    case kDiskFull:
      return QStringLiteral("Disk full");
    case kFileNotOpen:
      return QStringLiteral("File not open");
    case kNotOpenForInput:
      return QStringLiteral("File not open for input");
    case kNotOpenForOutput:
      return QStringLiteral("File not open for output");
    default:
      return QStringLiteral("I/O error %1").arg(code);
  }
}

IoError IoError::FromErrno(int errnoValue, const QString& path, int fallback) {
  switch (errnoValue) {
    case ENOENT:
      return IoError(QFileInfo(QFileInfo(path).path()).isDir() ? kFileNotFound : kPathNotFound);
    case ENOTDIR:
    case ENAMETOOLONG:
      return IoError(kPathNotFound);
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
    case ETXTBSY:
      return IoError(kAccessDenied);
    case EMFILE:
    case ENFILE:
      return IoError(kTooManyOpenFiles);
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
      return IoError(kDiskFull);
    default:
      return IoError(fallback);
  }
}

}  // namespace kelmora::platform
