#include "tests/chartwindow/tick_test_support.h"

#include "chartwindow/chart_refresh.h"
#include "chartwindow/main_window_texts.h"
#include "chartwindow/status_display.h"

namespace kelmora::test {

void FakeChartWindow::SetCaption(const QString& text) {
  if (text != caption) ++captionChanges;
  caption = text;
  log.push_back(QStringLiteral("caption"));
}

void FakeChartWindow::SetPanelText(int panel, const QString& text) {
  panels.at(panel) = text;
  log.push_back(QStringLiteral("panel %1").arg(panel));
}

void FakeChartWindow::SetMemoText(const QString& text) {
  memo = text;
  log.push_back(QStringLiteral("memo"));
}

void FakeChartWindow::SetClockButtonCaption(const QString& text) {
  clockButton = text;
  log.push_back(QStringLiteral("clock button"));
}

void FakeChartWindow::SetViewButtonCaption(const QString& text) {
  viewButton = text;
  log.push_back(QStringLiteral("view button"));
}

void FakeChartWindow::RepaintNow() {
  paintFlagAtRepaint.push_back(state_.paintSuppressed);
  log.push_back(QStringLiteral("repaint"));
}

void FakeChartWindow::RefreshChart(const RefreshOptions& options) {
  refreshes.push_back({options, state_.recalcPending, state_.mundaneSearchDone, state_.clockTicks,
                       state_.chart.chartTime});
  log.push_back(QStringLiteral("refresh"));
  ChartState& chart = state_.chart;
  if (options.start == RefreshStart::kDayNumber) {
    RunChartTimeSteps(chart, options.writeDateBack, state_.derivedChartShown);
    if (options.showInStatusBar) {
      const ChartStatusTexts panelTexts =
          MakeChartStatusTexts(chart.chartTime, texts::kZoneTime, false, chart);
      SetPanelText(kDateTimePanel, panelTexts.dateTime);
      SetPanelText(kPlacePanel, panelTexts.place);
      SetPanelText(kCoordinatesPanel, panelTexts.coordinates);
      SetPanelText(kArmcPanel, panelTexts.armc);
    }
  }
  RunChartSteps(state_, options.start, options.texts, options.houseLatitude);
  if (duringRefresh) duringRefresh();
  state_.paintSuppressed = false;
}

void FakeChartWindow::DrawChartNow() {
  printingAtDraw.push_back(state_.printing);
  log.push_back(QStringLiteral("draw"));
}

std::vector<QString> FakeChartWindow::PanelWrites() const {
  std::vector<QString> writes;
  for (const QString& entry : log) {
    if (entry.startsWith(QStringLiteral("panel"))) writes.push_back(entry);
  }
  return writes;
}

TickFixture::TickFixture(const ClockTime& moment) {
  state.clockRunning = true;
  state.banner.marqueeTicks = 400;
  state.timeStandardLabel = texts::kZoneTime;
  state.chart.chartPlaceName = "Budapest";
  state.chart.chartTime = moment;
  state.chart.radixTime = moment;
  state.stoppedChartTime = moment;
  CastChart(state);
  const std::array<StatusPanelDesign, 7> designs = StatusPanelDesigns();
  for (size_t i = 0; i < designs.size(); ++i) window.panels[i] = designs[i].text;
  window.panels[kKindPanel] = QStringLiteral("Radix");
  window.panels[kNamePanel] = QStringLiteral("Most");
}

std::function<QDateTime()> FixedClock(int year, int month, int day, int hour, int minute,
                                      int second) {
  const QDateTime moment(QDate(year, month, day), QTime(hour, minute, second));
  return [moment] { return moment; };
}

void CastChart(ProgramState& state) {
  RunChartTimeSteps(state.chart, false);
  RunChartSteps(state, RefreshStart::kHouseCusps, RefreshTexts::kWhole);
}

}  // namespace kelmora::test
