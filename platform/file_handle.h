#pragma once

#include <QString>
#include <cstddef>
#include <cstdint>

namespace kelmora::platform {

// An open file of the file system, used by the text and record files. Every
// failure raises IoError.
class FileHandle {
 public:
  enum class Mode { Read, Write, ReadWrite, Create };  // Create: made or emptied, read-write

  FileHandle() = default;
  ~FileHandle();  // closes quietly
  FileHandle(const FileHandle&) = delete;
  FileHandle& operator=(const FileHandle&) = delete;

  // Opens the file that the program's path names (mapped by MapPath). A
  // folder cannot be opened; with `regularOnly` nothing but a regular file
  // can (no device, pipe or socket, which could block or never end).
  void Open(const QString& path, Mode mode, bool regularOnly = false);
  bool IsOpen() const { return fd_ >= 0; }
  bool CanRead() const { return IsOpen() && mode_ != Mode::Write; }
  bool CanWrite() const { return IsOpen() && mode_ != Mode::Read; }

  // Up to `size` bytes; fewer only at the end of the file.
  size_t Read(void* buffer, size_t size);
  // All `size` bytes, or IoError (kDiskFull when the file system takes fewer).
  void Write(const void* buffer, size_t size);
  void SeekTo(int64_t offset);
  int64_t Offset() const;
  int64_t Size() const;
  void Close();

 private:
  int fd_ = -1;
  Mode mode_ = Mode::Read;
  QString nativePath_;
};

}  // namespace kelmora::platform
