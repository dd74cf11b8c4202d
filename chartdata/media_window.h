#pragma once
// The media window "Hanglejátszás": a small stay-on-top window with the
// player's Play, Pause and Stop buttons. The open command loads a marked
// chart's side file into it; the program never starts playback itself.

#include <QString>

#include "chartwindow/program_state.h"
#include "platform/form.h"
#include "platform/media_player.h"
#include "platform/media_player_buttons.h"

namespace kelmora {

class TForm5 : public platform::Form {
 public:
  TForm5();

  // The player control: the device and its three buttons.
  platform::MediaPlayer* MediaPlayer1;
  platform::MediaPlayerButtons* MediaPlayer1Buttons;
  void SetPlayerSize(int width, int height);
};

extern TForm5* Form5;

// Loads the file at `path`: an open device is stopped and closed, the file
// is opened (a failure shows "Hibakód: " with the player's code and text,
// and the load goes on), the player gets its full size, the window is docked
// at the right edge of `main` and shown, and the caption marquee restarts
// with the chart's name.
void LoadMediaSideFile(TForm5& window, ProgramState& state, const QString& path,
                       const platform::Form& main);

// The media step of the open command: the search for every opened chart,
// the load for a marked chart whose side file was found.
void RunMediaStep(TForm5& window, ProgramState& state, const platform::Form& main);

}  // namespace kelmora
