#include "platform/media_player.h"

#include <QFileInfo>

#include "platform/drives.h"
#include "platform/file_handle.h"
#include "platform/io_error.h"
#include "platform/media_session.h"
#include "platform/program_files.h"
#include "platform/program_module.h"

namespace kelmora::platform {

namespace {

int& OpenTimeoutMs() {
  static int timeout = 10000;
  return timeout;
}

int NextDeviceId() {
  static int last = 0;
  return ++last;
}

// The media module's entry point, loaded once, at the first open; null
// when the module is missing, is no regular file or cannot be loaded.
MakeMediaSession MediaSessionMaker() {
  static const MakeMediaSession maker = [] {
    return reinterpret_cast<MakeMediaSession>(
        LoadModuleEntry(ModulePath(QLatin1String(kMediaModuleFile)), kMakeMediaSessionSymbol));
  }();
  return maker;
}

}  // namespace

MediaPlayer::MediaPlayer(QObject* parent) : QObject(parent) {}

MediaPlayer::~MediaPlayer() {
  if (session_) session_->Stop();
}

void MediaPlayer::SetOpenTimeout(int milliseconds) { OpenTimeoutMs() = milliseconds; }

int MediaPlayer::OpenTimeout() { return OpenTimeoutMs(); }

QString MediaPlayer::TextOf(int code) {
  switch (code) {
    case kNoError:
      return QString();
    case kResourceError:
      return QStringLiteral("A médiafájl nem nyitható meg.");
    case kFormatError:
      return QStringLiteral("A médiafájl formátuma nem játszható le.");
    case kNetworkError:
      return QStringLiteral("Hálózati hiba.");
    case kAccessDenied:
      return QStringLiteral("A médiafájlhoz nincs hozzáférés.");
    case kFileNotFound:
      return QStringLiteral("A médiafájl nem található.");
    case kTimeout:
      return QStringLiteral("A médiafájl betöltése túl sokáig tart.");
    case kNotOpen:
      return QStringLiteral("Nincs megnyitott médiafájl.");
    case kNoBackend:
      return QStringLiteral("Nincs elérhető médialejátszó.");
    default:
      return QStringLiteral("Ismeretlen hiba.");
  }
}

void MediaPlayer::Succeed() {
  errorCode_ = kNoError;
  errorMessage_.clear();
}

void MediaPlayer::Fail(int code, const QString& detail) {
  errorCode_ = code;
  errorMessage_ = TextOf(code);
  if (!detail.isEmpty()) errorMessage_ += QStringLiteral(" (") + detail + QLatin1Char(')');
  throw MediaError(errorCode_, errorMessage_);
}

void MediaPlayer::RequireOpen() {
  if (deviceId_ == 0) Fail(kNotOpen);
}

void MediaPlayer::Open() {
  Close();
  const QString path = MapPath(fileName_);
  if (!QFileInfo::exists(path)) Fail(kFileNotFound, fileName_);
  // The file must open for reading as a regular file, the way every file the
  // user names is opened: a named pipe or a device would hold up or never
  // end the framework's loading.
  try {
    FileHandle probe;
    probe.Open(fileName_, FileHandle::Mode::Read, true);
  } catch (const IoError&) {
    Fail(QFileInfo(path).isFile() ? kAccessDenied : kFormatError, fileName_);
  }

  const MakeMediaSession make = MediaSessionMaker();
  std::unique_ptr<MediaSession> session(make ? make() : nullptr);
  if (!session) Fail(kNoBackend);
  const int code = session->Load(path, OpenTimeoutMs());
  if (code != kNoError) Fail(code);

  session->onStateChanged = [this] { emit StateChanged(); };
  session_ = std::move(session);
  deviceId_ = NextDeviceId();
  Succeed();
  emit StateChanged();
}

void MediaPlayer::Play() {
  RequireOpen();
  const int code = session_->Play();
  if (code != kNoError) Fail(code);
  Succeed();
}

void MediaPlayer::Pause() {
  RequireOpen();
  session_->Pause();
  Succeed();
}

void MediaPlayer::Stop() {
  RequireOpen();
  session_->Stop();
  Succeed();
}

void MediaPlayer::Close() {
  Succeed();
  if (deviceId_ == 0) return;
  session_->Stop();
  session_->onStateChanged = nullptr;
  session_.reset();
  deviceId_ = 0;
  emit StateChanged();
}

bool MediaPlayer::IsPlaying() const { return session_ && session_->IsPlaying(); }

bool MediaPlayer::IsPaused() const { return session_ && session_->IsPaused(); }

qint64 MediaPlayer::Length() const { return session_ ? session_->Length() : 0; }

qint64 MediaPlayer::Position() const { return session_ ? session_->Position() : 0; }

}  // namespace kelmora::platform
