// The primary-direction list: a run over all 3661 days and a run that ends
// at its 22nd line, for the Budapest chart of 1990-02-10 12:00; and the
// day's four directed angles with their hits alone.

#include <benchmark/benchmark.h>

#include "tables/tables.h"
#include "techniques/primary_direction_list.h"
#include "tests/support/cast_chart.h"

namespace {

using namespace kelmora;

ProgramState& BudapestChart() {
  static ProgramState state = [] {
    FillBuiltInTables();
    return test::CastChartAt("Budapest", {1990, 2, 10, 12, 0, 0});
  }();
  return state;
}

void ListRun(benchmark::State& bench, int32_t year, PrimaryDirectionChart chart) {
  qsizetype lines = 0;
  for (auto _ : bench) {
    const QStringList list = BuildPrimaryDirectionList(chart, year, 1, 1);
    lines = list.size();
    benchmark::DoNotOptimize(list);
  }
  bench.counters["lines"] = static_cast<double>(lines);
}

// From 1989.01.01: fewer than 22 lines, so every one of the 3661 days runs.
void FullRun(benchmark::State& bench) {
  ListRun(bench, 1989, PrimaryDirectionChartOf(BudapestChart()));
}
BENCHMARK(FullRun)->Unit(benchmark::kMillisecond)->Repetitions(10)->ReportAggregatesOnly(true);

// Aspect points everywhere a directed Midheaven comes, each body in turn:
// the run ends at its 22nd line, after 22 solar-return searches and casts.
void TwentyTwoLineRun(benchmark::State& bench) {
  static AspectPointTable dense = [] {
    AspectPointTable points = BudapestChart().aspectPoints;
    for (int body = 1; body <= kBodyCount; ++body) {
      for (int k = 1; k <= kAspectPointCount; ++k) {
        points[body][k] = 80 + 0.13 * (body - 1) + 1.3 * (k - 1) * 0.1;
      }
    }
    return points;
  }();
  PrimaryDirectionChart chart = PrimaryDirectionChartOf(BudapestChart());
  chart.aspectPoints = &dense;
  ListRun(bench, 1989, chart);
}
BENCHMARK(TwentyTwoLineRun)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(10)
    ->ReportAggregatesOnly(true);

// One day's four angles with their windows and hits.
void OneDay(benchmark::State& bench) {
  const ProgramState& state = BudapestChart();
  const double natalRa = ComputeNatalMcRightAscension(state.shown.shownHouseCusps[10]).value;
  const ObliqueAscensionRow row = BuildObliqueAscensionRow(state.chart.chartLatitude);
  const double orb = PrimaryDirectionOrb();
  DirectionHits hits;
  int32_t age = 0;
  for (auto _ : bench) {
    const double arc = DirectionArc(++age % 30000);
    for (DirectionColumn column : kDirectionColumns) {
      const DirectedPoint point = ComputeDirectedPoint(column, natalRa, arc, row);
      CollectAspectPointHits(state.aspectPoints, DirectionWindowAround(point.longitude, orb), hits);
      benchmark::DoNotOptimize(hits);
    }
  }
}
BENCHMARK(OneDay)->Repetitions(10)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
