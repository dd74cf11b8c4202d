// "Mentés" and "Megnyitás" on real files: the round trip through the state,
// the cast of an opened chart, save failures that keep the old file, the
// exit query's save, and files that are no sound chart file.

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QFile>
#include <QFileInfo>
#include <csignal>
#include <cstring>

#include "chartwindow/status_display.h"
#include "engine/day_numbers.h"
#include "tests/chartdata/chart_file_test_support.h"

namespace kelmora {
namespace {

// The two message texts the file commands show; the tests compare the whole message list against a
// one-item list of one of them, so any further message fails the check too.
const QString kWriteError = QStringLiteral("File írási hiba!");
const QString kReadError = QStringLiteral("File olvasási hiba!");

TEST_F(ChartFileTest, SaveThenOpenGivesBackTheChartAndItsEvents) {
  TForm1& form = Start();
  EXPECT_TRUE(form.Megnyitas1->Enabled());
  EXPECT_TRUE(form.Mentes1->Enabled());
  ProgramState& s = State();
  s.chartName = QStringLiteral("Kovács Éva: 1/2");
  s.chart.chartTime = {1975, 6, 15, 12, 0, 0};
  s.chart.chartTimeZone = 1;
  s.chart.chartDaylightSaving = 0;
  s.chart.chartPlaceName = "Szeged";
  s.chart.chartLongitude = -3660;
  s.chart.chartLatitude = 166500;
  s.chartNote = QStringLiteral("Első sor\nMásodik");
  s.mediaFlagText = QStringLiteral("h");
  // Three events are counted, so the save writes the chart record and three event records.
  data_.lifeEvents.events = SampleEvents();
  data_.lifeEvents.count = 3;
  s.chartStepped = true;

  AnswerFile(QStringLiteral("C/Kelmora/eva.kmh"));
  form.Mentes1->Click();
  ASSERT_EQ(1u, responder_.saveFiles.size());
  EXPECT_EQ(QStringLiteral("Kmh files (*.kmh)|*.kmh"), responder_.saveFiles[0].filter);
  EXPECT_EQ(1, responder_.saveFiles[0].filterIndex);
  // The proposal replaces what a file name may not hold; the record keeps it.
  EXPECT_EQ(QStringLiteral("Kovács Éva_ 1_2.kmh"), responder_.saveFiles[0].fileName);
  EXPECT_TRUE(Messages().isEmpty());
  // A save that writes the file clears the stepped flag, so the exit query no longer offers to
  // save.
  EXPECT_FALSE(s.chartStepped);
  const QByteArray file = ReadNative(QStringLiteral("C/Kelmora/eva.kmh"));
  // Records are 628 bytes each: one for the chart and one per counted event, 1 + 3 = 4 records,
  // 2512 bytes.
  ASSERT_EQ(4 * 628, file.size());

  // Another chart in memory, with more events; then the file is opened.
  const ProgramState saved = s;
  s.chartName = QStringLiteral("Más");
  s.chartNote = QStringLiteral("más jegyzet");
  s.mediaFlagText.clear();
  // Rows up to 5 are made different, so the open can be seen to restore rows 1 to 3 from the file
  // and leave row 5, above the file's count, as it was.
  data_.lifeEvents.count = 5;
  data_.lifeEvents.events[2].name = QStringLiteral("régi");
  data_.lifeEvents.events[5].name = QStringLiteral("ötödik");
  s.chartStepped = true;
  // A running clock and the GMT standard, both of which the open resets: the clock stops and the
  // standard returns to zone time, index 0.
  s.clockRunning = true;
  s.timeStandardLabel = QStringLiteral("GMT");
  s.timeStandardIndex = 2;
  AnswerFile(QStringLiteral("C/Kelmora/eva.kmh"));
  form.Megnyitas1->Click();
  EXPECT_TRUE(Messages().isEmpty()) << Messages().join("|").toStdString();
  ASSERT_EQ(1u, responder_.openFiles.size());
  EXPECT_EQ(QStringLiteral("Kmh files (*.kmh)|*.kmh"), responder_.openFiles[0].filter);

  EXPECT_EQ(saved.chartName, s.chartName);
  EXPECT_EQ(saved.chartNote, s.chartNote);
  EXPECT_EQ(QStringLiteral("h"), s.mediaFlagText);
  EXPECT_EQ(ClockTime({1975, 6, 15, 12, 0, 0}), s.chart.chartTime);
  // The opened moment becomes the chart, radix and stopped time at once.
  EXPECT_EQ(s.chart.chartTime, s.chart.radixTime);
  EXPECT_EQ(s.chart.chartTime, s.stoppedChartTime);
  EXPECT_EQ("Szeged", s.chart.chartPlaceName);
  EXPECT_EQ(-3660, s.chart.chartLongitude);
  EXPECT_EQ(166500, s.chart.chartLatitude);
  EXPECT_EQ(3, data_.lifeEvents.count);
  EXPECT_TRUE(data_.lifeEvents.present);
  for (int i = 1; i <= 3; ++i) EXPECT_EQ(SampleEvent(i), data_.lifeEvents.events[i]) << i;
  EXPECT_EQ(QStringLiteral("ötödik"), data_.lifeEvents.events[5].name);  // above the count
  EXPECT_FALSE(s.chartStepped);
  EXPECT_FALSE(s.clockRunning);
  EXPECT_EQ(kRadixView, s.chartView);
  EXPECT_EQ(QStringLiteral("ZN"), s.timeStandardLabel);
  EXPECT_EQ(0, s.timeStandardIndex);  // the file's time is zone time
  EXPECT_EQ(s.chartNote, s.radixNote);
  EXPECT_EQ(s.chartNote, form.Memo1->Text());
  EXPECT_EQ(QStringLiteral("Most"), form.PanelButton2_Most->Caption());
  EXPECT_EQ(QStringLiteral("Mundán"), form.PanelButton3_Valt->Caption());
  const platform::StatusBar& bar = *form.StatusBar1;
  EXPECT_EQ(QStringLiteral("Radix"), bar.PanelText(kKindPanel));
  // The name and place panels end in one space after the text.
  EXPECT_EQ(QStringLiteral("Kovács Éva: 1/2 "), bar.PanelText(kNamePanel));
  EXPECT_EQ(QStringLiteral("1975.06.15. 12:00:00 ZN"), bar.PanelText(kDateTimePanel));
  EXPECT_EQ(QStringLiteral("Szeged "), bar.PanelText(kPlacePanel));
  // Coordinates are arc-seconds shown as degrees and minutes, each cut toward zero: 166500 =
  // 46·3600 + 900 gives 46°15', and -3660 = -1·3600 - 60 gives -1°-1', both parts keeping the
  // sign.
  EXPECT_EQ(QStringLiteral("-1°-1'Ny  46°15'É"), bar.PanelText(kCoordinatesPanel));
  EXPECT_TRUE(bar.PanelText(kArmcPanel).startsWith(QStringLiteral("ARMC:  ")));

  // The stored chart is on screen: the day number is the UT day and the
  // wheel is drawn from it.
  EXPECT_EQ(DayNumberOfDate(s.chart.chartTime.year, s.chart.chartTime.month, s.chart.chartTime.day),
            s.chart.chartDayNumber);
  EXPECT_FALSE(s.paintSuppressed);
}

TEST_F(ChartFileTest, TheCastTakesTheStoredMomentAsZoneTime) {
  TForm1& form = Start();
  struct Case {
    ClockTime stored;
    int32_t zone, summer;
    ClockTime chartTime;
    const char* panel3;
    int dayShift;  // UT day against chartTime's day
  };
  // The year is clamped (1850 to 1900), and month 13 and day 0 to 12 and 1, and the panel shows
  // these clamped values; a day past its month's end stays on the panel and rolls over only in the
  // chart time, so 31 February is 3 March in 1975, 2 March in leap 1976, and 32 January is 1
  // February.
  const Case cases[] = {
      {{1850, 6, 15, 12, 0, 0}, 1, 0, {1900, 6, 15, 12, 0, 0}, "1900.06.15. 12:00:00 ZN", 0},
      {{1975, 1, 32, 12, 0, 0}, 1, 0, {1975, 2, 1, 12, 0, 0}, "1975.01.32. 12:00:00 ZN", 0},
      {{1975, 2, 31, 12, 0, 0}, 1, 0, {1975, 3, 3, 12, 0, 0}, "1975.02.31. 12:00:00 ZN", 0},
      {{1976, 2, 31, 12, 0, 0}, 1, 0, {1976, 3, 2, 12, 0, 0}, "1976.02.31. 12:00:00 ZN", 0},
      {{1975, 13, 0, 12, 0, 0}, 1, 0, {1975, 12, 1, 12, 0, 0}, "1975.12.01. 12:00:00 ZN", 0},
      {{1975, 6, 15, 0, 30, 0}, 1, 1, {1975, 6, 15, 0, 30, 0}, "1975.06.15. 00:30:00 ZN", -1},
      // A UT hour of 24 or more keeps the civil day.
      {{1975, 6, 15, 24, 30, 0}, 0, 0, {1975, 6, 15, 24, 30, 0}, "1975.06.15. 24:30:00 ZN", 0},
      {{1975, 6, 15, 22, 0, 0}, -5, 0, {1975, 6, 15, 22, 0, 0}, "1975.06.15. 22:00:00 ZN", 0},
      {{1975, 6, 15, -1, 0, 0}, 0, 0, {1975, 6, 15, -1, 0, 0}, "1975.06.15. 0-1:00:00 ZN", -1},
  };
  int n = 0;
  for (const Case& c : cases) {
    ChartRecordValues chart = SampleChart();
    chart.time = c.stored;
    chart.zone = c.zone;
    chart.summerTime = c.summer;
    const QString name = QStringLiteral("C/Kelmora/cast%1.kmh").arg(n++);
    MakeFile(name, EncodeChartFile(chart, {}));
    AnswerFile(name);
    form.Megnyitas1->Click();
    ASSERT_TRUE(Messages().isEmpty()) << c.panel3;
    EXPECT_EQ(c.chartTime, State().chart.chartTime) << c.panel3;
    EXPECT_EQ(QString::fromUtf8(c.panel3), form.StatusBar1->PanelText(kDateTimePanel));
    ClockTime t = c.chartTime;
    // The UT day is the zone time less the zone and summer hours: 00:30 at zone 1 with summer time
    // is 22:30 the day before, a shift of -1; 22:00 at zone -5 is UT 27:00, which keeps the day;
    // hour -1 at zone 0 falls to the day before.
    EXPECT_EQ(DayNumberOfDate(t.year, t.month, t.day) + c.dayShift, State().chart.chartDayNumber)
        << c.panel3;
  }
}

TEST_F(ChartFileTest, ASaveThatFailsKeepsTheOldFile) {
  TForm1& form = Start();
  data_.lifeEvents.events = SampleEvents();
  data_.lifeEvents.count = 5;
  // Arbitrary bytes, not a chart, so any rewrite at all would show in the byte-for-byte comparison
  // below.
  const QByteArray old = QByteArray("an old chart file, kept byte for byte");
  MakeFile(QStringLiteral("C/Kelmora/old.kmh"), old);
  MakeFolder(QStringLiteral("C/Kelmora/folder.kmh"));

  // A path in a folder that does not exist, and a path that is itself a folder: neither can be
  // written as a file.
  for (const char* target : {"C/missing/x.kmh", "C/Kelmora/folder.kmh"}) {
    responder_.messages.clear();
    State().chartStepped = true;
    AnswerFile(QString::fromUtf8(target));
    EXPECT_FALSE(form.SaveChart()) << target;
    EXPECT_EQ(QStringList{kWriteError}, Messages()) << target;
    EXPECT_TRUE(State().chartStepped);  // cleared only by a save that wrote the file
  }
  // The failed save neither removed nor replaced the folder.
  EXPECT_TRUE(QFileInfo(Native(QStringLiteral("C/Kelmora/folder.kmh"))).isDir());

  // A full disk at record 3: a file-size limit in a forked child.
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // 2 · 628 + 100 = 1356 bytes: the chart record and the first event record (1256 bytes) fit and
    // the third record crosses the limit, while the full file would be 6 · 628 = 3768 bytes.
    rlimit limit{2 * 628 + 100, 2 * 628 + 100};
    setrlimit(RLIMIT_FSIZE, &limit);
    // With SIGXFSZ ignored, a write past the limit fails with an error instead of ending the
    // child, so the save's own failure handling runs.
    signal(SIGXFSZ, SIG_IGN);
    responder_.messages.clear();
    AnswerFile(QStringLiteral("C/Kelmora/old.kmh"));
    const bool saved = form.SaveChart();
    // The child reports through its exit status, since expectations checked in a forked child do
    // not reach the parent's test results; _exit ends it without running exit handlers.
    _exit(!saved && Messages() == QStringList{kWriteError} ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(child, waitpid(child, &status, 0));
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(0, WEXITSTATUS(status));
  // The old file is unchanged byte for byte after the cut-off write.
  EXPECT_EQ(old, ReadNative(QStringLiteral("C/Kelmora/old.kmh")));
  // No temporary or partly written file is left beside the two entries, hidden ones included.
  EXPECT_EQ(QStringList({QStringLiteral("folder.kmh"), QStringLiteral("old.kmh")}),
            QDir(Native(QStringLiteral("C/Kelmora")))
                .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));

  // The same save with room enough replaces the old file.
  AnswerFile(QStringLiteral("C/Kelmora/old.kmh"));
  EXPECT_TRUE(form.SaveChart());
  // The chart record plus the five counted events: 6 · 628 = 3768 bytes.
  EXPECT_EQ(6 * 628, ReadNative(QStringLiteral("C/Kelmora/old.kmh")).size());
}

TEST_F(ChartFileTest, TheExitQuerySavesAStepperMovedChart) {
  TForm1& form = Start();
  MakeFolder(QStringLiteral("C/Kelmora/folder.kmh"));
  enum class Save { kNone, kWritten, kCancelled, kFailed };
  struct Case {
    bool stepped;
    platform::DialogResult answer;
    Save save;
    bool closes;
    bool steppedAfter;
  };
  using platform::DialogResult;
  // A stepped chart answered Yes closes when the save is written or its dialog cancelled, and
  // stays stepped unless written; a failed save keeps the window open; No never closes; an
  // unstepped chart asks for no file.
  const Case cases[] = {
      {true, DialogResult::Yes, Save::kWritten, true, false},
      {true, DialogResult::Yes, Save::kCancelled, true, true},
      {true, DialogResult::Yes, Save::kFailed, false, true},
      {true, DialogResult::No, Save::kNone, false, true},
      {false, DialogResult::Yes, Save::kNone, true, false},
      {false, DialogResult::No, Save::kNone, false, false},
  };
  int n = 0;
  for (const Case& c : cases) {
    responder_.messages.clear();
    responder_.saveFiles.clear();
    State().chartStepped = c.stepped;
    responder_.messageAnswers = {c.answer};
    const QString target = QStringLiteral("C/Kelmora/exit%1.kmh").arg(n++);
    if (c.save == Save::kWritten) AnswerFile(target);
    if (c.save == Save::kCancelled) CancelFile();
    // A folder as the target makes the save fail with the write error.
    if (c.save == Save::kFailed) AnswerFile(QStringLiteral("C/Kelmora/folder.kmh"));
    // Preset to the opposite of the expected answer, so the check passes only if FormCloseQuery
    // itself sets it.
    bool canClose = !c.closes;
    form.FormCloseQuery(canClose);
    EXPECT_EQ(c.closes, canClose) << n;
    EXPECT_EQ(c.steppedAfter, State().chartStepped) << n;
    EXPECT_EQ(c.save == Save::kNone ? 0u : 1u, responder_.saveFiles.size()) << n;
    // The file exists only when the save was written.
    EXPECT_EQ(c.save == Save::kWritten, QFile::exists(Native(target))) << n;
    EXPECT_EQ(c.save == Save::kFailed, Messages().contains(kWriteError)) << n;
  }
}

// Bytes of a chart file whose int32 at `offset` is `value`.
QByteArray WithInt(QByteArray file, int offset, int32_t value) {
  // The four bytes are copied in host byte order over whatever the file held there.
  std::memcpy(file.data() + offset, &value, 4);
  return file;
}

TEST_F(ChartFileTest, NoFileCrashesTheProgram) {
  TForm1& form = Start();
  LifeEventRows events{};
  events[1] = SampleEvent(1);
  // zero has no events; one has one event record after the chart record, so its second record
  // starts at byte 628.
  const QByteArray zero = EncodeChartFile(SampleChart(0), {});
  const QByteArray one = EncodeChartFile(SampleChart(1), events);
  auto patched = [](QByteArray file, int offset, QByteArray bytes) {
    file.replace(offset, bytes.size(), bytes);
    return file;
  };
  struct Case {
    const char* what;
    QByteArray bytes;
    bool opens;
  };
  // Structure that does not add up is refused: too few bytes, a count the records do not cover, a
  // count of 21 even with 21 zero records after it, a negative count, a length byte of 255, an
  // event record's house text empty or "x". Huge hour, zone and coordinate values still open.
  const Case cases[] = {
      {"empty", QByteArray(), false},
      {"627 bytes", zero.left(627), false},
      {"count 2 with one record", WithInt(one, 368, 2), false},
      {"count 21", WithInt(zero, 368, 21) + QByteArray(21 * 628, '\0'), false},
      {"count -1", WithInt(zero, 368, -1), false},
      {"length byte 255", patched(zero, 0, QByteArray(1, '\xff')), false},
      {"house text empty", patched(one, 628 + 372, QByteArray(1, '\0')), false},
      {"house text x", patched(one, 628 + 372, QByteArray("\x01x", 2)), false},
      {"hour 2400", WithInt(zero, 48, 2400), true},
      {"zone 2e9", WithInt(zero, 60, 2000000000), true},
      {"zone -2e9", WithInt(zero, 60, -2000000000), true},
      {"longitude 2e9", WithInt(zero, 104, 2000000000), true},
      {"longitude -2e9", WithInt(zero, 104, -2000000000), true},
      {"latitude -2e9", WithInt(zero, 108, -2000000000), true},
  };
  int n = 0;
  for (const Case& c : cases) {
    // A chart on screen with events and a note of its own.
    ProgramState& s = State();
    s.chartName = QStringLiteral("előző");
    s.chartNote = QStringLiteral("előző jegyzet");
    s.chartStepped = true;
    data_.lifeEvents.count = 2;
    data_.lifeEvents.events = SampleEvents();
    // A snapshot of the chart on screen, its events and the date panel, to show that a refused
    // file changes none of them.
    const ProgramState before = s;
    const LifeEventTable eventsBefore = data_.lifeEvents;
    const QString panel3 = form.StatusBar1->PanelText(kDateTimePanel);
    responder_.messages.clear();

    const QString name = QStringLiteral("C/Kelmora/hostile%1.kmh").arg(n++);
    MakeFile(name, c.bytes);
    AnswerFile(name);
    form.Megnyitas1->Click();
    if (c.opens) {
      EXPECT_TRUE(Messages().isEmpty()) << c.what;
      EXPECT_FALSE(s.chartStepped) << c.what;
      // The stored values are kept and shown; the chart stays on the circle.
      for (int k = 1; k <= kBodyCount; ++k) {
        // Even with a zone or coordinate near the int32 limits, each shown body longitude stays in
        // 0..360.
        EXPECT_GE(s.shown.shownPlanetLongitudes[k], 0) << c.what;
        EXPECT_LT(s.shown.shownPlanetLongitudes[k], 360) << c.what;
      }
      // The view commands work on the stored values too.
      form.PanelButton3_Valt->Click();
      form.PanelButton3_Valt->Click();
      form.PanelButton3_Valt->Click();
      EXPECT_TRUE(Messages().isEmpty()) << c.what;
    } else {
      EXPECT_EQ(QStringList{kReadError}, Messages()) << c.what;
      EXPECT_EQ(before.chartName, s.chartName) << c.what;
      EXPECT_EQ(before.chartNote, s.chartNote) << c.what;
      EXPECT_EQ(before.enteredDate.year, s.enteredDate.year) << c.what;
      EXPECT_EQ(before.chart.chartTime, s.chart.chartTime) << c.what;
      EXPECT_EQ(before.chart.chartTimeZone, s.chart.chartTimeZone) << c.what;
      EXPECT_EQ(before.mediaFlagText, s.mediaFlagText) << c.what;
      // A refused open leaves the stepped flag set, as it was before.
      EXPECT_TRUE(s.chartStepped) << c.what;
      EXPECT_EQ(eventsBefore.count, data_.lifeEvents.count) << c.what;
      EXPECT_EQ(eventsBefore.events[1], data_.lifeEvents.events[1]) << c.what;
      EXPECT_EQ(panel3, form.StatusBar1->PanelText(kDateTimePanel)) << c.what;
    }
  }
  // The last case opened a file built from the sample chart, whose moment stays on the panel.
  EXPECT_EQ(QStringLiteral("1975.06.15. 12:00:00 ZN"), form.StatusBar1->PanelText(kDateTimePanel));

  // A name typed for a file that does not exist, and a cancelled dialog.
  responder_.messages.clear();
  AnswerFile(QStringLiteral("C/Kelmora/none.kmh"));
  form.Megnyitas1->Click();
  EXPECT_EQ(QStringList{kReadError}, Messages());
  // A cancelled dialog opens nothing, so the stepped flag set just before survives.
  State().chartStepped = true;
  CancelFile();
  form.Megnyitas1->Click();
  EXPECT_TRUE(State().chartStepped);
}

// Only a regular file is read as a chart: a named pipe (which would wait
// for a writer for ever), a character device (which reads as endless zero
// bytes) and a folder are refused at once with the read error, and the
// chart on screen stays as it was.
TEST_F(ChartFileTest, OnlyARegularFileOpensAsAChart) {
  TForm1& form = Start();
  MakeFolder(QStringLiteral("C/Kelmora/folder.kmh"));
  const QString pipe = Native(QStringLiteral("C/Kelmora/pipe.kmh"));
  ASSERT_EQ(0, ::mkfifo(QFile::encodeName(pipe).constData(), 0600));
  const struct {
    const char* what;
    QString path;
  } cases[] = {
      {"named pipe", pipe},
      {"character device", QStringLiteral("/dev/zero")},
      {"folder", Native(QStringLiteral("C/Kelmora/folder.kmh"))},
  };
  ProgramState& s = State();
  for (const auto& c : cases) {
    // A path missing on this system skips its case.
    if (!QFileInfo::exists(c.path)) continue;
    s.chartName = QStringLiteral("előző");
    const ProgramState before = s;
    const QString panel3 = form.StatusBar1->PanelText(kDateTimePanel);
    responder_.messages.clear();
    // An absolute path is queued as the dialog's answer as it stands.
    responder_.fileAnswers.push_back(c.path);
    form.Megnyitas1->Click();
    EXPECT_EQ(QStringList{kReadError}, Messages()) << c.what;
    EXPECT_EQ(before.chartName, s.chartName) << c.what;
    EXPECT_EQ(before.chart.chartTime, s.chart.chartTime) << c.what;
    EXPECT_EQ(before.enteredDate.year, s.enteredDate.year) << c.what;
    EXPECT_EQ(panel3, form.StatusBar1->PanelText(kDateTimePanel)) << c.what;
  }
}

TEST_F(ChartFileTest, AReadOnlyChartFileOpens) {
  TForm1& form = Start();
  MakeFile(QStringLiteral("C/Kelmora/locked.kmh"), EncodeChartFile(SampleChart(0), {}));
  // Owner read permission only: the open must not need write access.
  ASSERT_TRUE(
      QFile::setPermissions(Native(QStringLiteral("C/Kelmora/locked.kmh")), QFile::ReadOwner));
  AnswerFile(QStringLiteral("C/Kelmora/locked.kmh"));
  form.Megnyitas1->Click();
  EXPECT_TRUE(Messages().isEmpty());
  // The chart name from the file shows that it was read.
  EXPECT_EQ(QStringLiteral("Kovács Éva"), State().chartName);
}

}  // namespace
}  // namespace kelmora
