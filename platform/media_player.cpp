#include "platform/media_player.h"

#include <QAudioOutput>
#include <QEventLoop>
#include <QFileInfo>
#include <QMediaPlayer>
#include <QTimer>
#include <QUrl>

#include "platform/drives.h"
#include "platform/file_handle.h"
#include "platform/io_error.h"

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

int CodeOf(QMediaPlayer::Error error) {
  switch (error) {
    case QMediaPlayer::NoError:
      return MediaPlayer::kNoError;
    case QMediaPlayer::ResourceError:
      return MediaPlayer::kResourceError;
    case QMediaPlayer::FormatError:
      return MediaPlayer::kFormatError;
    case QMediaPlayer::NetworkError:
      return MediaPlayer::kNetworkError;
    case QMediaPlayer::AccessDeniedError:
      return MediaPlayer::kAccessDenied;
  }
  return MediaPlayer::kResourceError;
}

}  // namespace

MediaPlayer::MediaPlayer(QObject* parent) : QObject(parent) {}

MediaPlayer::~MediaPlayer() {
  if (player_) player_->stop();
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

  auto audio = std::make_unique<QAudioOutput>();
  auto player = std::make_unique<QMediaPlayer>();
  if (!player->isAvailable()) Fail(kNoBackend);
  player->setAudioOutput(audio.get());

  // Qt loads asynchronously: wait here until the media is loaded or failed.
  QEventLoop loop;
  bool timedOut = false;
  const auto settled = [&player] {
    const QMediaPlayer::MediaStatus status = player->mediaStatus();
    return player->error() != QMediaPlayer::NoError || status == QMediaPlayer::LoadedMedia ||
           status == QMediaPlayer::BufferingMedia || status == QMediaPlayer::BufferedMedia ||
           status == QMediaPlayer::EndOfMedia || status == QMediaPlayer::InvalidMedia;
  };
  QObject::connect(player.get(), &QMediaPlayer::mediaStatusChanged, &loop, [&] {
    if (settled()) loop.quit();
  });
  QObject::connect(player.get(), &QMediaPlayer::errorOccurred, &loop, &QEventLoop::quit);
  QTimer timer;
  timer.setSingleShot(true);
  QObject::connect(&timer, &QTimer::timeout, &loop, [&] {
    timedOut = true;
    loop.quit();
  });
  player->setSource(QUrl::fromLocalFile(path));
  if (!settled()) {
    timer.start(OpenTimeoutMs());
    loop.exec(QEventLoop::ExcludeUserInputEvents);
  }

  // The media library's own text is English; the code's text says it.
  if (player->error() != QMediaPlayer::NoError) Fail(CodeOf(player->error()));
  if (player->mediaStatus() == QMediaPlayer::InvalidMedia) Fail(kFormatError);
  if (timedOut) Fail(kTimeout);

  QObject::connect(player.get(), &QMediaPlayer::playbackStateChanged, this,
                   &MediaPlayer::StateChanged);
  audio_ = std::move(audio);
  player_ = std::move(player);
  deviceId_ = NextDeviceId();
  Succeed();
  emit StateChanged();
}

void MediaPlayer::Play() {
  RequireOpen();
  player_->play();
  if (player_->error() != QMediaPlayer::NoError) Fail(CodeOf(player_->error()));
  Succeed();
}

void MediaPlayer::Pause() {
  RequireOpen();
  player_->pause();
  Succeed();
}

void MediaPlayer::Stop() {
  RequireOpen();
  player_->stop();
  Succeed();
}

void MediaPlayer::Close() {
  Succeed();
  if (deviceId_ == 0) return;
  player_->stop();
  player_->disconnect(this);
  player_.reset();
  audio_.reset();
  deviceId_ = 0;
  emit StateChanged();
}

bool MediaPlayer::IsPlaying() const {
  return player_ && player_->playbackState() == QMediaPlayer::PlayingState;
}

bool MediaPlayer::IsPaused() const {
  return player_ && player_->playbackState() == QMediaPlayer::PausedState;
}

qint64 MediaPlayer::Length() const { return player_ ? player_->duration() : 0; }

qint64 MediaPlayer::Position() const { return player_ ? player_->position() : 0; }

}  // namespace kelmora::platform
