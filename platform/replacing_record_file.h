#pragma once

#include <QString>
#include <memory>

class QSaveFile;

namespace kelmora::platform {

// A file of fixed-size records written to replace its target whole or not at
// all. The records go to a temporary file in the target's folder; Commit puts
// it in the target's place in one step. A failure anywhere (the create, a
// write, a full disk, the commit), or an end without Commit, removes the
// temporary file and leaves the target as it was, byte for byte. Failures
// raise IoError: a folder that does not exist (kPathNotFound), a target that
// is a folder or may not be written (kAccessDenied), a short write
// (kDiskFull).
class ReplacingRecordFile {
 public:
  explicit ReplacingRecordFile(int recordSize);
  ~ReplacingRecordFile();  // discards what was not committed
  ReplacingRecordFile(const ReplacingRecordFile&) = delete;
  ReplacingRecordFile& operator=(const ReplacingRecordFile&) = delete;

  // Starts the replacement of the file the program's path names (MapPath).
  void Create(const QString& path);
  bool IsOpen() const { return file_ != nullptr; }
  // Writes RecordSize() bytes from `record` after the records written so far.
  void Write(const void* record);
  // Flushes the records to the disk and puts them in the target's place.
  void Commit();
  // Drops what was written; the target stays as it was.
  void Discard();
  int RecordSize() const { return recordSize_; }

 private:
  [[noreturn]] void Fail(int code);

  int recordSize_;
  QString nativePath_;
  std::unique_ptr<QSaveFile> file_;
};

}  // namespace kelmora::platform
