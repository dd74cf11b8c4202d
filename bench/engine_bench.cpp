// The chart engine's full recompute (twelve steps with their shown copies)
// for Budapest (and for the atlas's last place) at a fixed moment, beside the same ten apparent
// longitudes and the Placidus cusps computed on the fly with libnova's theories.

#include <benchmark/benchmark.h>

#include "engine/recompute.h"
#include "tables/tables.h"
#include "tests/engine/libnova_chart.h"

namespace {

using namespace kelmora;

void FullRecompute(benchmark::State& bench) {
  FillBuiltInTables();
  ChartState state;
  state.chartPlaceName = "Budapest";
  ShownChart shown;
  for (auto _ : bench) {
    state.chartTime = {2000, 1, 1, 12, 0, 0};
    RecomputeChart(state, shown);
    benchmark::DoNotOptimize(state.planetHouses);
    benchmark::DoNotOptimize(shown.aspectDirections);
  }
}
BENCHMARK(FullRecompute)->Repetitions(10)->ReportAggregatesOnly(true);

// The same for the atlas's last place: the look-up costs the same for every
// name.
void FullRecomputeLastAtlasPlace(benchmark::State& bench) {
  FillBuiltInTables();
  ChartState state;
  state.chartPlaceName = atlas[Atlas::high].name;
  ShownChart shown;
  for (auto _ : bench) {
    state.chartTime = {2000, 1, 1, 12, 0, 0};
    RecomputeChart(state, shown);
    benchmark::DoNotOptimize(state.planetHouses);
    benchmark::DoNotOptimize(shown.aspectDirections);
  }
}
BENCHMARK(FullRecomputeLastAtlasPlace)->Repetitions(10)->ReportAggregatesOnly(true);

void MundaneRecompute(benchmark::State& bench) {
  FillBuiltInTables();
  ChartState state;
  state.chartPlaceName = "Budapest";
  ShownChart shown;
  for (auto _ : bench) {
    state.chartTime = {2000, 1, 1, 12, 0, 0};
    RecomputeMundaneChart(state, shown);
    benchmark::DoNotOptimize(state.planetHouses);
  }
}
BENCHMARK(MundaneRecompute)->Repetitions(10)->ReportAggregatesOnly(true);

void LibnovaOnTheFly(benchmark::State& bench) {
  // 2000-01-01 11:00 UT in Budapest (19 deg 4' E, 47 deg 30' N).
  const double jdUt = 2451544.5 + 11.0 / 24;
  for (auto _ : bench) {
    reference::Chart chart = reference::ComputeChart(jdUt, 63.8, 68640 / 3600.0, 47.5);
    benchmark::DoNotOptimize(chart);
  }
}
BENCHMARK(LibnovaOnTheFly)->Repetitions(10)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
