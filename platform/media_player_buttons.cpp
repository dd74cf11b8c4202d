#include "platform/media_player_buttons.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QStyle>
#include <QToolButton>

#include "platform/media_player.h"

namespace kelmora::platform {

namespace {

QToolButton* MakeButton(QWidget* parent, const QString& name) {
  auto* button = new QToolButton(parent);
  button->setToolTip(name);
  button->setAccessibleName(name);
  button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
  button->setFocusPolicy(Qt::TabFocus);
  return button;
}

// Runs a player command from a click: its failure stays in the player.
template <typename Command>
void Guarded(Command command) {
  try {
    command();
  } catch (const MediaError&) {
  }
}

}  // namespace

MediaPlayerButtons::MediaPlayerButtons(MediaPlayer* player, QWidget* parent)
    : QWidget(parent),
      player_(player),
      play_(MakeButton(this, QStringLiteral("Play"))),
      pause_(MakeButton(this, QStringLiteral("Pause"))),
      stop_(MakeButton(this, QStringLiteral("Stop"))) {
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(play_);
  layout->addWidget(pause_);
  layout->addWidget(stop_);
  connect(play_, &QToolButton::clicked, this, [this] { Guarded([this] { player_->Play(); }); });
  connect(pause_, &QToolButton::clicked, this, [this] { Guarded([this] { player_->Pause(); }); });
  connect(stop_, &QToolButton::clicked, this, [this] { Guarded([this] { player_->Stop(); }); });
  connect(player_, &MediaPlayer::StateChanged, this, &MediaPlayerButtons::UpdateButtons);
  UpdateButtons();
}

bool MediaPlayerButtons::event(QEvent* event) {
  if (event->type() == QEvent::Show && play_->icon().isNull()) {
    play_->setIcon(style()->standardIcon(QStyle::SP_MediaPlay));
    pause_->setIcon(style()->standardIcon(QStyle::SP_MediaPause));
    stop_->setIcon(style()->standardIcon(QStyle::SP_MediaStop));
  }
  return QWidget::event(event);
}

void MediaPlayerButtons::UpdateButtons() {
  const bool open = player_->DeviceId() != 0;
  const bool playing = player_->IsPlaying();
  play_->setEnabled(open && !playing);
  pause_->setEnabled(open && playing);
  stop_->setEnabled(open && (playing || player_->IsPaused()));
}

}  // namespace kelmora::platform
