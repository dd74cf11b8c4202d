// The mundane-house rectification: one evaluation with the comparison on the
// second chart, the comparison alone, and the timer's work while the window
// is open (evaluation and display).

#include <benchmark/benchmark.h>

#include <QtGlobal>

#include "platform/application.h"
#include "tables/tables.h"
#include "techniques/house_analogies.h"
#include "techniques/mundane_evaluation.h"
#include "techniques/mundane_window.h"
#include "techniques/verdict_search.h"

namespace {

using namespace kelmora;

void Evaluation(benchmark::State& bench) {
  // Times the whole evaluation, which includes the look-up of the place by name. The moment is
  // built afresh in each iteration.
  MundaneState mundane;
  for (auto _ : bench) {
    ClockTime moment{2000, 1, 1, 12, 0, 0};
    EvaluateHouseAnalogies(mundane, moment, "Budapest");
    benchmark::DoNotOptimize(mundane.analogies.mundaneMatchState);
  }
}
BENCHMARK(Evaluation)->Repetitions(5)->ReportAggregatesOnly(true);

void EvaluationAtWorkingTime(benchmark::State& bench) {
  MundaneState mundane;
  ClockTime moment{2000, 1, 1, 12, 0, 0};
  // One full evaluation fills mundane.chart, and its day number is then reused. Each timed call
  // moves the second on by one, from 59 back to 0, so consecutive evaluations never share a
  // moment.
  EvaluateHouseAnalogies(mundane, moment, "Budapest");
  const int32_t day = mundane.chart.chartDayNumber;
  int32_t second = 0;
  for (auto _ : bench) {
    EvaluateHouseAnalogiesAt(mundane, day, 12, 0, second);
    second = (second + 1) % 60;
    benchmark::DoNotOptimize(mundane.analogies.mundaneMatchState);
  }
}
BENCHMARK(EvaluationAtWorkingTime)->Repetitions(5)->ReportAggregatesOnly(true);

void ComparisonAlone(benchmark::State& bench) {
  MundaneState mundane;
  ClockTime moment{2000, 1, 1, 12, 0, 0};
  // The evaluation before the loop sets the chart and the shown values. After that only the
  // comparison on them is timed.
  EvaluateHouseAnalogies(mundane, moment, "Budapest");
  for (auto _ : bench) {
    CompareHouseAnalogies(mundane.chart, mundane.shown, mundane.analogies);
    benchmark::DoNotOptimize(mundane.analogies.mundaneMatchState);
  }
}
BENCHMARK(ComparisonAlone)->Repetitions(5)->ReportAggregatesOnly(true);

// A main window stand-in with the panel the opener reads.
class Port : public ChartWindowPort {
 public:
  // Every call the form makes to the main window is ignored except the panel read.
  void SetCaption(const QString&) override {}
  // Every panel reads back the same date-time text, whatever index is asked for.
  QString PanelText(int) const override { return QStringLiteral("2000.01.01. 12:00:00 ZN"); }
  void SetPanelText(int, const QString&) override {}
  void SetMemoText(const QString&) override {}
  void SetClockButtonCaption(const QString&) override {}
  void SetViewButtonCaption(const QString&) override {}
  void RepaintNow() override {}
  void RefreshChart(const RefreshOptions&) override {}
  void DrawChartNow() override {}
};

void TickWithWindowOpen(benchmark::State& bench) {
  ProgramState state;
  state.chart.chartTime = {2000, 1, 1, 12, 0, 0};
  state.chart.chartPlaceName = "Budapest";
  MundaneState mundane;
  Port port;
  TickHooks hooks;
  // The form opens over a bare platform::Form. Each iteration refreshes the comparison and then
  // advances the chart's second.
  TForm8 form(state, mundane, port, hooks);
  platform::Form main;
  form.Open(main);
  for (auto _ : bench) {
    form.RefreshMundaneComparison();
    // The increment comes before the modulo, so 59 becomes 60 and then 0, and the second cycles
    // through 0 to 59.
    ++state.chart.chartTime.second %= 60;
  }
  form.Hide();
}
BENCHMARK(TickWithWindowOpen)->Repetitions(5)->ReportAggregatesOnly(true);

// The longest constant verdict found at Budapest with the default orbs:
// forward from 1955-07-21 05:25:30, one evaluation per sample.
void LongestSearch(benchmark::State& bench) {
  // Only the place is looked up here. Each sample evaluates just the verdict rows at the moment it
  // is given and returns the match state.
  MundaneState mundane;
  LookUpMundanePlace(mundane, "Budapest");
  const VerdictAt verdictAt = [&mundane](int32_t day, int32_t hour, int32_t minute,
                                         int32_t second) {
    EvaluateHouseAnalogiesAt(mundane, day, hour, minute, second, AnalogyRows::kVerdictOnly);
    return mundane.analogies.mundaneMatchState;
  };
  int64_t samples = 0;
  for (auto _ : bench) {
    const SearchResult result = FindVerdictChange(
        SearchDirection::kForward, {1955, 7, 21, 5, 25, 30}, verdictAt, [] { return true; });
    samples = result.samples;
    bench.counters["found_day"] = result.moment.day;
    // The time found is packed as hhmmss: 5:25:30 gives 50000 + 2500 + 30 = 52530.
    bench.counters["found_hms"] =
        result.moment.hour * 10000 + result.moment.minute * 100 + result.moment.second;
  }
  bench.counters["samples"] = static_cast<double>(samples);
  // The sample count of the last iteration is multiplied by the iteration count, and kIsRate
  // divides that by the elapsed time.
  bench.counters["samples_per_s"] =
      benchmark::Counter(static_cast<double>(samples) * static_cast<double>(bench.iterations()),
                         benchmark::Counter::kIsRate);
}
// The count is fixed at three iterations because each search runs long.
BENCHMARK(LongestSearch)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  FillBuiltInTables();
  // The default orbs are set after the tables are filled; the longest search depends on them.
  orbTable = defaultOrbTable;
  platform::Application app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
