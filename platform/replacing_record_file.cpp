/*
 * Writes records through a QSaveFile, which holds them in a temporary file until Commit puts it in
 * the target's place. Create checks the target's folder and permissions before opening, and every
 * failure goes through Fail, which discards the temporary file before raising IoError, so no
 * half-written replacement is left behind.
 */
#include "platform/replacing_record_file.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <stdexcept>

#include "platform/drives.h"
#include "platform/io_error.h"

namespace kelmora::platform {

ReplacingRecordFile::ReplacingRecordFile(int recordSize) : recordSize_(recordSize) {
  if (recordSize <= 0) {
    throw std::invalid_argument("ReplacingRecordFile: record size must be positive");
  }
}

ReplacingRecordFile::~ReplacingRecordFile() { Discard(); }

void ReplacingRecordFile::Fail(int code) {
  Discard();
  throw IoError(code);
}

void ReplacingRecordFile::Create(const QString& path) {
  Discard();
  nativePath_ = MapPath(path);
  const QFileInfo target(nativePath_);
  if (!QFileInfo(target.path()).isDir()) Fail(IoError::kPathNotFound);
  // A read-only file is not replaced behind its owner's back, and a folder
  // is no record file.
  if (target.isDir() || (target.exists() && !target.isWritable())) Fail(IoError::kAccessDenied);

  file_ = std::make_unique<QSaveFile>(nativePath_);
  // Unbuffered, each record goes to the temporary file at once, so a full disk shows in the Write
  // that meets it.
  if (!file_->open(QIODevice::WriteOnly | QIODevice::Unbuffered)) Fail(IoError::kAccessDenied);
}

void ReplacingRecordFile::Write(const void* record) {
  if (!file_) throw IoError(IoError::kFileNotOpen);
  const qint64 written = file_->write(static_cast<const char*>(record), recordSize_);
  // A negative count means the write failed outright; a short positive count is taken as a full
  // disk.
  if (written != recordSize_) Fail(written < 0 ? IoError::kWriteFault : IoError::kDiskFull);
}

void ReplacingRecordFile::Commit() {
  if (!file_) throw IoError(IoError::kFileNotOpen);
  const bool committed = file_->commit();
  // The error is read before the reset destroys the file object.
  const QFileDevice::FileError error = file_->error();
  file_.reset();
  if (!committed) {
    throw IoError(error == QFileDevice::WriteError ? IoError::kDiskFull : IoError::kWriteFault);
  }
}

void ReplacingRecordFile::Discard() {
  if (!file_) return;
  file_->cancelWriting();
  file_.reset();  // QSaveFile removes its temporary file when it is not committed
}

}  // namespace kelmora::platform
