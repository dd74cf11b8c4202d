#pragma once

#include <QString>
#include <stdexcept>

namespace kelmora::platform {

// The input/output error of the run time: a failed open, read, write, seek or
// close of a file. Code() is the error number, Message() the run time's text
// for it (what() gives the same text in UTF-8). Callers either let it reach
// the application's default error handling or catch it and show their own
// message ("File olvasási hiba!", "File írási hiba!").
class IoError : public std::runtime_error {
 public:
  // Codes of the failures the file layer tells apart.
  static constexpr int kFileNotFound = 2;
  static constexpr int kPathNotFound = 3;
  static constexpr int kTooManyOpenFiles = 4;
  static constexpr int kAccessDenied = 5;
  static constexpr int kSeekError = 25;
  static constexpr int kWriteFault = 29;
  static constexpr int kReadFault = 30;
  static constexpr int kReadBeyondEnd = 100;
  static constexpr int kDiskFull = 101;
  static constexpr int kFileNotOpen = 103;
  static constexpr int kNotOpenForInput = 104;
  static constexpr int kNotOpenForOutput = 105;

  explicit IoError(int code);
  IoError(int code, const QString& message);

  int Code() const { return code_; }
  QString Message() const { return QString::fromUtf8(what()); }

  // The text of a code.
  static QString TextOf(int code);
  // The error of a failed system call on `path`, from errno; `fallback` for
  // an errno without a code of its own.
  static IoError FromErrno(int errnoValue, const QString& path, int fallback);

 private:
  int code_;
};

}  // namespace kelmora::platform
