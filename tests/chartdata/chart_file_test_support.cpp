/*
 * Shared fixtures for the chart-file tests: a generated WAV tone, a fixture with temporary drives
 * and the program's two windows, and sample chart and event values. SetUp resets the orb table and
 * makes a working folder current. Each test then calls Start, which builds a fresh program state,
 * creates the main and media windows under a fixed clock and binds the chart-file commands to them
 * and to the fixture's chart data. TearDown drops both windows before the drives are taken down.
 */
#include "tests/chartdata/chart_file_test_support.h"

#include <QtEndian>
#include <cmath>

namespace kelmora {

QByteArray MakeWav(int milliseconds) {
  constexpr int kRate = 8000;
  // The sample count is the rate times the length: 250 ms gives 2000 samples, 4000 bytes of data.
  const int samples = kRate * milliseconds / 1000;
  QByteArray data;
  for (int i = 0; i < samples; ++i) {
    // A 440 Hz sine at amplitude 8000, written low byte first whatever the host order.
    const auto sample =
        qToLittleEndian(static_cast<int16_t>(8000 * std::sin(2 * M_PI * 440 * i / kRate)));
    data.append(reinterpret_cast<const char*>(&sample), 2);
  }
  QByteArray wav;
  const auto u32 = [&wav](uint32_t v) {
    v = qToLittleEndian(v);
    wav.append(reinterpret_cast<const char*>(&v), 4);
  };
  const auto u16 = [&wav](uint16_t v) {
    v = qToLittleEndian(v);
    wav.append(reinterpret_cast<const char*>(&v), 2);
  };
  wav.append("RIFF");
  // The RIFF size counts everything after its own 8-byte header: 4 bytes of form type, 24 of
  // format chunk and 8 of data header, then the samples.
  u32(36 + data.size());
  wav.append("WAVEfmt ");
  u32(16);
  u16(1);  // PCM
  u16(1);  // mono
  u32(kRate);
  // For 16-bit mono, the byte rate and the block align both follow from two bytes per sample.
  u32(kRate * 2);
  u16(2);
  u16(16);
  wav.append("data");
  u32(data.size());
  wav.append(data);
  return wav;
}

void ChartFileTest::SetUp() {
  platform::TempDrivesTest::SetUp();
  // Resetting the orb table keeps a change made by an earlier test from carrying over.
  orbTable = defaultOrbTable;
  MakeFolder(QStringLiteral("C/Kelmora"));
  // The folder made under the temporary drives becomes the current folder, named in its
  // drive-letter form.
  ASSERT_TRUE(platform::SetCurrentFolder(QStringLiteral("C:\\Kelmora")));
}

void ChartFileTest::TearDown() {
  media_.reset();
  form_.reset();
  platform::TempDrivesTest::TearDown();
}

TForm1& ChartFileTest::Start() {
  state_ = std::make_unique<ProgramState>();
  const QDateTime moment(QDate(2024, 5, 7), QTime(9, 5, 3));
  // The clock override is a local of Start, so it lasts only while the two windows are created.
  platform::ClockScope clock([moment] { return moment; });
  form_ = std::make_unique<TForm1>(*state_);
  form_->Create();
  media_ = std::make_unique<TForm5>();
  media_->Create();
  BindChartFileCommands(*form_, data_, *media_);
  return *form_;
}

QStringList ChartFileTest::Messages() const {
  QStringList texts;
  for (const platform::MessageRequest& m : responder_.messages) texts << m.text;
  return texts;
}

ChartRecordValues SampleChart(int32_t count) {
  ChartRecordValues chart;
  chart.name = QStringLiteral("Kovács Éva");
  chart.time = {1975, 6, 15, 12, 0, 0};
  chart.zone = 1;
  chart.place = QStringLiteral("Budapest");
  chart.longitude = 68640;
  chart.latitude = 171000;
  chart.note = QStringLiteral("Első sor\nMásodik");
  chart.eventCount = count;
  chart.mediaFlag = QStringLiteral("H");
  return chart;
}

// The event's day is i, so i must be a valid July day. The solar-return house runs 2 to 12, then
// 1, as i goes from 1 to 12.
LifeEvent SampleEvent(int i) {
  LifeEvent e;
  e.name = QStringLiteral("Esemény %1").arg(i);
  e.houseAnalogies = QStringLiteral("VII,X");
  e.time.year = 1990;
  e.time.month = 7;
  e.time.day = i;
  e.time.minute = 30;
  e.time.second = 15;
  e.place = QStringLiteral("Szeged");
  e.summerTime = 1;
  e.longitudeDegrees = 20;
  e.longitudeMinutes = 9;
  e.latitudeDegrees = 46;
  e.latitudeMinutes = 15;
  e.solarReturnHouse = i % 12 + 1;
  return e;
}

LifeEventRows SampleEvents() {
  LifeEventRows events{};
  // Rows are numbered from 1 to kMaxLifeEvents; row 0 keeps its default.
  for (int i = 1; i <= kMaxLifeEvents; ++i) events[i] = SampleEvent(i);
  return events;
}

}  // namespace kelmora
