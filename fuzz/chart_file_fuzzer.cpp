// The chart-file reader on any bytes: it gives a chart or nothing, never a
// crash. What it reads can be written and read back with the same numbers
// and events (writing may cut a text at its field's length or turn lone
// line ends into CR LF, so the texts are not compared).

#include <QByteArray>
#include <QByteArrayView>
#include <cstdint>
#include <cstdlib>
#include <optional>

#include "chartdata/chart_file_record.h"

namespace {

QByteArray Written(const kelmora::ChartFileContents& contents) {
  kelmora::LifeEventRows rows{};
  for (size_t i = 0; i < contents.events.size(); ++i) {
    rows[static_cast<int>(i) + 1] = contents.events[i];
  }
  return kelmora::EncodeChartFile(contents.chart, rows);
}

kelmora::ChartFileContents WithoutTexts(kelmora::ChartFileContents contents) {
  contents.chart.name.clear();
  contents.chart.place.clear();
  contents.chart.note.clear();
  contents.chart.mediaFlag.clear();
  for (kelmora::LifeEvent& event : contents.events) {
    event.name.clear();
    event.houseAnalogies.clear();
    event.place.clear();
  }
  return contents;
}

bool SameNumbers(const kelmora::ChartFileContents& a, const kelmora::ChartFileContents& b) {
  const kelmora::ChartFileContents x = WithoutTexts(a);
  const kelmora::ChartFileContents y = WithoutTexts(b);
  return x.chart == y.chart && x.events == y.events;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const auto bytes =
      QByteArrayView(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  const std::optional<kelmora::ChartFileContents> read = kelmora::DecodeChartFile(bytes);
  if (!read) return 0;
  const std::optional<kelmora::ChartFileContents> again = kelmora::DecodeChartFile(Written(*read));
  if (!again || !SameNumbers(*read, *again)) std::abort();
  return 0;
}
