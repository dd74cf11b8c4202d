// The media module: MediaSession over Qt Multimedia, loaded by MediaPlayer
// at its first open.
#include <QAudioOutput>
#include <QEventLoop>
#include <QMediaPlayer>
#include <QTimer>
#include <QUrl>
#include <memory>

#include "platform/media_player.h"
#include "platform/media_session.h"

namespace kelmora::platform {
namespace {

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

class QtMediaSession : public MediaSession {
 public:
  bool Available() const { return player_.isAvailable(); }

  int Load(const QString& path, int timeoutMs) override {
    player_.setAudioOutput(&audio_);
    // Qt loads asynchronously: wait here until the media is loaded or failed.
    QEventLoop loop;
    bool timedOut = false;
    const auto settled = [this] {
      const QMediaPlayer::MediaStatus status = player_.mediaStatus();
      return player_.error() != QMediaPlayer::NoError || status == QMediaPlayer::LoadedMedia ||
             status == QMediaPlayer::BufferingMedia || status == QMediaPlayer::BufferedMedia ||
             status == QMediaPlayer::EndOfMedia || status == QMediaPlayer::InvalidMedia;
    };
    QObject::connect(&player_, &QMediaPlayer::mediaStatusChanged, &loop, [&] {
      if (settled()) loop.quit();
    });
    QObject::connect(&player_, &QMediaPlayer::errorOccurred, &loop, &QEventLoop::quit);
    QTimer timer;
    timer.setSingleShot(true);
    QObject::connect(&timer, &QTimer::timeout, &loop, [&] {
      timedOut = true;
      loop.quit();
    });
    player_.setSource(QUrl::fromLocalFile(path));
    if (!settled()) {
      timer.start(timeoutMs);
      loop.exec(QEventLoop::ExcludeUserInputEvents);
    }

    if (player_.error() != QMediaPlayer::NoError) return CodeOf(player_.error());
    if (player_.mediaStatus() == QMediaPlayer::InvalidMedia) return MediaPlayer::kFormatError;
    if (timedOut) return MediaPlayer::kTimeout;
    QObject::connect(&player_, &QMediaPlayer::playbackStateChanged, [this] {
      if (onStateChanged) onStateChanged();
    });
    return MediaPlayer::kNoError;
  }

  int Play() override {
    player_.play();
    return CodeOf(player_.error());
  }

  void Pause() override { player_.pause(); }
  void Stop() override { player_.stop(); }

  bool IsPlaying() const override { return player_.playbackState() == QMediaPlayer::PlayingState; }
  bool IsPaused() const override { return player_.playbackState() == QMediaPlayer::PausedState; }
  qint64 Length() const override { return player_.duration(); }
  qint64 Position() const override { return player_.position(); }

  ~QtMediaSession() override {
    player_.disconnect();
    player_.stop();
  }

 private:
  QAudioOutput audio_;
  QMediaPlayer player_;
};

}  // namespace
}  // namespace kelmora::platform

extern "C" Q_DECL_EXPORT kelmora::platform::MediaSession* KelmoraMakeMediaSession() {
  auto session = std::make_unique<kelmora::platform::QtMediaSession>();
  if (!session->Available()) return nullptr;
  return session.release();
}
