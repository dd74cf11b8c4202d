#include "view_commands.h"

#include "clock_chart.h"
#include "status_display.h"

namespace kelmora {

QString ViewName(int32_t view) {
  switch (view) {
    case kMundaneView:
      return QStringLiteral("Mundán");
    case kDecanView:
      return QStringLiteral("Dekád");
    default:
      return QStringLiteral("Radix");
  }
}

int32_t NextView(int32_t view) { return view >= kDecanView ? kRadixView : view + 1; }

void PressClockButton(ProgramState& program, MainWindowState& state, ChartWindowPort& window) {
  ChartState& chart = program.chart;
  state.clockTicks = 251;
  state.clockRunning = !state.clockRunning;
  window.RepaintNow();

  if (state.derivedChartShown) {
    window.SetPanelText(kKindPanel, QStringLiteral("Radix"));
    state.clockRunning = false;
    state.stoppedChartTime = chart.radixTime;
    chart.chartPlaceName = state.previousPlaceName;
    state.derivedChartShown = false;
  }

  if (state.clockRunning) {
    window.SetClockButtonCaption(QStringLiteral("Vissza"));
    window.SetPanelText(kNamePanel, QStringLiteral("Most"));
    state.radixNote = state.chartNote;
    return;
  }

  window.SetClockButtonCaption(QStringLiteral("Most"));
  window.SetPanelText(kNamePanel, state.chartName);
  chart.chartTime = state.stoppedChartTime;
  window.SetMemoText(state.radixNote);

  PrepareChartMoment(chart, true);
  // chartTime is zone time here, whatever standard the chart was entered in.
  const ChartStatusTexts texts =
      MakeChartStatusTexts(chart.chartTime, QStringLiteral("ZN"), false, chart);
  window.SetPanelText(kDateTimePanel, texts.dateTime);
  window.SetPanelText(kPlacePanel, texts.place);
  window.SetPanelText(kCoordinatesPanel, texts.coordinates);
  window.SetPanelText(kArmcPanel, texts.armc);
  window.RefreshChartFromCusps(RefreshOptions{.rulerTexts = true, .invalidate = true});
  state.paintSuppressed = false;
}

void RunViewCommand(ViewCommand command, ProgramState& program, MainWindowState& state,
                    ChartWindowPort& window) {
  switch (command) {
    case ViewCommand::kNext:
      program.chartView = NextView(program.chartView);
      break;
    case ViewCommand::kHorizont:
      program.chartView = kRadixView;
      break;
    case ViewCommand::kMundan:
      program.chartView = kMundaneView;
      break;
    case ViewCommand::kDekad:
      program.chartView = kDecanView;
      break;
  }
  window.SetViewButtonCaption(ViewName(NextView(program.chartView)));
  window.SetPanelText(kKindPanel, ViewName(program.chartView));

  state.paintSuppressed = true;
  window.RepaintNow();
  state.clockRunning = false;
  window.SetClockButtonCaption(state.derivedChartShown ? QStringLiteral("Vissza")
                                                       : QStringLiteral("Most"));

  PrepareChartMoment(program.chart, false);
  const bool rulerTexts = command == ViewCommand::kNext || command == ViewCommand::kHorizont;
  window.RefreshChartFromCusps(RefreshOptions{.rulerTexts = rulerTexts, .invalidate = false});
  // The refresh drew the chart itself; later paints draw it again.
  state.paintSuppressed = false;
}

}  // namespace kelmora
