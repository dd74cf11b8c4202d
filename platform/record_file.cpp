/*
 * Reads and writes fixed-size records through a FileHandle, turning record indexes into byte
 * offsets by multiplying by recordSize_ and back by dividing. The templated record calls check the
 * type's size against recordSize_ before they reach Read or Write.
 */
#include "platform/record_file.h"

#include <stdexcept>

#include "platform/io_error.h"

namespace kelmora::platform {

RecordFile::RecordFile(int recordSize) : recordSize_(recordSize) {
  if (recordSize <= 0) throw std::invalid_argument("RecordFile: record size must be positive");
}

RecordFile::~RecordFile() = default;

void RecordFile::CheckSize(size_t size) const {
  if (size != static_cast<size_t>(recordSize_)) {
    throw std::invalid_argument("RecordFile: record type does not have the file's record size");
  }
}

void RecordFile::Open(const QString& path, Access access, bool regularOnly) {
  file_.Open(path,
             access == Access::ReadOnly ? FileHandle::Mode::Read : FileHandle::Mode::ReadWrite,
             regularOnly);
}

void RecordFile::Create(const QString& path) { file_.Open(path, FileHandle::Mode::Create); }

void RecordFile::Read(void* record) {
  const int64_t start = file_.Offset();
  const size_t n = file_.Read(record, static_cast<size_t>(recordSize_));
  if (n < static_cast<size_t>(recordSize_)) {
    // The handle goes back to where the read began, so a short read leaves the position unchanged.
    file_.SeekTo(start);
    throw IoError(IoError::kReadBeyondEnd);
  }
}

void RecordFile::Write(const void* record) {
  file_.Write(record, static_cast<size_t>(recordSize_));
}

void RecordFile::Seek(int64_t index) {
  if (!file_.IsOpen()) throw IoError(IoError::kFileNotOpen);
  // Index Size() is allowed so that the next Write lands just after the last record.
  if (index < 0 || index > Size()) throw IoError(IoError::kSeekError);
  file_.SeekTo(index * recordSize_);
}

int64_t RecordFile::Position() const { return file_.Offset() / recordSize_; }

// Integer division drops a trailing partial record: a 25-byte file of 10-byte records has 2.
int64_t RecordFile::Size() const { return file_.Size() / recordSize_; }

void RecordFile::Close() { file_.Close(); }

}  // namespace kelmora::platform
