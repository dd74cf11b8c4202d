#include "platform/text_file.h"

#include <limits>

#include "platform/io_error.h"
#include "platform/windows1250.h"

namespace kelmora::platform {

namespace {

constexpr qsizetype kBufferSize = 64 * 1024;
constexpr char kCtrlZ = 0x1A;

}  // namespace

TextFile::~TextFile() {
  if (!file_.IsOpen()) return;
  try {
    Close();
  } catch (const IoError&) {
    // Nobody is left to tell.
  }
}

void TextFile::OpenForReading(const QString& path, bool regularOnly) {
  if (file_.IsOpen()) Close();
  file_.Open(path, FileHandle::Mode::Read, regularOnly);
  writing_ = false;
  ended_ = false;
  buffer_.clear();
  position_ = 0;
}

void TextFile::Create(const QString& path) {
  if (file_.IsOpen()) Close();
  file_.Open(path, FileHandle::Mode::Create);
  writing_ = true;
  ended_ = false;
  buffer_.clear();
  position_ = 0;
}

bool TextFile::FillBuffer() {
  buffer_.resize(kBufferSize);
  const size_t n = file_.Read(buffer_.data(), static_cast<size_t>(kBufferSize));
  buffer_.resize(static_cast<qsizetype>(n));
  position_ = 0;
  return n > 0;
}

bool TextFile::AtEnd() {
  if (!file_.IsOpen()) throw IoError(IoError::kFileNotOpen);
  if (writing_) throw IoError(IoError::kNotOpenForInput);
  if (ended_) return true;
  if (position_ >= buffer_.size() && !FillBuffer()) return true;
  if (buffer_[position_] == kCtrlZ) ended_ = true;
  return ended_;
}

QString TextFile::ReadLine() { return ReadLine(std::numeric_limits<qsizetype>::max()); }

QString TextFile::ReadLine(qsizetype maxLength) {
  if (!file_.IsOpen()) throw IoError(IoError::kFileNotOpen);
  if (writing_) throw IoError(IoError::kNotOpenForInput);
  QByteArray line;
  while (!ended_) {
    if (position_ >= buffer_.size() && !FillBuffer()) break;
    qsizetype stop = position_;
    while (stop < buffer_.size() && buffer_[stop] != '\n' && buffer_[stop] != kCtrlZ) ++stop;
    // One byte is one character; CR bytes do not count.
    for (qsizetype i = position_; i < stop && line.size() < maxLength; ++i) {
      if (buffer_[i] != '\r') line.append(buffer_[i]);
    }
    position_ = stop;
    if (stop == buffer_.size()) continue;
    if (buffer_[stop] == kCtrlZ) {
      ended_ = true;
    } else {
      ++position_;  // past the LF
    }
    break;
  }
  return FromWindows1250(line);
}

void TextFile::WriteLine(const QString& text) {
  if (!file_.IsOpen()) throw IoError(IoError::kFileNotOpen);
  if (!writing_) throw IoError(IoError::kNotOpenForOutput);
  buffer_.append(ToWindows1250(text));
  buffer_.append("\r\n", 2);
  if (buffer_.size() >= kBufferSize) Flush();
}

void TextFile::Flush() {
  const QByteArray pending = std::exchange(buffer_, QByteArray());
  file_.Write(pending.constData(), static_cast<size_t>(pending.size()));
}

void TextFile::Close() {
  if (!file_.IsOpen()) throw IoError(IoError::kFileNotOpen);
  if (writing_) {
    try {
      Flush();
    } catch (const IoError&) {
      try {
        file_.Close();
      } catch (const IoError&) {
        // The write error is the one to report.
      }
      throw;
    }
  }
  buffer_.clear();
  file_.Close();
}

}  // namespace kelmora::platform
