// The converter's reading of the monthly ephemeris text: the input is the
// text, one line per line, in Windows-1250 as the converter reads it. Every
// day line ends with its values written; a sign asked for is answered with a
// letter from the input.

#include <QByteArray>
#include <QList>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <stdexcept>

#include "platform/scripted_responder.h"
#include "platform/windows1250.h"
#include "tools/ephemconv/day_line_conversion.h"

namespace {

class CountingSink : public kelmora::ephemconv::DayLineSink {
 public:
  void WriteValue(int32_t) override { ++values; }
  void EndDayLine(const QString& memoLine, const QString& textLine) override {
    if (memoLine.isEmpty() || textLine.isEmpty()) std::abort();
    // A date, a sidereal time and thirteen bodies: fifteen values a day.
    if (values != 15) std::abort();
    values = 0;
  }
  int values = 0;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  kelmora::platform::ScriptedResponder responder;
  kelmora::platform::ResponderScope scope(responder);
  responder.onInput = [&](const kelmora::platform::InputRequest&) {
    return std::optional<QString>(size > 0 ? QString(QChar(data[0])) : QString());
  };
  CountingSink sink;
  kelmora::ephemconv::DayLineConversion conversion(sink);
  try {
    for (const QByteArray& line : bytes.split('\n')) {
      QByteArray text = line;
      text.replace('\r', QByteArray());
      conversion.TreatLine(kelmora::platform::FromWindows1250(text));
    }
  } catch (const std::exception&) {
    // A field that is no number ends the run with its message, as the
    // converter's button does: a refusal, not a finding.
  }
  return 0;
}
