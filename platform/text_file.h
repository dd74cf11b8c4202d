#pragma once

#include <QByteArray>
#include <QString>

#include "platform/file_handle.h"

namespace kelmora::platform {

// A text file read or written line by line in the Windows-1250 code page.
// Every failure raises IoError.
//
// Reading: a line ends at LF; CR bytes are dropped from the line, so CR LF
// and LF endings read alike; the last line may lack its end; a Ctrl-Z byte
// (0x1A) ends the text, as in the run time's text files. Reading past the end
// gives empty lines.
// Writing: each line is written with CR LF. Lines are buffered: a failure to
// write them can surface at a later WriteLine or at Close.
class TextFile {
 public:
  TextFile() = default;
  ~TextFile();  // closes quietly, writing what is buffered
  TextFile(const TextFile&) = delete;
  TextFile& operator=(const TextFile&) = delete;

  // Opens an existing file for reading; with `regularOnly` only a regular
  // file (FileHandle::Open).
  void OpenForReading(const QString& path, bool regularOnly = false);
  // Creates the file for writing, emptying a file of that name.
  void Create(const QString& path);
  bool IsOpen() const { return file_.IsOpen(); }

  bool AtEnd();
  QString ReadLine();
  // The line's first `maxLength` characters at most; the rest of the line is
  // read past and dropped.
  QString ReadLine(qsizetype maxLength);
  void WriteLine(const QString& text);
  void Close();

 private:
  bool FillBuffer();
  void Flush();

  FileHandle file_;
  bool writing_ = false;
  bool ended_ = false;  // a Ctrl-Z was reached
  QByteArray buffer_;
  qsizetype position_ = 0;
};

}  // namespace kelmora::platform
