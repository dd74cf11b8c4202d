#pragma once

#include <QString>
#include <cstdint>
#include <type_traits>

#include "platform/file_handle.h"

namespace kelmora::platform {

// A file of fixed-size records with no header, read and written whole record
// by whole record. Every operation goes to the file at once and every failure
// raises IoError: a read that finds less than a whole record
// (kReadBeyondEnd), a write that the file system takes only in part
// (kDiskFull), an operation on a file that is not open (kFileNotOpen).
class RecordFile {
 public:
  enum class Access { ReadOnly, ReadWrite };

  explicit RecordFile(int recordSize);
  ~RecordFile();  // closes quietly
  RecordFile(const RecordFile&) = delete;
  RecordFile& operator=(const RecordFile&) = delete;

  // Opens an existing file at record 0. ReadWrite, the run time's usual mode,
  // fails on a file that may not be written. With `regularOnly` nothing but a
  // regular file opens (FileHandle::Open): a file the user names may be a
  // pipe or a device.
  void Open(const QString& path, Access access = Access::ReadWrite, bool regularOnly = false);
  // Creates the file (an existing one is emptied) for reading and writing.
  void Create(const QString& path);
  bool IsOpen() const { return file_.IsOpen(); }
  int RecordSize() const { return recordSize_; }

  // Reads the record at the current position into `record` (RecordSize()
  // bytes) and moves on by one. On failure the position stays.
  void Read(void* record);
  // Writes RecordSize() bytes from `record` at the current position and moves on by one.
  void Write(const void* record);
  template <typename T>
  void ReadRecord(T& record) {
    static_assert(std::is_trivially_copyable_v<T>);
    CheckSize(sizeof(T));
    Read(&record);
  }
  template <typename T>
  void WriteRecord(const T& record) {
    static_assert(std::is_trivially_copyable_v<T>);
    CheckSize(sizeof(T));
    Write(&record);
  }

  // Moves to record `index`, 0 .. Size() (Size() is just past the last one).
  void Seek(int64_t index);
  // The current record number.
  int64_t Position() const;
  // The number of whole records in the file.
  int64_t Size() const;
  bool AtEnd() const { return Position() >= Size(); }
  void Close();

 private:
  void CheckSize(size_t size) const;

  int recordSize_;
  FileHandle file_;
};

}  // namespace kelmora::platform
