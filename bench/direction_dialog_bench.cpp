// One change handler of the tertiary / ingress date dialog in each mode (the
// natal cast on a copy and the search it runs at every change), and the
// return list's rebuild of ten rows.

#include <benchmark/benchmark.h>

#include "chartwindow/program_state.h"
#include "engine/recompute.h"
#include "platform/application.h"
#include "platform/spin_edit.h"
#include "tables/tables.h"
#include "techniques/direction_date_dialog.h"
#include "techniques/return_list.h"
#include "techniques/technique_state.h"

namespace {

using namespace kelmora;

void DialogHandler(benchmark::State& bench, bool tertiary) {
  ProgramState state;
  TechniqueState techniques;
  state.chart.chartTime = {1970, 4, 10, 8, 20, 0};
  state.chart.chartPlaceName = "Budapest";
  RecomputeChart(state.chart, state.shown);
  state.tertiaryMode = tertiary;
  TForm3 dialog(state, techniques);
  dialog.SpinEditEv1->SetValue(2000);
  dialog.SpinEditHo1->SetValue(tertiary ? 6 : 4);
  // The ingress walk is longest for a target just before the birthday.
  dialog.SpinEditNap1->SetValue(tertiary ? 15 : 8);
  for (auto _ : bench) {
    dialog.SpinEditEv1Change(nullptr);
    benchmark::DoNotOptimize(techniques.solarIngressText);
  }
}
void TertiaryHandler(benchmark::State& bench) { DialogHandler(bench, true); }
void IngressHandler(benchmark::State& bench) { DialogHandler(bench, false); }
BENCHMARK(TertiaryHandler)->Unit(benchmark::kMicrosecond);
BENCHMARK(IngressHandler)->Unit(benchmark::kMicrosecond);

void SolarReturnList(benchmark::State& bench) {
  for (auto _ : bench) {
    DateNumbers start{2000, 3, 19};
    benchmark::DoNotOptimize(FindReturnRows(kSun, 1000, start));
  }
}
BENCHMARK(SolarReturnList)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  FillBuiltInTables();
  platform::Application app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
