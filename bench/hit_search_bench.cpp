// The personar and return searches over the whole table, and filling the
// Sun-passage dialog with the atlas and a full list.
#include <benchmark/benchmark.h>

#include <QStringList>

#include "chartwindow/program_state.h"
#include "platform/application.h"
#include "tables/tables.h"
#include "techniques/hit_search.h"
#include "techniques/transit_dialog.h"

namespace kelmora {
namespace {

void BM_MoonReturnsFrom1900(benchmark::State& state) {
  // The result goes to DoNotOptimize so that the search is not dropped.
  for (auto _ : state) benchmark::DoNotOptimize(FindReturns(kMoon, 500000, 1));
}
BENCHMARK(BM_MoonReturnsFrom1900)->Unit(benchmark::kMillisecond);

void BM_SunPassageWithoutHit(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(FindSunPassages(1296000, 1));
}
BENCHMARK(BM_SunPassageWithoutHit)->Unit(benchmark::kMillisecond);

void BM_FillDialog(benchmark::State& state) {
  ProgramState program;
  TForm14 dialog(program);
  QStringList names;
  // The atlas is read from index 1 to 3138. The names and the hits are built once, outside the
  // loop.
  for (int i = 1; i <= 3138; ++i) names.append(QString::fromUtf8(atlas[i].name));
  const std::vector<Hit> hits = FindReturns(kMoon, 500000, 1);
  // Only the clear and refill of the place box and the hit list is timed, with each hit formatted
  // by HitLine.
  for (auto _ : state) {
    dialog.ComboBoxHelyseg1->ClearItems();
    dialog.ComboBoxHelyseg1->SetItems(names);
    dialog.ListBox1->Clear();
    for (const Hit& hit : hits) dialog.ListBox1->AddItem(HitLine(hit, true));
  }
}
BENCHMARK(BM_FillDialog)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kelmora

int main(int argc, char** argv) {
  // The offscreen platform is set only when QT_QPA_PLATFORM is empty, so a platform given in the
  // environment is kept.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  kelmora::FillBuiltInTables();
  kelmora::platform::Application app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  return 0;
}
