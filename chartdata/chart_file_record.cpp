/*
 * Converts between chart file records and values. The pack functions fill a zeroed ChartFileRecord
 * from chart or event values, and the unpack functions read the values back. EncodeChartFile and
 * DecodeChartFile join records into a whole file and split one again. Texts pass through
 * Windows-1250 into counted fields, and notes switch between "\n" and CR LF. Decoding checks every
 * length byte, the event count and each house text, so any run of bytes gives either complete
 * contents or nothing.
 */
#include "chartdata/chart_file_record.h"

#include <cstring>
#include <stdexcept>

#include "platform/number_text.h"
#include "platform/windows1250.h"

namespace kelmora {
namespace {

// The memo writes its line breaks as "\n"; the file keeps CR LF.
QString ToFileLineBreaks(const QString& text) {
  QString result = text;
  // Collapsing CR LF first keeps a text that already holds CR LF from becoming CR CR LF:
  // "a\r\nb\nc" gives "a\r\nb\r\nc".
  result.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  result.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
  return result;
}

QString FromFileLineBreaks(const QString& text) {
  QString result = text;
  // A lone CR is left as it is.
  result.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  return result;
}

template <int Capacity>
void PackText(CountedText<Capacity>& field, const QString& text) {
  QByteArray bytes = platform::ToWindows1250(text);
  // The cut counts encoded bytes, so a long name keeps only its first 32 bytes. The bytes behind
  // the text stay zero from the zeroed record.
  if (bytes.size() > Capacity) bytes.truncate(Capacity);
  field.length = static_cast<uint8_t>(bytes.size());
  std::memcpy(field.characters, bytes.constData(), static_cast<size_t>(bytes.size()));
}

template <int Capacity>
bool LengthFits(const CountedText<Capacity>& field) {
  return field.length <= Capacity;
}

template <int Capacity>
QString UnpackText(const CountedText<Capacity>& field) {
  // Holds a length byte above its field, for example 200 in a 32-byte name, to the field's size,
  // so the read never runs past the field.
  const int length = field.length <= Capacity ? field.length : Capacity;
  return platform::FromWindows1250(QByteArrayView(field.characters, length));
}

// Degrees and minutes as the event table keeps them, in arc-seconds; the
// sum is taken in 64 bits and wraps into int32 as the file's field does.
int32_t ArcSeconds(int32_t degrees, int32_t minutes) {
  // Worked number: 19 degrees 30 minutes gives 68400 + 1800 = 70200. Taking the product in 64 bits
  // keeps the int32 multiplication itself from overflowing.
  return static_cast<int32_t>(static_cast<int64_t>(degrees) * 3600 +
                              static_cast<int64_t>(minutes) * 60);
}

bool FieldsFit(const ChartFileRecord& record) {
  return LengthFits(record.name) && LengthFits(record.place) && LengthFits(record.note) &&
         LengthFits(record.flagOrHouseText);
}

ChartFileRecord RecordAt(QByteArrayView bytes, int64_t index) {
  ChartFileRecord record;
  // Record i starts at i * 628. The caller has made sure the bytes reach that far.
  std::memcpy(&record, bytes.data() + index * kChartRecordSize, kChartRecordSize);
  return record;
}

// The chart and the event records keep their name, moment, zone, summer
// hour and place in the same fields.
template <typename Values>
void PackSharedFields(ChartFileRecord& record, const Values& values) {
  // Zeroing first clears the padding and the bytes behind each text, so equal values always pack
  // to equal bytes.
  record = ChartFileRecord{};
  PackText(record.name, values.name);
  record.time = values.time;
  record.zone = values.zone;
  record.summerTime = values.summerTime;
  PackText(record.place, values.place);
}

template <typename Values>
void UnpackSharedFields(const ChartFileRecord& record, Values& values) {
  values.name = UnpackText(record.name);
  values.time = record.time;
  values.zone = record.zone;
  values.summerTime = record.summerTime;
  values.place = UnpackText(record.place);
}

}  // namespace

void PackChartRecord(ChartFileRecord& record, const ChartRecordValues& values) {
  PackSharedFields(record, values);
  record.longitude = values.longitude;
  record.latitude = values.latitude;
  PackText(record.note, ToFileLineBreaks(values.note));
  record.countOrIndex = values.eventCount;
  PackText(record.flagOrHouseText, values.mediaFlag);
}

void PackEventRecord(ChartFileRecord& record, const LifeEvent& event, int32_t index) {
  PackSharedFields(record, event);
  // Stored in arc-seconds; UnpackEventRecord splits the value back into degrees and minutes.
  record.longitude = ArcSeconds(event.longitudeDegrees, event.longitudeMinutes);
  record.latitude = ArcSeconds(event.latitudeDegrees, event.latitudeMinutes);
  PackText(record.note, ToFileLineBreaks(event.houseAnalogies));
  // The row number is written here, but UnpackEventRecord never reads it.
  record.countOrIndex = index;
  // The house is written as decimal text, for example 7 as "7", and read back with StrToInt.
  PackText(record.flagOrHouseText, platform::IntToStr(event.solarReturnHouse));
}

ChartRecordValues UnpackChartRecord(const ChartFileRecord& record) {
  ChartRecordValues values;
  UnpackSharedFields(record, values);
  values.longitude = record.longitude;
  values.latitude = record.latitude;
  values.note = FromFileLineBreaks(UnpackText(record.note));
  // Taken as it stands; DecodeChartFile has already checked that the count is within 0..20.
  values.eventCount = record.countOrIndex;
  values.mediaFlag = UnpackText(record.flagOrHouseText);
  return values;
}

std::optional<LifeEvent> UnpackEventRecord(const ChartFileRecord& record) {
  LifeEvent event;
  UnpackSharedFields(record, event);
  // Both parts cut toward zero, so both carry the value's sign.
  event.longitudeDegrees = record.longitude / 3600;
  // Example: 70200 gives 19 and (70200 - 68400) / 60 = 30, and -70200 gives -19 and -30. Seconds
  // below a whole minute are dropped.
  event.longitudeMinutes = (record.longitude - event.longitudeDegrees * 3600) / 60;
  event.latitudeDegrees = record.latitude / 3600;
  event.latitudeMinutes = (record.latitude - event.latitudeDegrees * 3600) / 60;
  event.houseAnalogies = FromFileLineBreaks(UnpackText(record.note));
  try {
    // When StrToInt raises ConvertError, the whole record is refused rather than kept with a
    // default house.
    event.solarReturnHouse = platform::StrToInt(UnpackText(record.flagOrHouseText));
  } catch (const platform::ConvertError&) {
    return std::nullopt;
  }
  return event;
}

std::optional<int64_t> ChartFileSizeForCount(int32_t count) {
  if (count < 0 || count > kMaxLifeEvents) return std::nullopt;
  // Computed in 64 bits: a count of 3 gives 4 * 628 = 2512 bytes, and a count of 0 gives 628.
  return (1 + static_cast<int64_t>(count)) * kChartRecordSize;
}

QByteArray EncodeChartFile(const ChartRecordValues& chart, const LifeEventRows& events) {
  const std::optional<int64_t> size = ChartFileSizeForCount(chart.eventCount);
  // The check comes before reserve, so a negative count never reaches the size arithmetic.
  if (!size) throw std::invalid_argument("EncodeChartFile: event count outside 0..20");
  QByteArray bytes;
  bytes.reserve(static_cast<qsizetype>(*size));
  ChartFileRecord record;
  PackChartRecord(record, chart);
  bytes.append(reinterpret_cast<const char*>(&record), kChartRecordSize);
  // Rows are numbered from 1, as LifeEventRows is. The one record is reused because
  // PackEventRecord zeroes it each time.
  for (int32_t i = 1; i <= chart.eventCount; ++i) {
    PackEventRecord(record, events[i], i);
    bytes.append(reinterpret_cast<const char*>(&record), kChartRecordSize);
  }
  return bytes;
}

std::optional<ChartFileContents> DecodeChartFile(QByteArrayView bytes) {
  if (bytes.size() < kChartRecordSize) return std::nullopt;
  const ChartFileRecord chartRecord = RecordAt(bytes, 0);
  // The length bytes are checked before any text is unpacked.
  if (!FieldsFit(chartRecord)) return std::nullopt;
  const std::optional<int64_t> size = ChartFileSizeForCount(chartRecord.countOrIndex);
  // Checking the size before the loop keeps every RecordAt call inside the bytes.
  if (!size || bytes.size() < *size) return std::nullopt;

  ChartFileContents contents;
  contents.chart = UnpackChartRecord(chartRecord);
  for (int32_t i = 1; i <= chartRecord.countOrIndex; ++i) {
    const ChartFileRecord record = RecordAt(bytes, i);
    // One bad event record refuses the whole file, so the commands store nothing from it.
    if (!FieldsFit(record)) return std::nullopt;
    std::optional<LifeEvent> event = UnpackEventRecord(record);
    if (!event) return std::nullopt;
    contents.events.push_back(std::move(*event));
  }
  return contents;
}

}  // namespace kelmora
