#pragma once
// One loaded media file in the media framework (Qt Multimedia over
// GStreamer). The framework and the sound libraries under it live in a module
// of their own, kelmora_media.so beside the program, which MediaPlayer loads
// at its first open: a run that plays nothing never loads them.

#include <QString>
#include <QtGlobal>
#include <functional>

namespace kelmora::platform {

class MediaSession {
 public:
  virtual ~MediaSession() = default;

  // Loads the file at `path` (a host path) and waits until it is loaded or
  // has failed, at most `timeoutMs`; the framework's loading runs meanwhile
  // in a local event loop that takes no user input. Gives MediaPlayer's
  // error code (kNoError when loaded); the framework's own text is English,
  // so the code alone says what went wrong.
  virtual int Load(const QString& path, int timeoutMs) = 0;
  // Starts playing; gives the error code as Load does.
  virtual int Play() = 0;
  virtual void Pause() = 0;
  virtual void Stop() = 0;

  virtual bool IsPlaying() const = 0;
  virtual bool IsPaused() const = 0;
  virtual qint64 Length() const = 0;
  virtual qint64 Position() const = 0;

  // Runs when playback starts, pauses or stops, once the file is loaded.
  std::function<void()> onStateChanged;
};

// The module's entry point: a new session, or null when the framework has no
// backend on this machine.
using MakeMediaSession = MediaSession* (*)();
inline constexpr char kMakeMediaSessionSymbol[] = "KelmoraMakeMediaSession";
inline constexpr char kMediaModuleFile[] = "kelmora_media.so";

}  // namespace kelmora::platform
