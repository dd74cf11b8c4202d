#include "chartwindow/window_placement.h"

#include <algorithm>

#include "chartwindow/main_window.h"
#include "platform/form.h"

namespace kelmora {

namespace {

WindowBounds BoundsOf(const platform::Form& form) {
  return {form.Left(), form.Top(), form.Width(), form.Height()};
}

void Place(platform::Form& window, WindowPosition position) {
  window.SetLeft(position.left);
  window.SetTop(position.top);
}

const platform::Form& MainForm() { return *Form1; }

}  // namespace

WindowPosition CentreOn(const WindowBounds& main, int width, int height) {
  const int mainHalfWidth = main.width / 2;
  const int halfWidth = std::min(width / 2, mainHalfWidth);
  const int mainHalfHeight = main.height / 2;
  const int halfHeight = std::min(height / 2, mainHalfHeight);
  return {main.left + mainHalfWidth - halfWidth, main.top + mainHalfHeight - halfHeight};
}

WindowPosition DockRightOn(const WindowBounds& main, int width, int /*height*/) {
  return {main.left + main.width - std::min(width, main.width), main.top + 30};
}

WindowPosition DockBottomRightOn(const WindowBounds& main, int width, int height, int lift) {
  return {main.left + main.width - std::min(width, main.width),
          main.top + main.height - std::min(height, main.height) - lift};
}

void CentreOnForm(platform::Form& window, const platform::Form& main) {
  Place(window, CentreOn(BoundsOf(main), window.Width(), window.Height()));
}

void DockRightOnForm(platform::Form& window, const platform::Form& main) {
  Place(window, DockRightOn(BoundsOf(main), window.Width(), window.Height()));
}

void DockBottomRightOnForm(platform::Form& window, const platform::Form& main, int lift) {
  Place(window, DockBottomRightOn(BoundsOf(main), window.Width(), window.Height(), lift));
}

void CentreOnMainForm(platform::Form& window) { CentreOnForm(window, MainForm()); }

void DockRightOnMainForm(platform::Form& window) { DockRightOnForm(window, MainForm()); }

void DockBottomRightOnMainForm(platform::Form& window, int lift) {
  DockBottomRightOnForm(window, MainForm(), lift);
}

}  // namespace kelmora
