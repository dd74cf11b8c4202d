// The chart file's records: exact bytes of a small chart, the round trip of
// every field, the cuts, and files that are no sound chart file.

#include "chartdata/chart_file_record.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <cstring>
#include <initializer_list>

namespace kelmora {
namespace {

// Builds a byte array from a list of small integers, one byte each, so expected file contents can
// be written as plain values.
QByteArray Bytes(std::initializer_list<int> values) {
  QByteArray bytes;
  for (int v : values) bytes.append(static_cast<char>(v));
  return bytes;
}

// Compares a slice of the file with the expected bytes as spaced hex, so a failure shows both runs
// and the offset. The size check stops a slice that runs past the end from being compared as a
// shorter one.
void ExpectBytesAt(const QByteArray& file, int offset, const QByteArray& expected) {
  ASSERT_LE(offset + expected.size(), file.size());
  EXPECT_EQ(expected.toHex(' '), file.mid(offset, expected.size()).toHex(' ')) << "@" << offset;
}

// 68640 and 171000 arc-seconds are 19*3600+4*60 and 47*3600+30*60. The note holds a line break, so
// its stored form is longer than its text.
ChartRecordValues KovacsEva() {
  ChartRecordValues chart;
  chart.name = QStringLiteral("Kovács Éva");
  chart.time = {1975, 6, 15, 12, 0, 0};
  chart.zone = 1;
  chart.summerTime = 0;
  chart.place = QStringLiteral("Budapest");
  chart.longitude = 68640;
  chart.latitude = 171000;
  chart.note = QStringLiteral("Első sor\nMásodik");
  chart.eventCount = 1;
  chart.mediaFlag = QStringLiteral("H");
  return chart;
}

// The position is given as degree and minute pairs; packed, 20 and 9 become one count of
// 20*3600+9*60 = 72540 arc-seconds.
LifeEvent Marriage() {
  LifeEvent e;
  e.name = QStringLiteral("Házasság");
  e.time = {1990, 7, 1, 0, 30, 15};
  e.zone = 1;
  e.summerTime = 1;
  e.place = QStringLiteral("Szeged");
  e.longitudeDegrees = 20;
  e.longitudeMinutes = 9;
  e.latitudeDegrees = 46;
  e.latitudeMinutes = 15;
  e.houseAnalogies = QStringLiteral("VII,X");
  e.solarReturnHouse = 7;
  return e;
}

TEST(ChartFileRecordTest, ASmallChartHasTheseBytes) {
  LifeEventRows events{};
  events[1] = Marriage();
  const QByteArray file = EncodeChartFile(KovacsEva(), events);
  // Each record takes 628 bytes, and the file holds the chart record plus eventCount event
  // records; event rows are numbered from 1.
  ASSERT_EQ(2 * 628, file.size());

  // The name field starts with a length byte. It is followed by the text in a single-byte code
  // page: ten letters, accented ones included, fill eleven bytes.
  ExpectBytesAt(file, 0, Bytes({0x0a, 0x4b, 0x6f, 0x76, 0xe1, 0x63, 0x73, 0x20, 0xc9, 0x76, 0x61}));
  // Offsets 36 to 67 hold eight 32-bit values, low byte first: the six time fields, then zone and
  // summer hour. The out-of-range check below writes the hour at 48, the zone at 60 and the summer
  // hour at 64.
  ExpectBytesAt(file, 36, Bytes({0xb7, 0x07, 0, 0, 0x06, 0, 0, 0, 0x0f, 0, 0, 0, 0x0c, 0, 0, 0,
                                 0,    0,    0, 0, 0,    0, 0, 0, 0x01, 0, 0, 0, 0,    0, 0, 0}));
  ExpectBytesAt(file, 68, Bytes({0x08, 0x42, 0x75, 0x64, 0x61, 0x70, 0x65, 0x73, 0x74}));
  ExpectBytesAt(file, 104, Bytes({0x20, 0x0c, 0x01, 0x00, 0xf8, 0x9b, 0x02, 0x00}));
  // The note's line break is written as two bytes, so its length byte is one more than the text's
  // 16 characters.
  ExpectBytesAt(file, 112,
                Bytes({0x11, 0x45, 0x6c, 0x73, 0xf5, 0x20, 0x73, 0x6f, 0x72, 0x0d, 0x0a, 0x4d, 0xe1,
                       0x73, 0x6f, 0x64, 0x69, 0x6b}));
  // The event count sits at 368, the offset FileOf overwrites to give a file any count it likes.
  ExpectBytesAt(file, 368, Bytes({0x01, 0, 0, 0}));
  ExpectBytesAt(file, 372, Bytes({0x01, 0x48}));

  const QByteArray event = file.mid(628);
  ExpectBytesAt(event, 0, Bytes({0x08, 0x48, 0xe1, 0x7a, 0x61, 0x73, 0x73, 0xe1, 0x67}));
  ExpectBytesAt(event, 36, Bytes({0xc6, 0x07, 0, 0, 0x07, 0, 0, 0, 0x01, 0, 0, 0, 0, 0, 0, 0,
                                  0x1e, 0,    0, 0, 0x0f, 0, 0, 0, 0x01, 0, 0, 0, 1, 0, 0, 0}));
  ExpectBytesAt(event, 104, Bytes({0x5c, 0x1b, 0x01, 0x00, 0x64, 0x8a, 0x02, 0x00}));
  ExpectBytesAt(event, 112, Bytes({0x05, 0x56, 0x49, 0x49, 0x2c, 0x58}));
  ExpectBytesAt(event, 368, Bytes({0x01, 0, 0, 0}));
  // In an event record, offset 372 holds the solar-return house as text; this is the field the
  // bad-file cases patch.
  ExpectBytesAt(event, 372, Bytes({0x01, 0x37}));

  // Every record is packed into a zeroed buffer: nothing of the chart's
  // longer note shows behind the event's house text.
  EXPECT_EQ(QByteArray(256 - 6, '\0'), event.mid(118, 256 - 6));
  // The name field is one length byte and 32 bytes of text. Bytes 33 to 35 are padding before the
  // time block at 36 and must be zero.
  EXPECT_EQ(QByteArray(3, '\0'), file.mid(33, 3));
}

TEST(ChartFileRecordTest, SaveThenOpenGivesBackEveryField) {
  struct Case {
    int count;
    const char* flag;
  };
  // Counts 0, 1 and 20 cover no events, one event and the full table, each with another media
  // flag, an empty one included.
  for (const Case c : {Case{0, ""}, Case{1, "H"}, Case{20, "h"}}) {
    ChartRecordValues chart = KovacsEva();
    chart.eventCount = c.count;
    chart.mediaFlag = QString::fromUtf8(c.flag);
    chart.longitude = -3660;
    chart.latitude = -30;
    LifeEventRows events{};
    // All 20 rows are filled even when the count is lower; the size check shows that only the
    // first count rows are written.
    for (int i = 1; i <= 20; ++i) {
      LifeEvent& e = events[i];
      e = Marriage();
      e.name = QStringLiteral("Esemény %1").arg(i);
      e.time.day = i;
      e.longitudeDegrees = -i;  // degrees and minutes with one sign, as the file gives them back
      e.longitudeMinutes = -(i % 60);
      e.latitudeDegrees = 0;
      e.latitudeMinutes = -i;
      // Row 3 gets an empty house list and row 5 an empty place, so empty texts are tested once
      // the count reaches them.
      e.houseAnalogies = i == 3 ? QString() : QStringLiteral("I,2,\nIV");
      e.place = i == 5 ? QString() : e.place;
      e.solarReturnHouse = i % 13 - 1;  // -1 and 0 too
    }
    const QByteArray file = EncodeChartFile(chart, events);
    EXPECT_EQ((1 + c.count) * 628, file.size());
    const std::optional<ChartFileContents> read = DecodeChartFile(file);
    ASSERT_TRUE(read.has_value()) << c.count;
    EXPECT_EQ(chart, read->chart);
    ASSERT_EQ(static_cast<size_t>(c.count), read->events.size());
    for (int i = 1; i <= c.count; ++i) EXPECT_EQ(events[i], read->events[i - 1]) << i;
  }
}

TEST(ChartFileRecordTest, TextsAreCutAfterEncodingAndPairsComeBackAsArcSeconds) {
  ChartRecordValues chart;
  chart.name = QString(40, QChar(0x151));  // "ő": one byte in the code page
  chart.place = QString(32, QLatin1Char('p'));
  chart.note = QString(300, QLatin1Char('n'));
  chart.mediaFlag = QStringLiteral("H") + QString(254, QLatin1Char('f'));
  const std::optional<ChartFileContents> read = DecodeChartFile(EncodeChartFile(chart, {}));
  ASSERT_TRUE(read.has_value());
  // The name is cut to 32 bytes after conversion to the code page; this letter takes one byte
  // there, so 32 letters come back.
  EXPECT_EQ(QString(32, QChar(0x151)), read->chart.name);
  EXPECT_EQ(chart.place, read->chart.place);
  EXPECT_EQ(QString(255, QLatin1Char('n')), read->chart.note);
  EXPECT_EQ(chart.mediaFlag, read->chart.mediaFlag);

  // A line break counts two characters in the file.
  chart.note = QString(254, QLatin1Char('a')) + QStringLiteral("\nb");
  ChartFileRecord record;
  PackChartRecord(record, chart);
  // 254 letters, a two-byte break and one more letter make 257 bytes, so the stored length stops
  // at 255.
  EXPECT_EQ(255, record.note.length);

  // -1 degree with 30 minutes is -1800 arc-seconds: it comes back as
  // 0 degrees and -30 minutes; -5400 as -1 and -30; 3659 as 1 and 0.
  struct Pair {
    int32_t degrees, minutes, stored, degreesBack, minutesBack;
  };
  // Each pair is stored as degrees*3600 + minutes*60, with each part keeping its own sign. Reading
  // back divides with truncation toward zero: -5400 gives -1 degree and a remainder of -1800
  // seconds, which is -30 minutes.
  for (const Pair p : {Pair{-1, 30, -1800, 0, -30}, Pair{-1, -30, -5400, -1, -30},
                       Pair{1, 0, 3600, 1, 0}, Pair{-1, -1, -3660, -1, -1}}) {
    LifeEvent e;
    e.longitudeDegrees = p.degrees;
    e.longitudeMinutes = p.minutes;
    PackEventRecord(record, e, 1);
    EXPECT_EQ(p.stored, record.longitude);
    const std::optional<LifeEvent> back = UnpackEventRecord(record);
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(p.degreesBack, back->longitudeDegrees);
    EXPECT_EQ(p.minutesBack, back->longitudeMinutes);
  }
  // 3659 is one degree and 59 seconds; the leftover seconds are dropped, not rounded up to a
  // minute.
  record.longitude = 3659;
  EXPECT_EQ(1, UnpackEventRecord(record)->longitudeDegrees);
  EXPECT_EQ(0, UnpackEventRecord(record)->longitudeMinutes);
}

// Bytes of a file with the chart record and `records` event records whose
// chart record says `count`.
QByteArray FileOf(int32_t count, int records) {
  ChartRecordValues chart = KovacsEva();
  // Encoding with count 0 produces only the chart record. The wanted count is then copied over
  // offset 368 in host byte order, so the count and the records that follow can disagree.
  chart.eventCount = 0;
  QByteArray file = EncodeChartFile(chart, {});
  std::memcpy(file.data() + 368, &count, 4);
  LifeEventRows events{};
  events[1] = Marriage();
  chart.eventCount = 1;
  // The event record is cut from a one-event encode.
  const QByteArray eventRecord = EncodeChartFile(chart, events).mid(628);
  for (int i = 0; i < records; ++i) file += eventRecord;
  return file;
}

TEST(ChartFileRecordTest, FilesThatAreNoSoundChartFileGiveNothing) {
  struct Case {
    const char* what;
    QByteArray bytes;
    bool sound;
  };
  auto patched = [](QByteArray file, int offset, QByteArray bytes) {
    file.replace(offset, bytes.size(), bytes);
    return file;
  };
  const QByteArray one = FileOf(1, 1);
  // A sound file holds at least the chart record and as many event records as its count, and the
  // count must lie between 0 and 20; trailing bytes beyond that are accepted. A length byte above
  // its field's room fails, except the note's, which takes 255. An event's solar-return text must
  // be a number, and a negative one passes.
  const Case cases[] = {
      {"empty", QByteArray(), false},
      {"627 bytes", FileOf(0, 0).left(627), false},
      {"one record", FileOf(0, 0), true},
      {"longer than its count", FileOf(0, 0) + QByteArray(100, 'x'), true},
      {"count 2 with one record", FileOf(2, 1), false},
      {"count 21", FileOf(21, 21), false},
      {"count -1", FileOf(-1, 0), false},
      {"name length 33", patched(one, 0, Bytes({33})), false},
      {"place length 255", patched(one, 68, Bytes({255})), false},
      {"note length 255", patched(one, 112, Bytes({255})), true},
      {"event name length 255", patched(one, 628, Bytes({255})), false},
      {"house text empty", patched(one, 628 + 372, Bytes({0})), false},
      {"house text x", patched(one, 628 + 372, Bytes({1, 'x'})), false},
      {"house text -3", patched(one, 628 + 372, Bytes({2, '-', '3'})), true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.sound, DecodeChartFile(c.bytes).has_value()) << c.what;
  }
  // Values out of any range go through as stored.
  QByteArray hostile = FileOf(0, 0);
  // An hour of 2400 and values near the int32 limits: decoding checks no range on these fields.
  const int32_t values[] = {2400, -2000000000, 2000000000, 2000000000, -2000000000};
  std::memcpy(hostile.data() + 48, &values[0], 4);
  std::memcpy(hostile.data() + 60, &values[1], 4);
  std::memcpy(hostile.data() + 64, &values[2], 4);
  std::memcpy(hostile.data() + 104, &values[3], 4);
  std::memcpy(hostile.data() + 108, &values[4], 4);
  const std::optional<ChartFileContents> read = DecodeChartFile(hostile);
  ASSERT_TRUE(read.has_value());
  EXPECT_EQ(2400, read->chart.time.hour);
  EXPECT_EQ(-2000000000, read->chart.zone);
  EXPECT_EQ(2000000000, read->chart.summerTime);
  EXPECT_EQ(2000000000, read->chart.longitude);
  EXPECT_EQ(-2000000000, read->chart.latitude);
}

}  // namespace
}  // namespace kelmora
