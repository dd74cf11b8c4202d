#pragma once
// The chart file: a plain run of 628-byte records with no header. Record 0
// holds the chart (its name, moment, zone, place, note, the number of life
// events and the media mark); record i holds life event i. Integers are
// little-endian int32; texts are counted (one length byte, then the
// characters in Windows-1250).
//
// Everything here is pure: records and files are built from values and read
// back into values, so the commands can check a whole file before they store
// anything, and a fuzz target can call DecodeChartFile on any bytes.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "chartdata/life_event.h"
#include "engine/chart_state.h"

namespace kelmora {

inline constexpr int kChartRecordSize = 628;
inline constexpr int kShortTextCapacity = 32;  // name and place
inline constexpr int kLongTextCapacity = 255;  // note and flag or house text

// One length byte, then room for Capacity characters; the bytes behind the
// text carry no meaning.
template <int Capacity>
struct CountedText {
  uint8_t length;
  char characters[Capacity];
};

struct ChartFileRecord {
  CountedText<kShortTextCapacity> name;
  uint8_t alignment1[3];
  ClockTime time;
  int32_t zone;        // whole hours east
  int32_t summerTime;  // hours, 0 or 1
  CountedText<kShortTextCapacity> place;
  uint8_t alignment2[3];
  int32_t longitude;                    // arc-seconds, east positive
  int32_t latitude;                     // arc-seconds, north positive
  CountedText<kLongTextCapacity> note;  // the chart's note, or the event's house analogies
  int32_t countOrIndex;                 // the number of events, or the event's own number
  CountedText<kLongTextCapacity> flagOrHouseText;  // the media mark, or the Sun's house
};

static_assert(std::endian::native == std::endian::little, "the record's int32 are little-endian");
static_assert(sizeof(ChartFileRecord) == kChartRecordSize);
static_assert(offsetof(ChartFileRecord, name) == 0);
static_assert(offsetof(ChartFileRecord, alignment1) == 33);
static_assert(offsetof(ChartFileRecord, time.year) == 36);
static_assert(offsetof(ChartFileRecord, time.month) == 40);
static_assert(offsetof(ChartFileRecord, time.day) == 44);
static_assert(offsetof(ChartFileRecord, time.hour) == 48);
static_assert(offsetof(ChartFileRecord, time.minute) == 52);
static_assert(offsetof(ChartFileRecord, time.second) == 56);
static_assert(offsetof(ChartFileRecord, zone) == 60);
static_assert(offsetof(ChartFileRecord, summerTime) == 64);
static_assert(offsetof(ChartFileRecord, place) == 68);
static_assert(offsetof(ChartFileRecord, alignment2) == 101);
static_assert(offsetof(ChartFileRecord, longitude) == 104);
static_assert(offsetof(ChartFileRecord, latitude) == 108);
static_assert(offsetof(ChartFileRecord, note) == 112);
static_assert(offsetof(ChartFileRecord, countOrIndex) == 368);
static_assert(offsetof(ChartFileRecord, flagOrHouseText) == 372);

// What the chart record carries.
struct ChartRecordValues {
  QString name;
  ClockTime time;  // the chart's zone clock time, summer hour included
  int32_t zone = 0;
  int32_t summerTime = 0;
  QString place;
  int32_t longitude = 0;
  int32_t latitude = 0;
  QString note;  // line breaks as "\n"; CR LF in the file
  int32_t eventCount = 0;
  QString mediaFlag;  // "H..." marks a chart with a media side file

  bool operator==(const ChartRecordValues&) const = default;
};

// A whole chart file as read: the chart and its events 1..eventCount
// (events[0] is event 1).
struct ChartFileContents {
  ChartRecordValues chart;
  std::vector<LifeEvent> events;
};

// Each packs into a zeroed record; texts are cut after encoding to 32 or 255
// bytes.
void PackChartRecord(ChartFileRecord& record, const ChartRecordValues& values);
void PackEventRecord(ChartFileRecord& record, const LifeEvent& event, int32_t index);

// The chart record's values (a length byte above its field is held to it).
ChartRecordValues UnpackChartRecord(const ChartFileRecord& record);
// The event of an event record; nothing when its house text is no whole
// number. The record's own number is not read.
std::optional<LifeEvent> UnpackEventRecord(const ChartFileRecord& record);

// The file of a chart with events 1..chart.eventCount of `events`:
// (1 + count) * 628 bytes. A count outside 0..20 raises std::invalid_argument.
QByteArray EncodeChartFile(const ChartRecordValues& chart, const LifeEventRows& events);

// The chart and events of a file, or nothing when it is no sound chart file:
// shorter than its records, an event count outside 0..20, a length byte
// beyond its field, or a house text that is no whole number. Bytes behind
// the last event record are not looked at.
std::optional<ChartFileContents> DecodeChartFile(QByteArrayView bytes);

// The number of bytes DecodeChartFile reads of a file whose chart record
// holds `count` (nothing when the count is outside 0..20).
std::optional<int64_t> ChartFileSizeForCount(int32_t count);

}  // namespace kelmora
