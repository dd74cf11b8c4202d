#include "chartwindow/view_commands.h"

#include "chartwindow/main_window_texts.h"
#include "chartwindow/status_display.h"

namespace kelmora {
namespace {

const QString kBack = QStringLiteral("Vissza");

}  // namespace

QString ViewName(int32_t view) {
  switch (view) {
    case kMundaneView:
      return texts::kMundane;
    case kDecanView:
      return texts::kDecan;
    default:
      return texts::kRadix;
  }
}

int32_t NextView(int32_t view) { return view >= kDecanView ? kRadixView : view + 1; }

void PressClockButton(ProgramState& state, ChartWindowPort& window) {
  ChartState& chart = state.chart;
  state.clockTicks = 251;
  state.clockRunning = !state.clockRunning;
  window.RepaintNow();

  if (state.derivedChartShown) {
    window.SetPanelText(kKindPanel, texts::kRadix);
    state.clockRunning = false;
    state.stoppedChartTime = chart.radixTime;
    chart.chartPlaceName = state.previousPlaceName;
    state.derivedChartShown = false;
  }

  if (state.clockRunning) {
    window.SetClockButtonCaption(kBack);
    window.SetPanelText(kNamePanel, texts::kNow);
    state.radixNote = state.chartNote;
    return;
  }

  window.SetClockButtonCaption(texts::kNow);
  window.SetPanelText(kNamePanel, state.chartName);
  chart.chartTime = state.stoppedChartTime;
  window.SetMemoText(state.radixNote);
  window.RefreshChart(RefreshOptions::ClockForm());
  state.paintSuppressed = false;
}

void RunViewCommand(ViewCommand command, ProgramState& state, ChartWindowPort& window) {
  switch (command) {
    case ViewCommand::kNext:
      state.chartView = NextView(state.chartView);
      break;
    case ViewCommand::kHorizont:
      state.chartView = kRadixView;
      break;
    case ViewCommand::kMundan:
      state.chartView = kMundaneView;
      break;
    case ViewCommand::kDekad:
      state.chartView = kDecanView;
      break;
  }
  window.SetViewButtonCaption(ViewName(NextView(state.chartView)));
  window.SetPanelText(kKindPanel, ViewName(state.chartView));

  state.paintSuppressed = true;
  window.RepaintNow();
  state.clockRunning = false;
  window.SetClockButtonCaption(state.derivedChartShown ? kBack : texts::kNow);

  const bool full = command == ViewCommand::kNext || command == ViewCommand::kHorizont;
  window.RefreshChart(full ? RefreshOptions::FullViewForm() : RefreshOptions::ShortViewForm());
  // The refresh drew the chart itself; later paints draw it again.
  state.paintSuppressed = false;
}

}  // namespace kelmora
