/*
 * Hosts the media player in a small window and plays a chart's side file. RunMediaStep finds the
 * file, and LoadMediaSideFile replaces whatever the player held, shows the window docked on the
 * main form and starts the chart-name marquee in ProgramState.
 */
#include "chartdata/media_window.h"

#include "chartdata/chart_file_texts.h"
#include "chartdata/media_side_file.h"
#include "chartwindow/main_window_texts.h"
#include "chartwindow/window_placement.h"
#include "platform/dialogs.h"
#include "platform/number_text.h"

namespace kelmora {

TForm5* Form5 = nullptr;

namespace {
constexpr int kPlayerLeft = 8;
constexpr int kPlayerTop = 8;
constexpr int kPlayerLoadedWidth = 208;
constexpr int kPlayerHeight = 30;
}  // namespace

TForm5::TForm5() {
  SetCaption(texts::kMediaCaption);
  SetBounds(666, 24, 245, 82);
  SetStayOnTop(true);
  MediaPlayer1 = new platform::MediaPlayer(this);
  MediaPlayer1Buttons = new platform::MediaPlayerButtons(MediaPlayer1, ClientWidget());
  MediaPlayer1Buttons->move(kPlayerLeft, kPlayerTop);
  // The buttons start 85 wide until a file is loaded.
  SetPlayerSize(85, kPlayerHeight);
}

void TForm5::SetPlayerSize(int width, int height) { MediaPlayer1Buttons->resize(width, height); }

void LoadMediaSideFile(TForm5& window, ProgramState& state, const QString& path,
                       const platform::Form& main) {
  platform::MediaPlayer& player = *window.MediaPlayer1;
  // A nonzero device id is taken as an open device, the only case that needs a stop and close.
  if (player.DeviceId() != 0) {
    // Their results do not matter: the next open starts afresh.
    try {
      player.Stop();
    } catch (const platform::MediaError&) {
    }
    try {
      player.Close();
    } catch (const platform::MediaError&) {
    }
  }
  player.SetFileName(path);
  try {
    player.Open();
  } catch (const platform::MediaError& e) {
    // After a failed open the error code and message are shown, and the window is still docked and
    // shown and the marquee started.
    platform::MessageBox(texts::kMediaErrorPrefix + platform::IntToStr(e.Code()) +
                             QStringLiteral("\r\n") + e.Message(),
                         texts::kMainCaption, platform::MessageButtons::Ok,
                         platform::MessageIcon::Error);
  }
  window.SetPlayerSize(kPlayerLoadedWidth, kPlayerHeight);
  DockRightOnForm(window, main);
  window.Show();
  window.Raise();
  state.mediaMarqueeText = state.chartName + texts::kMediaMarqueeGap;
  // The carry is cleared so the marquee starts from the new text.
  state.mediaMarqueeCarry.clear();
  state.mediaMarqueeOn = true;
}

void RunMediaStep(TForm5& window, ProgramState& state, const platform::Form& main) {
  // The search runs first, so foundFiles is updated even for a chart without the mark.
  const QString path = FindMediaSideFile(state.chartName, state.foundFiles);
  if (CarriesMediaMark(state.mediaFlagText) && !path.isEmpty()) {
    LoadMediaSideFile(window, state, path, main);
  }
}

}  // namespace kelmora
