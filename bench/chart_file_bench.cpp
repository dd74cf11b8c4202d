// "Megnyitás" of a chart file with 20 life events, from the accepted dialog
// to the drawn chart (no media side file), on the offscreen platform.

#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "chartdata/chart_file_commands.h"
#include "chartdata/chart_file_record.h"
#include "chartdata/chartdata_state.h"
#include "chartwindow/main_window.h"
#include "platform/application.h"
#include "platform/drives.h"
#include "platform/scripted_responder.h"
#include "tables/tables.h"

namespace {

using namespace kelmora;

// Writes one chart file with a full table of life events into a folder named C under a temporary
// directory that is set as the drives root. Only the open, answered by the scripted responder, is
// timed.
void OpenTwentyEventChart(benchmark::State& bench) {
  QTemporaryDir temp;
  platform::SetDrivesRoot(temp.path());
  QDir().mkpath(temp.path() + QStringLiteral("/C"));
  const QString path = temp.path() + QStringLiteral("/C/chart.kmh");
  ChartRecordValues chart;
  chart.name = QStringLiteral("Kovács Éva");
  chart.time = {1975, 6, 15, 12, 0, 0};
  chart.zone = 1;
  chart.place = QStringLiteral("Budapest");
  chart.longitude = 68640;
  chart.latitude = 171000;
  chart.eventCount = kMaxLifeEvents;
  LifeEventRows events{};
  // Rows run from 1 to kMaxLifeEvents, and each gets a house from 1 to 12: i = 11 gives 12, i = 12
  // gives 1.
  for (int i = 1; i <= kMaxLifeEvents; ++i) events[i].solarReturnHouse = i % 12 + 1;
  QFile file(path);
  file.open(QIODevice::WriteOnly);
  file.write(EncodeChartFile(chart, events));
  file.close();

  ProgramState state;
  ChartDataState data;
  platform::ScriptedResponder responder;
  platform::ResponderScope scope(responder);
  TForm1 form(state);
  // The main window is created once, before timing, so each iteration measures only the open and
  // the redraw it causes.
  form.Create();
  for (auto _ : bench) {
    // The file answer is set again in every iteration, so each open is answered with the same
    // path.
    responder.fileAnswers = {path};
    OpenChart(state, data.lifeEvents, form.windowPort, data.chartFile.OpenDialog1, {});
    benchmark::DoNotOptimize(state.shown.shownPlanetLongitudes);
  }
  // Checked once, after all iterations: any recorded message marks the whole run as failed.
  if (!responder.messages.empty()) bench.SkipWithError("the open showed a message");
  // The drives root is cleared before the temporary directory is removed at the end of the
  // function.
  platform::SetDrivesRoot(QString());
}
BENCHMARK(OpenTwentyEventChart)->Unit(benchmark::kMillisecond);

// The check and unpacking of the same file's bytes alone.
void DecodeTwentyEventFile(benchmark::State& bench) {
  ChartRecordValues chart;
  chart.eventCount = kMaxLifeEvents;
  LifeEventRows events{};
  const QByteArray bytes = EncodeChartFile(chart, events);
  // The bytes are encoded once, outside the loop, from a default chart with only the event count
  // set. Only the decode is timed.
  for (auto _ : bench) benchmark::DoNotOptimize(DecodeChartFile(bytes));
}
BENCHMARK(DecodeTwentyEventFile)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  // The offscreen platform is set unconditionally, and before the Application is built, since Qt
  // picks its platform plugin when the application object is constructed.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  FillBuiltInTables();
  // This runs after FillBuiltInTables, so the default orbs replace whatever the fill leaves in
  // orbTable.
  orbTable = defaultOrbTable;
  platform::Application app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
