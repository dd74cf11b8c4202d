#include "platform/file_handle.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <cerrno>

#include "platform/drives.h"
#include "platform/io_error.h"

namespace kelmora::platform {

FileHandle::~FileHandle() {
  if (fd_ >= 0) ::close(fd_);
}

void FileHandle::Open(const QString& path, Mode mode, bool regularOnly) {
  if (fd_ >= 0) Close();
  nativePath_ = MapPath(path);
  int flags = O_CLOEXEC;
  switch (mode) {
    case Mode::Read:
      flags |= O_RDONLY;
      break;
    case Mode::Write:
      flags |= O_WRONLY;
      break;
    case Mode::ReadWrite:
      flags |= O_RDWR;
      break;
    case Mode::Create:
      flags |= O_RDWR | O_CREAT | O_TRUNC;
      break;
  }
  // Opening a named pipe without a writer would wait for one for ever.
  if (regularOnly) flags |= O_NONBLOCK;
  const QByteArray name = QFile::encodeName(nativePath_);
  const int fd = ::open(name.constData(), flags, 0666);
  if (fd < 0) throw IoError::FromErrno(errno, nativePath_, IoError::kAccessDenied);
  struct stat info {};
  if (::fstat(fd, &info) != 0 || S_ISDIR(info.st_mode) || (regularOnly && !S_ISREG(info.st_mode))) {
    ::close(fd);
    throw IoError(IoError::kAccessDenied);
  }
  if (regularOnly) ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  fd_ = fd;
  mode_ = mode;
}

size_t FileHandle::Read(void* buffer, size_t size) {
  if (fd_ < 0) throw IoError(IoError::kFileNotOpen);
  if (!CanRead()) throw IoError(IoError::kNotOpenForInput);
  size_t done = 0;
  while (done < size) {
    const ssize_t n = ::read(fd_, static_cast<char*>(buffer) + done, size - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      throw IoError::FromErrno(errno, nativePath_, IoError::kReadFault);
    }
    if (n == 0) break;
    done += static_cast<size_t>(n);
  }
  return done;
}

void FileHandle::Write(const void* buffer, size_t size) {
  if (fd_ < 0) throw IoError(IoError::kFileNotOpen);
  if (!CanWrite()) throw IoError(IoError::kNotOpenForOutput);
  size_t done = 0;
  while (done < size) {
    const ssize_t n = ::write(fd_, static_cast<const char*>(buffer) + done, size - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      throw IoError::FromErrno(errno, nativePath_, IoError::kWriteFault);
    }
    if (n == 0) throw IoError(IoError::kDiskFull);
    done += static_cast<size_t>(n);
  }
}

void FileHandle::SeekTo(int64_t offset) {
  if (fd_ < 0) throw IoError(IoError::kFileNotOpen);
  if (::lseek(fd_, offset, SEEK_SET) < 0) throw IoError(IoError::kSeekError);
}

int64_t FileHandle::Offset() const {
  if (fd_ < 0) throw IoError(IoError::kFileNotOpen);
  const off_t offset = ::lseek(fd_, 0, SEEK_CUR);
  if (offset < 0) throw IoError(IoError::kSeekError);
  return offset;
}

int64_t FileHandle::Size() const {
  if (fd_ < 0) throw IoError(IoError::kFileNotOpen);
  struct stat info {};
  if (::fstat(fd_, &info) != 0) throw IoError(IoError::kReadFault);
  return info.st_size;
}

void FileHandle::Close() {
  if (fd_ < 0) throw IoError(IoError::kFileNotOpen);
  const int fd = fd_;
  fd_ = -1;
  if (::close(fd) != 0 && errno != EINTR) {
    throw IoError::FromErrno(errno, nativePath_, IoError::kWriteFault);
  }
}

}  // namespace kelmora::platform
