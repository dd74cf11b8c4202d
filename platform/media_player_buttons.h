#pragma once

#include <QWidget>

class QToolButton;

namespace kelmora::platform {

class MediaPlayer;

// The player's button bar: Play, Pause and Stop side by side, sharing the
// bar's width. The buttons follow the player's state: none is enabled while
// no file is open; Play while it does not play; Pause and Stop while it plays
// (Stop also while paused). A failed command leaves its code and text in the
// player and raises nothing.
class MediaPlayerButtons : public QWidget {
  Q_OBJECT

 public:
  explicit MediaPlayerButtons(MediaPlayer* player, QWidget* parent = nullptr);

  QToolButton* PlayButton() const { return play_; }
  QToolButton* PauseButton() const { return pause_; }
  QToolButton* StopButton() const { return stop_; }

 private:
  void UpdateButtons();

  MediaPlayer* player_;
  QToolButton* play_;
  QToolButton* pause_;
  QToolButton* stop_;
};

}  // namespace kelmora::platform
