#pragma once
// What the timer, the clock button, the view commands and printing need of
// the main window itself: its caption, status panels, memo and side-panel
// buttons, its immediate repaint and its chart refresh. The main window
// implements it; a test gives a fake that records the calls.

#include <QString>

namespace kelmora {

// How much of the chart refresh runs, from the house cusps on.
struct RefreshOptions {
  // The conjunction texts, rulerships and ruler sentences are rebuilt; when
  // false only the decan lists are, and the ruler texts stay as they are.
  bool rulerTexts = true;
  // The whole window is invalidated before the drawing, so a paint follows.
  bool invalidate = false;
};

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
  // The chart refresh from the house cusps on, for the moment whose sidereal
  // time, UT day number and day fraction the caller has just computed: engine
  // steps and shown copies, ruler texts (as the options say) and decans,
  // then, after the invalidate the options ask for, the paint flag cleared,
  // the screen layout and the drawing on the window at once.
  virtual void RefreshChartFromCusps(RefreshOptions options) = 0;
  // The screen layout for the client area and the chart drawn on the
  // window's canvas at once, nothing recomputed.
  virtual void DrawChartNow() = 0;
};

}  // namespace kelmora
