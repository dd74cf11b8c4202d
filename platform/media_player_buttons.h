#pragma once

#include <QWidget>

class QToolButton;

namespace kelmora::platform {

class MediaPlayer;

// The player's button bar: Play, Pause and Stop side by side, sharing the
// bar's width. The buttons follow the player's state: none is enabled while
// no file is open; Play while it does not play; Pause and Stop while it plays
// (Stop also while paused). A failed command leaves its code and text in the
// player and raises nothing. The buttons get their icons when the bar is
// first shown: loading them is the style's slowest work, and most runs never
// show the player.
class MediaPlayerButtons : public QWidget {
  Q_OBJECT

 public:
  explicit MediaPlayerButtons(MediaPlayer* player, QWidget* parent = nullptr);

  QToolButton* PlayButton() const { return play_; }
  QToolButton* PauseButton() const { return pause_; }
  QToolButton* StopButton() const { return stop_; }

 protected:
  bool event(QEvent* event) override;

 private:
  void UpdateButtons();

  MediaPlayer* player_;
  QToolButton* play_;
  QToolButton* pause_;
  QToolButton* stop_;
};

}  // namespace kelmora::platform
