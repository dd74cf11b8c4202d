#pragma once
// Where the dialogs and tool windows go relative to the main window. Pure
// arithmetic over outer bounds (frame and caption included, screen pixels);
// nothing is held to the screen, so a window follows a main window that lies
// partly off the screen.

namespace kelmora {

namespace platform {
class Form;
}

struct WindowBounds {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
};

struct WindowPosition {
  int left = 0;
  int top = 0;
  bool operator==(const WindowPosition&) const = default;
};

// Centre on the main window; in a direction in which the dialog is as large
// as the main window or larger, its edge lies on the main window's left or
// top edge. Both sizes are halved (truncated) before the difference.
WindowPosition CentreOn(const WindowBounds& main, int width, int height);

// At the main window's right edge (its left edge when the window is the
// wider), 30 pixels below the main window's top.
WindowPosition DockRightOn(const WindowBounds& main, int width, int height);

// Right edge on the main window's right edge, bottom edge `lift` pixels above
// the main window's bottom edge; a larger window starts at the main window's
// left or (lift above its) top edge.
WindowPosition DockBottomRightOn(const WindowBounds& main, int width, int height, int lift);

// The same over real windows: set the window's Left, then its Top, from the
// main window's (Form1's) current bounds; its size stays.
void CentreOnMainForm(platform::Form& window);
void DockRightOnMainForm(platform::Form& window);
void DockBottomRightOnMainForm(platform::Form& window, int lift);

// The same, placing against a main window given explicitly (tests, and
// windows placed before Form1 exists).
void CentreOnForm(platform::Form& window, const platform::Form& main);
void DockRightOnForm(platform::Form& window, const platform::Form& main);
void DockBottomRightOnForm(platform::Form& window, const platform::Form& main, int lift);

}  // namespace kelmora
