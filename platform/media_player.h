#pragma once

#include <QObject>
#include <QString>
#include <memory>
#include <stdexcept>

namespace kelmora::platform {

class MediaSession;

// A failed command of the media player; Code() and Message() are the
// player's error code and text at the time.
class MediaError : public std::runtime_error {
 public:
  MediaError(int code, const QString& message)
      : std::runtime_error(message.toStdString()), code_(code) {}
  int Code() const { return code_; }
  QString Message() const { return QString::fromUtf8(what()); }

 private:
  int code_;
};

// Plays one media file at a time, as the program's player control: the file
// is opened by name, the decoder is chosen by the media framework (loaded at
// the first open, see media_session.h) from the file itself, and every
// command is synchronous: Open returns once the file
// is loaded or has failed (Qt's loading runs meanwhile in a local event loop
// that takes no user input; timers and paints go on).
//
// A failed command raises MediaError and leaves its code and text in
// ErrorCode() and ErrorMessage(); a successful one sets the code to 0. The
// text is the code's Hungarian reason (TextOf), followed by the file's name
// in parentheses where the file itself is missing, a folder or unreadable.
class MediaPlayer : public QObject {
  Q_OBJECT

 public:
  // Error codes.
  static constexpr int kNoError = 0;
  static constexpr int kResourceError = 1;  // the media could not be opened (unknown content too)
  static constexpr int kFormatError = 2;    // no decoder plays it
  static constexpr int kNetworkError = 3;
  static constexpr int kAccessDenied = 4;
  static constexpr int kFileNotFound = 5;
  static constexpr int kTimeout = 6;    // loading took longer than OpenTimeout()
  static constexpr int kNotOpen = 7;    // a command needs an open file
  static constexpr int kNoBackend = 8;  // no media framework is available

  explicit MediaPlayer(QObject* parent = nullptr);
  ~MediaPlayer() override;

  void SetFileName(const QString& path) { fileName_ = path; }
  QString FileName() const { return fileName_; }

  // Opens FileName() (a path as the program writes it, see MapPath). An
  // open file is closed first. Raises MediaError on failure; no file is then open.
  void Open();
  void Open(const QString& path) {
    SetFileName(path);
    Open();
  }
  // Not 0 while a file is open: a new number for every open.
  int DeviceId() const { return deviceId_; }

  void Play();  // from the current position; from the start after the end
  void Pause();
  void Stop();   // halts and goes back to the start
  void Close();  // nothing happens when no file is open

  bool IsPlaying() const;
  bool IsPaused() const;

  int ErrorCode() const { return errorCode_; }
  QString ErrorMessage() const { return errorMessage_; }
  static QString TextOf(int code);

  // The length and the position of the open file in milliseconds (0 when none).
  qint64 Length() const;
  qint64 Position() const;

  // How long Open waits for the media to load (default 10 s).
  static void SetOpenTimeout(int milliseconds);
  static int OpenTimeout();

 signals:
  // The device was opened or closed, or playback started, paused or stopped.
  void StateChanged();

 private:
  void Succeed();
  [[noreturn]] void Fail(int code, const QString& detail = QString());
  void RequireOpen();

  QString fileName_;
  int deviceId_ = 0;
  int errorCode_ = kNoError;
  QString errorMessage_;
  std::unique_ptr<MediaSession> session_;
};

}  // namespace kelmora::platform
