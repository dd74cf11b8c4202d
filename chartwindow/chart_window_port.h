#pragma once
// What the timer, the clock button, the view commands and printing need of
// the main window itself: its caption, status panels, memo and side-panel
// buttons, its immediate repaint, its chart refresh and its drawing. The
// main window gives one (MainWindowPort); a test gives a fake that records
// the calls.

#include <QString>

#include "chartwindow/chart_refresh.h"

namespace kelmora {

namespace platform {
class Canvas;
}

class ChartWindowPort {
 public:
  virtual ~ChartWindowPort() = default;

  virtual void SetCaption(const QString& caption) = 0;
  // Status panels numbered from 0 (StatusPanel).
  virtual QString PanelText(int panel) const = 0;
  virtual void SetPanelText(int panel, const QString& text) = 0;
  // The side memo; a text that differs from the one shown runs the memo's
  // change handler.
  virtual void SetMemoText(const QString& text) = 0;
  virtual void SetClockButtonCaption(const QString& caption) = 0;
  virtual void SetViewButtonCaption(const QString& caption) = 0;

  // Erases the window and runs its paint handler at once.
  virtual void RepaintNow() = 0;
  // The chart refresh in the form the options give, drawn at once.
  virtual void RefreshChart(const RefreshOptions& options) = 0;
  // The window erased, the screen layout for the client area and the chart
  // drawn on the window's canvas at once, nothing recomputed.
  virtual void DrawChartNow() = 0;
  // The window's canvas, for what a command draws straight onto the window
  // and no paint draws again; null for a port without a window.
  virtual platform::Canvas* WindowCanvas() { return nullptr; }
};

}  // namespace kelmora
