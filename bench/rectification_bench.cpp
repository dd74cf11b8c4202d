// The rectification listing: 20 life events at the orbs 0.25° and 0.99°
// for the Budapest chart of 1975-06-15 14:30, and one solar-return search
// over its longest stretch with its cast.

#include <benchmark/benchmark.h>

#include "engine/day_numbers.h"
#include "engine/solar_return.h"
#include "tables/tables.h"
#include "techniques/rectification_listing.h"
#include "tests/support/cast_chart.h"

namespace {

using namespace kelmora;

ProgramState& BudapestChart() {
  // The chart is cast once, on the first call, with the tables filled inside so that filling
  // precedes casting. Both benchmarks share it.
  static ProgramState state = [] {
    FillBuiltInTables();
    return test::CastChartAt("Budapest", {1975, 6, 15, 14, 30, 0});
  }();
  return state;
}

const LifeEventTable& TwentyEvents() {
  static const LifeEventTable table = [] {
    LifeEventTable t;
    // The events are spread over the years from 1978 to 2016. For example, n = 4 gives year 1984,
    // month 1 + 4 % 12 = 5, and day 1 + 28 % 28 = 1.
    for (int n = 1; n <= kMaxLifeEvents; ++n) {
      LifeEvent& e = t.events[n];
      e.name = QStringLiteral("Esemény %1").arg(n);
      e.time.year = 1976 + 2 * n;
      e.time.month = 1 + n % 12;
      e.time.day = 1 + (7 * n) % 28;
      e.longitudeDegrees = 19;
      e.longitudeMinutes = 3;
      e.latitudeDegrees = 47;
      e.latitudeMinutes = 30;
    }
    // Both count and present are set, so the listing sees all twenty rows.
    t.count = kMaxLifeEvents;
    t.present = true;
    return t;
  }();
  return table;
}

void Listing(benchmark::State& bench) {
  const RectificationChart chart = RectificationChartOf(BudapestChart());
  // The orb is the benchmark argument, 25 or 99.
  const int32_t orb = static_cast<int32_t>(bench.range(0));
  qsizetype hits = 0;
  for (auto _ : bench) {
    const RectificationListing listing = BuildRectificationListing(chart, TwentyEvents(), orb);
    // Hits are counted as the number of '(' in all the time lines joined together.
    hits = listing.times.join(QString()).count(QLatin1Char('('));
    benchmark::DoNotOptimize(listing);
  }
  bench.counters["hits"] = static_cast<double>(hits);
}
BENCHMARK(Listing)->Arg(25)->Arg(99)->Unit(benchmark::kMicrosecond);

// The day after the return: the search walks back over 366 days.
void LongestSolarReturn(benchmark::State& bench) {
  // The natal Sun longitude is multiplied by 3600 before it is passed to the search.
  const double sun = BudapestChart().chart.planetLongitudes[kSun] * 3600;
  int32_t year = 2001, month = 6, day = 14;
  const int32_t start = DayNumberOfDate(year, month, day);
  int32_t house = 0;
  for (auto _ : bench) {
    house = SunHouseInLastSolarReturn(sun, start, 171000, 68580);
    benchmark::DoNotOptimize(house);
  }
  // Reports the house from the last iteration; every iteration passes the same arguments.
  bench.counters["house"] = house;
}
BENCHMARK(LongestSolarReturn)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
