// The life events' searches: the Sun's house in the last solar return for a
// full table of 20 events (aim: 100 µs in all), and the crossing search's
// longest walk, about a year back (aim: 20 µs).
#include <benchmark/benchmark.h>

#include "chartdata/birth_data.h"
#include "chartdata/life_event_edits.h"
#include "engine/crossing_search.h"
#include "engine/solar_return.h"
#include "tables/tables.h"
#include "tests/chartdata/checks_birth.h"

namespace kelmora {
namespace {

BirthData Birth() { return test::ChecksBirth(); }

void SunHouseOfTwentyEvents(benchmark::State& state) {
  FillBuiltInTables();
  const double natalSun = NatalSunArcsec(Birth());
  LifeEventRows events{};
  for (int r = 1; r <= kMaxLifeEvents; ++r) {
    LifeEvent& e = events[r];
    e.time.year = 1980 + r * 2;
    e.time.month = (r % 12) + 1;
    e.time.day = 15;
    e.time.hour = 10;
    e.zone = 1;
    e.longitudeDegrees = 19;
    e.longitudeMinutes = 4;
    e.latitudeDegrees = 47;
    e.latitudeMinutes = 30;
  }
  for (auto _ : state) {
    int32_t sum = 0;
    for (int r = 1; r <= kMaxLifeEvents; ++r) sum += SolarReturnHouseOfEvent(events[r], natalSun);
    benchmark::DoNotOptimize(sum);
  }
}
BENCHMARK(SunHouseOfTwentyEvents)->Unit(benchmark::kMicrosecond);

void CrossingSearchOver366Days(benchmark::State& state) {
  FillBuiltInTables();
  // The Sun one arc-second past its place at 0h of the day after the walk's
  // first day: walking back, the walk meets that longitude only a year
  // earlier, after some 365 days, the longest walk with a hit.
  const int32_t start = 30000;
  const double target = ephemerisTable[start].longitudes[1] + 1;
  for (auto _ : state) {
    benchmark::DoNotOptimize(FindCrossingBackward(kSun, target, start - 1, kSolarReturnSearchDays));
  }
}
BENCHMARK(CrossingSearchOver366Days)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace kelmora

BENCHMARK_MAIN();
