#pragma once
// A main window stand-in for the timer, command and printing tests: it keeps
// the caption, panels, memo and button captions, logs every call in order,
// and its chart refresh runs the real computations of the window's refresh
// (chart time steps, status texts, engine steps with the ruler texts and
// decans), drawing nothing.

#include <QDateTime>
#include <QString>
#include <array>
#include <functional>
#include <vector>

#include "chartwindow/chart_window_port.h"
#include "chartwindow/program_state.h"
#include "chartwindow/timer_tick.h"

namespace kelmora::test {

// What the window saw when a refresh ran.
struct RefreshCall {
  RefreshOptions options;
  bool recalcPending;
  bool mundaneSearchDone;
  int32_t clockTicks;
  ClockTime chartTime;
};

class FakeChartWindow : public ChartWindowPort {
 public:
  explicit FakeChartWindow(ProgramState& state) : state_(state) {}

  void SetCaption(const QString& caption) override;
  QString PanelText(int panel) const override { return panels.at(panel); }
  void SetPanelText(int panel, const QString& text) override;
  void SetMemoText(const QString& text) override;
  void SetClockButtonCaption(const QString& caption) override;
  void SetViewButtonCaption(const QString& caption) override;
  void RepaintNow() override;
  void RefreshChart(const RefreshOptions& options) override;
  void DrawChartNow() override;

  QString caption;
  std::array<QString, 7> panels;
  QString memo;
  QString clockButton = QStringLiteral("Állj");
  QString viewButton = QStringLiteral("Mundán");
  // "caption", "panel N", "memo", "clock button", "view button", "repaint",
  // "refresh", "draw", in call order.
  std::vector<QString> log;
  std::vector<RefreshCall> refreshes;
  // The paint flag as each repaint and each screen drawing found it.
  std::vector<bool> paintFlagAtRepaint;
  std::vector<bool> printingAtDraw;
  int captionChanges = 0;
  // Runs inside a refresh after the computations, before the paint flag
  // clears.
  std::function<void()> duringRefresh;

  // Log entries that name a panel, in order ("panel 3", ...).
  std::vector<QString> PanelWrites() const;
  void ClearLog() { log.clear(); }

 private:
  ProgramState& state_;
};

// The main window's start-up state around a fake window: clock running,
// view 1, the tick counters as the creation handler leaves them, Budapest
// at `moment`, cast with its ruler texts.
struct TickFixture {
  explicit TickFixture(const ClockTime& moment = {2026, 3, 7, 9, 5, 2});

  void Tick() { RunTimerTick(tick); }

  ProgramState state;
  FakeChartWindow window{state};
  TimerTickContext tick{state, window, {}, false};
};

// A clock source fixed at this local moment.
std::function<QDateTime()> FixedClock(int year, int month, int day, int hour, int minute,
                                      int second);

// The engine and ruler texts of a full refresh from the date on, as the
// start-up or a chart command leaves them.
void CastChart(ProgramState& state);

}  // namespace kelmora::test
