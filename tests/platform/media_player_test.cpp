#include "platform/media_player.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QToolButton>
#include <QtEndian>
#include <cmath>
#include <utility>

#include "platform/media_player_buttons.h"
#include "tests/support/temp_drives.h"

namespace kelmora::platform {
namespace {

// A PCM WAV file: 16-bit mono, a 440 Hz tone of the given length.
QByteArray MakeWav(int milliseconds, int sampleRate = 8000) {
  const int samples = sampleRate * milliseconds / 1000;
  QByteArray data;
  for (int i = 0; i < samples; ++i) {
    const auto sample = static_cast<int16_t>(8000 * std::sin(2 * M_PI * 440 * i / sampleRate));
    const int16_t le = qToLittleEndian(sample);
    data.append(reinterpret_cast<const char*>(&le), 2);
  }
  QByteArray wav;
  const auto u32 = [&wav](uint32_t v) {
    v = qToLittleEndian(v);
    wav.append(reinterpret_cast<const char*>(&v), 4);
  };
  const auto u16 = [&wav](uint16_t v) {
    v = qToLittleEndian(v);
    wav.append(reinterpret_cast<const char*>(&v), 2);
  };
  wav.append("RIFF");
  u32(36 + data.size());
  wav.append("WAVEfmt ");
  u32(16);  // format chunk size
  u16(1);   // PCM
  u16(1);   // channels
  u32(sampleRate);
  u32(sampleRate * 2);  // bytes per second
  u16(2);               // bytes per frame
  u16(16);              // bits per sample
  wav.append("data");
  u32(data.size());
  wav.append(data);
  return wav;
}

using MediaPlayerTest = TempDrivesTest;

TEST_F(MediaPlayerTest, AWavFileLoadsWhateverItsExtension) {
  MakeFile(QStringLiteral("C/Kelmora/Kovács Éva.mpe"), MakeWav(500));
  MediaPlayer player;
  EXPECT_EQ(player.DeviceId(), 0);
  player.SetFileName(QStringLiteral(R"(C:\Kelmora\Kovács Éva.mpe)"));
  ASSERT_NO_THROW(player.Open()) << player.ErrorMessage().toStdString();
  EXPECT_NE(player.DeviceId(), 0);
  EXPECT_EQ(player.ErrorCode(), 0);
  EXPECT_TRUE(player.ErrorMessage().isEmpty());
  EXPECT_NEAR(player.Length(), 500, 50);

  player.Stop();
  player.Close();
  EXPECT_EQ(player.DeviceId(), 0);
  player.Close();  // nothing open: nothing happens
  EXPECT_EQ(player.ErrorCode(), 0);
}

TEST_F(MediaPlayerTest, FailuresGiveACodeAndAText) {
  MakeFile(QStringLiteral("C/junk.mpe"), QByteArray("this is no sound at all, only text\n"));
  MakeFolder(QStringLiteral("C/folder.mpe"));
  MakeFile(QStringLiteral("C/good.mpe"), MakeWav(200));
  // A named pipe and a device under a side file's name are refused at once.
  ASSERT_EQ(0, ::mkfifo(QFile::encodeName(Native(QStringLiteral("C/pipe.mpe"))).constData(), 0600));
  ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), Native(QStringLiteral("C/zero.mpe"))));
  MediaPlayer player;
  player.Open(QStringLiteral(R"(C:\good.mpe)"));
  // The text is the code's reason in Hungarian, never the media library's
  // own (English) words; the file's name follows where the file is at fault.
  const std::pair<const char*, const char*> cases[] = {
      {R"(C:\missing.mpe)", R"( (C:\missing.mpe))"},
      {R"(C:\junk.mpe)", ""},
      {R"(C:\folder.mpe)", R"( (C:\folder.mpe))"},
      {R"(C:\pipe.mpe)", R"( (C:\pipe.mpe))"},
      {R"(C:\zero.mpe)", R"( (C:\zero.mpe))"},
  };
  for (const auto& [path, detail] : cases) {
    try {
      player.Open(QString::fromUtf8(path));
      ADD_FAILURE() << path << " opened";
    } catch (const MediaError& e) {
      EXPECT_NE(e.Code(), 0) << path;
      EXPECT_EQ(player.ErrorCode(), e.Code());
      EXPECT_EQ(player.ErrorMessage(), MediaPlayer::TextOf(e.Code()) + QString::fromUtf8(detail))
          << path;
      EXPECT_EQ(e.Message(), player.ErrorMessage());
    }
    EXPECT_EQ(player.DeviceId(), 0) << path;  // the earlier file was closed
  }
  try {
    player.Open(QStringLiteral(R"(C:\missing.mpe)"));
  } catch (const MediaError&) {
  }
  EXPECT_EQ(player.ErrorCode(), MediaPlayer::kFileNotFound);
  EXPECT_THROW(player.Play(), MediaError);
  EXPECT_EQ(player.ErrorCode(), MediaPlayer::kNotOpen);
}

TEST_F(MediaPlayerTest, ButtonsFollowThePlayer) {
  MakeFile(QStringLiteral("C/tone.mpe"), MakeWav(300));
  MediaPlayer player;
  MediaPlayerButtons buttons(&player);
  buttons.resize(208, 30);
  EXPECT_FALSE(buttons.PlayButton()->isEnabled());
  EXPECT_FALSE(buttons.PauseButton()->isEnabled());
  EXPECT_FALSE(buttons.StopButton()->isEnabled());

  player.Open(QStringLiteral(R"(C:\tone.mpe)"));
  EXPECT_TRUE(buttons.PlayButton()->isEnabled());
  EXPECT_FALSE(buttons.PauseButton()->isEnabled());

  buttons.PlayButton()->click();
  EXPECT_TRUE(player.IsPlaying());
  EXPECT_FALSE(buttons.PlayButton()->isEnabled());
  EXPECT_TRUE(buttons.PauseButton()->isEnabled());
  buttons.PauseButton()->click();
  EXPECT_TRUE(player.IsPaused());
  EXPECT_TRUE(buttons.PlayButton()->isEnabled());
  EXPECT_TRUE(buttons.StopButton()->isEnabled());
  buttons.StopButton()->click();
  EXPECT_FALSE(player.IsPlaying());
  EXPECT_FALSE(buttons.StopButton()->isEnabled());

  player.Close();
  EXPECT_FALSE(buttons.PlayButton()->isEnabled());
}

TEST_F(MediaPlayerTest, ButtonsShowTheirIcons) {
  MediaPlayer player;
  MediaPlayerButtons buttons(&player);
  buttons.show();
  for (QToolButton* button : {buttons.PlayButton(), buttons.PauseButton(), buttons.StopButton()}) {
    EXPECT_FALSE(button->icon().isNull()) << button->toolTip().toStdString();
  }
}

}  // namespace
}  // namespace kelmora::platform
