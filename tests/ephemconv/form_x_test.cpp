#include "tools/ephemconv/form_x.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QtEndian>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/responder.h"
#include "platform/scripted_responder.h"
#include "platform/windows1250.h"
#include "tests/support/temp_drives.h"

namespace kelmora::ephemconv {
namespace {

using platform::InputRequest;
using platform::MessageIcon;
using Record = std::vector<int32_t>;

// A January page of the ephemeris: the first day spells out every sign, the
// second repeats them with the degree mark.
const QString kHeader = QStringLiteral("JANUARY 1800");
const QString kDay1 = QStringLiteral(
    "W 1  6 40 12 10j23'45  5c12  3jR45 22i 5 14h33  1a 0 29l59 17f 3  8g30 12k 1 25b 7 18d40  "
    "9e 2");
const QString kDay2 = QStringLiteral(
    "T 2  6 44  8 11°24'46 18° 1  2°D50 23° 6 14°34  1° 1  0a 0 17° 3  8°30 12° 1 25° 7 18°40  "
    "9° 2");
const Record kRecord1 = {18000101, 24012,  1009425, 234720,  985501, 943500, 808380, 3600,
                         1295940,  601380, 678600,  1123260, 198420, 391200, 464520};
const Record kRecord2 = {18000102, 24248,  1013086, 280860,  982200, 947160, 808440, 3660,
                         0,        601380, 678600,  1123260, 198420, 391200, 464520};
const QString kMemo1 = QStringLiteral(
    "1800.01.01;06:40:12;10j23'45; 5c12; 3j45R;22i05D;14h33D; 1a00D;29l59D;17f03D; 8g30D;12k01D;"
    "25b07D;18d40D; 9e02D;");
const QString kMemo2 = QStringLiteral(
    "1800.01.02;06:44:08;11j24'46;18c01; 2j50D;23i06D;14h34D; 1a01D; 0a00D;17f03D; 8g30D;12k01D;"
    "25b07D;18d40D; 9e02D;");

constexpr int32_t kNoSign = 1296000;  // what sign 13 adds: 360 degrees in arc-seconds

QString TextLine(const Record& record) {
  QString line;
  for (int32_t value : record) line += QString::number(value) + u';';
  return line;
}

// A day line that ends after the sidereal time: a day (one digit with a
// blank before it, or two digits) and hours, minutes and seconds.
QString ShortDayLine(int day, int hours, int minutes, int seconds) {
  return QString::asprintf("W%2d %2d %2d %2d", day, hours, minutes, seconds);
}

class FormXTest : public platform::TempDrivesTest {
 protected:
  void WriteInput(const QStringList& lines, const char* lineEnd = "\r\n") {
    QByteArray bytes;
    for (const QString& line : lines) bytes += platform::ToWindows1250(line) + lineEnd;
    MakeFile(QStringLiteral("D/Kelmora_CDb/1800.txt"), bytes);
  }
  // A click on "Efemerida", as the user makes it.
  void Run() { form->Button5->Click(); }

  QByteArray TextOutput() const { return ReadNative(QStringLiteral("D/Kelmora_CDb/1800a.txt")); }
  QByteArray BinaryOutput() const { return ReadNative(QStringLiteral("D/Kelmora_CDb/1800i.kme")); }
  std::vector<int32_t> Values() const {
    const QByteArray bytes = BinaryOutput();
    EXPECT_EQ(bytes.size() % 4, 0);
    std::vector<int32_t> values;
    for (qsizetype at = 0; at + 4 <= bytes.size(); at += 4) {
      values.push_back(qFromLittleEndian<int32_t>(bytes.constData() + at));
    }
    return values;
  }
  Record RecordAt(int index) const {
    const std::vector<int32_t> values = Values();
    if (static_cast<int>(values.size()) < 15 * (index + 1)) return {};
    return Record(values.begin() + 15 * index, values.begin() + 15 * (index + 1));
  }
  QStringList TextLines() const {
    QString text = QString::fromLatin1(TextOutput());
    if (text.isEmpty()) return {};
    EXPECT_TRUE(text.endsWith(QStringLiteral("\r\n")));
    text.chop(2);
    return text.split(QStringLiteral("\r\n"));
  }
  // The run-time errors that reached the default handler.
  QStringList Errors() const {
    QStringList errors;
    for (const platform::MessageRequest& message : responder.messages) {
      if (message.icon == MessageIcon::Error) errors << message.text;
    }
    return errors;
  }

  platform::ScriptedResponder responder;
  platform::ResponderScope scope{responder};
  std::unique_ptr<TFormX> form = std::make_unique<TFormX>();
};

TEST_F(FormXTest, WindowHasItsButtonAndEmptyMemo) {
  EXPECT_EQ(form->Button5->Caption(), QStringLiteral("Efemerida"));
  EXPECT_EQ(form->Button5->Left(), 8);
  EXPECT_EQ(form->Button5->Top(), 352);
  EXPECT_EQ(form->Memo2->Left(), 8);
  EXPECT_EQ(form->Memo2->Top(), 384);
  EXPECT_EQ(form->Memo2->Width(), 641);
  EXPECT_EQ(form->Memo2->Height(), 89);
  EXPECT_TRUE(form->Memo2->Text().isEmpty());
  EXPECT_FALSE(form->Visible());
}

TEST_F(FormXTest, TwoDayFixtureGivesTextLinesMemoAndRecords) {
  WriteInput({kHeader, kDay1, kDay2});
  Run();
  EXPECT_TRUE(Errors().isEmpty());
  EXPECT_EQ(TextOutput(),
            QByteArray("18000101;24012;1009425;234720;985501;943500;808380;3600;1295940;601380;"
                       "678600;1123260;198420;391200;464520;\r\n"
                       "18000102;24248;1013086;280860;982200;947160;808440;3660;0;601380;678600;"
                       "1123260;198420;391200;464520;\r\n"));
  EXPECT_EQ(form->Memo2->Lines(), QStringList({kMemo1, kMemo2}));
  ASSERT_EQ(BinaryOutput().size(), 120);
  EXPECT_EQ(RecordAt(0), kRecord1);
  EXPECT_EQ(RecordAt(1), kRecord2);
  // Little-endian on disk whatever the machine.
  EXPECT_EQ(BinaryOutput().left(4), QByteArray("\xe5\xa8\x12\x01", 4));  // 18000101
}

TEST_F(FormXTest, LineEndsAndTheLastLineWithoutEnd) {
  // LF alone, a stray CR, and no end after the last line.
  QByteArray bytes = platform::ToWindows1250(kHeader) + "\n" + platform::ToWindows1250(kDay1) +
                     "\r\n\r" + platform::ToWindows1250(kDay2);
  MakeFile(QStringLiteral("D/Kelmora_CDb/1800.txt"), bytes);
  Run();
  EXPECT_TRUE(Errors().isEmpty());
  EXPECT_EQ(TextLines(), QStringList({TextLine(kRecord1), TextLine(kRecord2)}));
  EXPECT_EQ(Values().size(), 30u);

  // A Ctrl-Z at the start of a line ends the input.
  bytes = platform::ToWindows1250(kHeader) + "\r\n" + platform::ToWindows1250(kDay1) + "\r\n\x1a" +
          platform::ToWindows1250(kDay2) + "\r\n";
  MakeFile(QStringLiteral("D/Kelmora_CDb/1800.txt"), bytes);
  Run();
  EXPECT_EQ(TextLines(), QStringList({TextLine(kRecord1)}));
  EXPECT_EQ(form->Memo2->Lines(), QStringList({kMemo1}));
}

TEST_F(FormXTest, MonthHeadersSetYearAndMonth) {
  struct Case {
    QString header;
    int32_t date;
  };
  const Case cases[] = {
      {QStringLiteral("JANUARY 1800"), 18000101},
      {QStringLiteral("FEBRUARY 1801"), 18010201},
      {QStringLiteral("MARCH 1802"), 18020301},
      {QStringLiteral("APRIL 1803"), 18030401},
      {QStringLiteral("MAY 1804"), 18040501},
      {QStringLiteral("JUNE 1805"), 18050601},
      {QStringLiteral("JULY 1806"), 18060701},
      {QStringLiteral("AUGUST 1807"), 18070801},
      {QStringLiteral("SEPTEMBER 1808"), 18080901},
      {QStringLiteral("OCTOBER 1809"), 18091001},
      {QStringLiteral("NOVEMBER 1810"), 18101101},
      {QStringLiteral("DECEMBER 1811"), 18111201},
      // Cut short: the year is what there is of it.
      {QStringLiteral("MAY 18"), 180501},
      {QStringLiteral("MAY"), 501},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.header.toStdString());
    WriteInput({c.header, ShortDayLine(1, 6, 40, 12)});
    Run();
    EXPECT_TRUE(Errors().isEmpty());
    ASSERT_EQ(Values().size(), 15u);
    EXPECT_EQ(Values()[0], c.date);
    EXPECT_EQ(TextLines().size(), 1);
    EXPECT_EQ(form->Memo2->LineCount(), 1);
  }
}

TEST_F(FormXTest, OnlyDayLinesGiveOutput) {
  // None of these is a day line, and no header gives output of its own.
  WriteInput({QString(), QStringLiteral("JANUARY 1800"), QStringLiteral(" 1  6 40 12"),
              QStringLiteral("p 1  6 40 12"), QStringLiteral("Dec 1800"),
              QStringLiteral("DAY  Sid.t"), QStringLiteral("w 1  6 40 12"),
              QStringLiteral("1 W  6 40 12"), QStringLiteral("JA"), QStringLiteral("\t")});
  form->Memo2->SetText(QStringLiteral("left from before"));
  Run();
  EXPECT_TRUE(Errors().isEmpty());
  EXPECT_TRUE(QFileInfo::exists(Native(QStringLiteral("D/Kelmora_CDb/1800a.txt"))));
  EXPECT_TRUE(TextOutput().isEmpty());
  EXPECT_TRUE(BinaryOutput().isEmpty());
  EXPECT_TRUE(form->Memo2->Text().isEmpty());

  // An empty input likewise.
  WriteInput({});
  Run();
  EXPECT_TRUE(Errors().isEmpty());
  EXPECT_TRUE(TextOutput().isEmpty());
  EXPECT_TRUE(BinaryOutput().isEmpty());
}

TEST_F(FormXTest, DayLineBeforeAnyHeaderIsTheDayAlone) {
  WriteInput(
      {ShortDayLine(7, 6, 40, 12), QStringLiteral("SEPTEMBER 1800"), ShortDayLine(8, 6, 44, 8)});
  Run();
  EXPECT_TRUE(Errors().isEmpty());
  ASSERT_EQ(Values().size(), 30u);
  EXPECT_EQ(RecordAt(0)[0], 7);
  EXPECT_EQ(RecordAt(1)[0], 18000908);
  EXPECT_TRUE(form->Memo2->Line(0).startsWith(QStringLiteral("..07;06:40:12;")));
}

TEST_F(FormXTest, LineEndingAfterTheSiderealTimeIsAWholeRecord) {
  WriteInput({kHeader, ShortDayLine(1, 6, 40, 12)});
  Run();
  EXPECT_TRUE(Errors().isEmpty());
  Record expected(15, kNoSign);
  expected[0] = 18000101;
  expected[1] = 24012;
  EXPECT_EQ(RecordAt(0), expected);
  // No sign texts and empty motion letters.
  EXPECT_EQ(form->Memo2->Line(0),
            QStringLiteral("1800.01.01;06:40:12;000;00;00;00;00;00;00;00;00;00;00;00;00;"));
}

TEST_F(FormXTest, DayRepair) {
  struct Case {
    std::vector<int> days;
    std::vector<int32_t> dates;
  };
  const Case cases[] = {
      {{30, 1}, {18000130, 18000101}},
      {{12, 1, 2}, {18000112, 18000101, 18000102}},
      // A misprint shifts the count until a 1 or a day that continues it.
      {{5, 7, 8, 8, 9}, {18000105, 18000106, 18000107, 18000108, 18000109}},
      {{5, 7, 8, 1}, {18000105, 18000106, 18000107, 18000101}},
      {{9, 7}, {18000109, 18000110}},
  };
  for (const Case& c : cases) {
    QStringList lines = {kHeader};
    for (int day : c.days) lines << ShortDayLine(day, 6, 40, 12);
    WriteInput(lines);
    Run();
    EXPECT_TRUE(Errors().isEmpty());
    std::vector<int32_t> dates;
    for (int i = 0; i < static_cast<int>(c.days.size()); ++i) dates.push_back(RecordAt(i)[0]);
    EXPECT_EQ(dates, c.dates);
  }
  // The memo shows the repaired day.
  WriteInput({kHeader, ShortDayLine(9, 6, 40, 12), ShortDayLine(7, 6, 40, 12)});
  Run();
  EXPECT_TRUE(form->Memo2->Line(1).startsWith(QStringLiteral("1800.01.10;")));
}

TEST_F(FormXTest, DayAfterTwoBlanksFailsAsItIsRead) {
  WriteInput({kHeader, QStringLiteral("W  5  6 40 12")});
  Run();
  EXPECT_EQ(Errors(), QStringList({QStringLiteral("'180001 5' is not a valid integer value")}));
  EXPECT_TRUE(BinaryOutput().isEmpty());
  EXPECT_TRUE(TextOutput().isEmpty());
  EXPECT_TRUE(form->Memo2->Text().isEmpty());
}

TEST_F(FormXTest, SiderealTimeRepair) {
  struct Case {
    const char* name;
    std::vector<int> times;  // hours, minutes, seconds of each day line
    std::vector<int32_t> values;
  };
  const Case cases[] = {
      {"242 s stands", {6, 40, 12, 6, 44, 14}, {24012, 24254}},
      {"243 s is a misprint", {6, 40, 12, 6, 44, 15}, {24012, 24249}},
      {"a step back too", {6, 40, 12, 6, 36, 9}, {24012, 24249}},
      {"past 24 h", {23, 58, 20, 0, 2, 17}, {86300, 137}},
      {"first line above a day", {24, 0, 1, 0, 3, 57}, {1, 237}},
      {"a whole day stays", {24, 0, 0, 0, 3, 56}, {86400, 237}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WriteInput({kHeader, ShortDayLine(1, c.times[0], c.times[1], c.times[2]),
                ShortDayLine(2, c.times[3], c.times[4], c.times[5])});
    Run();
    EXPECT_TRUE(Errors().isEmpty());
    EXPECT_EQ(std::vector<int32_t>({RecordAt(0)[1], RecordAt(1)[1]}), c.values);
  }
  // Blanks in a time field read as zeros; the memo shows the time as read.
  WriteInput({kHeader, QStringLiteral("W 1  6  4   "), ShortDayLine(2, 23, 58, 20)});
  Run();
  EXPECT_TRUE(Errors().isEmpty());
  EXPECT_EQ(RecordAt(0)[1], 6 * 3600 + 4 * 60);
  EXPECT_EQ(RecordAt(1)[1], 6 * 3600 + 4 * 60 + 237);
  EXPECT_TRUE(form->Memo2->Line(0).startsWith(QStringLiteral("1800.01.01;06:04:00;")));
  EXPECT_TRUE(form->Memo2->Line(1).startsWith(QStringLiteral("1800.01.02;23:58:20;")));
}

TEST_F(FormXTest, FailurePartWayKeepsWhatWasWritten) {
  struct Case {
    const char* name;
    QString line;
    int valuesOfTheLine;  // written before the failing field
    QString error;
  };
  QString badMinutes = kDay2;
  badMinutes.replace(QStringLiteral(" 0a 0"), QStringLiteral(" 0aRx0"));  // body 7
  QString blankSign = kDay2;
  blankSign.replace(QStringLiteral("11°24"), QStringLiteral("11 j24"));  // the Sun
  const Case cases[] = {
      {"minutes of body 7", badMinutes, 8, QStringLiteral("'x0' is not a valid integer value")},
      {"sign letter in the Sun's minutes", blankSign, 2,
       QStringLiteral("'j2' is not a valid integer value")},
      {"time cut short", QStringLiteral("T 2  6"), 1,
       QStringLiteral("'' is not a valid integer value")},
      {"day not a number", QStringLiteral("T x  6 44  8"), 0,
       QStringLiteral("'x' is not a valid integer value")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    responder.messages.clear();
    WriteInput({kHeader, kDay1, c.line, kDay2});
    Run();
    EXPECT_EQ(Errors(), QStringList({c.error}));
    const std::vector<int32_t> values = Values();
    ASSERT_EQ(values.size(), 15u + c.valuesOfTheLine);
    EXPECT_EQ(RecordAt(0), kRecord1);
    for (int i = 0; i < c.valuesOfTheLine; ++i) EXPECT_EQ(values[15 + i], kRecord2[i]) << i;
    EXPECT_EQ(TextLines(), QStringList({TextLine(kRecord1)}));
    EXPECT_EQ(form->Memo2->Lines(), QStringList({kMemo1}));
  }
}

TEST_F(FormXTest, MissingInputCreatesNoOutput) {
  form->Memo2->SetText(QStringLiteral("left from before"));
  MakeFile(QStringLiteral("D/Kelmora_CDb/1800a.txt"), "old text");
  Run();
  ASSERT_EQ(Errors().size(), 1);
  EXPECT_TRUE(form->Memo2->Text().isEmpty());
  EXPECT_EQ(TextOutput(), QByteArray("old text"));
  EXPECT_FALSE(QFileInfo::exists(Native(QStringLiteral("D/Kelmora_CDb/1800i.kme"))));
  // Called directly the failure leaves the handler.
  EXPECT_ANY_THROW(form->Button5Click(nullptr));
}

// An input that is no regular file is refused at once: a named pipe would
// wait for a writer, a device never end. Nothing is made.
TEST_F(FormXTest, InputThatIsNoRegularFileCreatesNoOutput) {
  const QString input = Native(QStringLiteral("D/Kelmora_CDb/1800.txt"));
  MakeFolder(QStringLiteral("D/Kelmora_CDb"));
  const std::function<void()> makeInput[] = {
      [&] { ASSERT_EQ(0, ::mkfifo(QFile::encodeName(input).constData(), 0600)); },
      [&] { ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), input)); },
      [&] { MakeFolder(QStringLiteral("D/Kelmora_CDb/1800.txt")); },
  };
  int errors = 0;
  for (const auto& make : makeInput) {
    make();
    Run();
    EXPECT_EQ(Errors().size(), ++errors);
    EXPECT_FALSE(QFileInfo::exists(Native(QStringLiteral("D/Kelmora_CDb/1800a.txt"))));
    EXPECT_FALSE(QFileInfo::exists(Native(QStringLiteral("D/Kelmora_CDb/1800i.kme"))));
    ASSERT_TRUE(QFile::remove(input) || QDir().rmdir(input));
  }
}

TEST_F(FormXTest, OutputsThatCannotBeCreated) {
  WriteInput({kHeader, kDay1});
  // The binary output is a folder: the text output is made and left empty.
  MakeFolder(QStringLiteral("D/Kelmora_CDb/1800i.kme"));
  Run();
  EXPECT_EQ(Errors().size(), 1);
  EXPECT_TRUE(QFileInfo::exists(Native(QStringLiteral("D/Kelmora_CDb/1800a.txt"))));
  EXPECT_TRUE(TextOutput().isEmpty());
  EXPECT_TRUE(form->Memo2->Text().isEmpty());

  // The text output is a folder: the binary output stays as it was.
  ASSERT_TRUE(QDir(Native(QStringLiteral("D/Kelmora_CDb/1800i.kme"))).removeRecursively());
  MakeFile(QStringLiteral("D/Kelmora_CDb/1800i.kme"), "old");
  ASSERT_TRUE(QFile::remove(Native(QStringLiteral("D/Kelmora_CDb/1800a.txt"))));
  MakeFolder(QStringLiteral("D/Kelmora_CDb/1800a.txt"));
  Run();
  EXPECT_EQ(Errors().size(), 2);
  EXPECT_EQ(BinaryOutput(), QByteArray("old"));
}

TEST_F(FormXTest, TextOutputThatCannotBeWrittenIsReportedAtTheEnd) {
  if (!QFileInfo::exists(QStringLiteral("/dev/full"))) GTEST_SKIP() << "no /dev/full";
  WriteInput({kHeader, kDay1, kDay2});
  ASSERT_TRUE(
      QFile::link(QStringLiteral("/dev/full"), Native(QStringLiteral("D/Kelmora_CDb/1800a.txt"))));
  Run();
  // The lines wait in the buffer until the file is closed, where the write
  // fails; the records and the memo lines are all there.
  EXPECT_EQ(Errors().size(), 1);
  EXPECT_EQ(RecordAt(0), kRecord1);
  EXPECT_EQ(RecordAt(1), kRecord2);
  EXPECT_EQ(form->Memo2->Lines(), QStringList({kMemo1, kMemo2}));
}

TEST_F(FormXTest, SignLettersAndTheDegreeMark) {
  // Body 5 has the degree mark on the first line: the box asks for it once.
  QString day1 = kDay1;
  day1.replace(QStringLiteral(" 14h33"), QStringLiteral(" 14°33"));
  // The Sun and the Moon with the mark on the first line ask nothing.
  day1.replace(QStringLiteral("10j23"), QStringLiteral("10°23"));
  day1.replace(QStringLiteral("5c12"), QStringLiteral("5°12"));
  WriteInput({kHeader, day1, kDay2});
  responder.inputAnswers = {QStringLiteral("c")};
  Run();
  EXPECT_TRUE(Errors().isEmpty());
  ASSERT_EQ(responder.inputs.size(), 1u);
  EXPECT_EQ(responder.inputs[0].caption, QStringLiteral("Hiányzik a bolygó jegyének betűjele!"));
  EXPECT_EQ(responder.inputs[0].prompt, QStringLiteral("Bolygó száma 5"));
  EXPECT_EQ(responder.inputs[0].defaultText, QStringLiteral("°"));
  // Gemini for body 5 on both lines; no sign (13) for the Sun and the Moon.
  EXPECT_EQ(RecordAt(0)[6], (14 + 60) * 3600 + 33 * 60);
  EXPECT_EQ(RecordAt(1)[6], (14 + 60) * 3600 + 34 * 60);
  EXPECT_EQ(RecordAt(0)[2], 10 * 3600 + 23 * 60 + 45 + kNoSign);
  EXPECT_EQ(RecordAt(1)[3], 18 * 3600 + 60 + kNoSign);
  EXPECT_TRUE(form->Memo2->Line(0).contains(QStringLiteral(";14c33D;")));
  EXPECT_TRUE(form->Memo2->Line(1).contains(QStringLiteral(";14c34D;")));

  // Cancelled: the mark stays, which is no sign.
  responder.inputs.clear();
  Run();
  ASSERT_EQ(responder.inputs.size(), 1u);
  EXPECT_EQ(RecordAt(0)[6], 14 * 3600 + 33 * 60 + kNoSign);
  EXPECT_EQ(RecordAt(1)[6], 14 * 3600 + 34 * 60 + kNoSign);
  EXPECT_TRUE(form->Memo2->Line(0).contains(QStringLiteral(";14°33D;")));

  // A blank in place of a body's sign letter: no sign, and the letter becomes
  // the motion letter. A capital letter or an answer of two letters is no sign.
  QString blank = kDay1;
  blank.replace(QStringLiteral(" 17f 3"), QStringLiteral(" 17 f3"));  // body 8
  blank.replace(QStringLiteral(" 12k 1"), QStringLiteral(" 12K 1"));  // body 10
  blank.replace(QStringLiteral(" 25b 7"), QStringLiteral(" 25° 7"));  // body 11
  WriteInput({kHeader, blank});
  responder.inputAnswers = {QStringLiteral("bb")};
  Run();
  EXPECT_EQ(RecordAt(0)[9], 17 * 3600 + 3 * 60 + kNoSign);
  EXPECT_EQ(RecordAt(0)[11], 12 * 3600 + 60 + kNoSign);
  EXPECT_EQ(RecordAt(0)[12], 25 * 3600 + 7 * 60 + kNoSign);
  EXPECT_TRUE(form->Memo2->Line(0).contains(QStringLiteral(";17 03f;")));
}

TEST_F(FormXTest, MotionLettersLastAndASecondRunStartsAfresh) {
  // Body 4 turns retrograde on the second line and stays so on the third;
  // body 6 turns stationary there, and direct again on the third.
  QString day2 = kDay2;
  day2.replace(QStringLiteral(" 23° 6"), QStringLiteral(" 23°R 6"));
  day2.replace(QStringLiteral("  1° 1"), QStringLiteral("  1°S 1"));
  QString day3 = QStringLiteral(
      "F 3  6 48  4 12°25'47 19° 2  2°51 24° 7 14°35  1°D 2  0° 1 17° 4  8°31 12° 2 25° 8 "
      "18°41  9° 3");
  WriteInput({kHeader, kDay1, day2, day3});
  Run();
  EXPECT_TRUE(Errors().isEmpty());
  EXPECT_EQ(RecordAt(0)[5], 943500);
  EXPECT_EQ(RecordAt(1)[5], 947160 + 1);
  EXPECT_EQ(RecordAt(2)[5], (24 + 240) * 3600 + 7 * 60 + 1);
  EXPECT_EQ(RecordAt(1)[7], 3660 + 2);
  EXPECT_EQ(RecordAt(2)[7], 3600 + 120);
  EXPECT_EQ(RecordAt(2)[4], (2 + 270) * 3600 + 51 * 60);  // body 3 went direct on line 2
  EXPECT_TRUE(form->Memo2->Line(2).contains(QStringLiteral(";24i07R;")));

  // Again: the memo and both outputs start over, body 4 is direct again on
  // the first line, and the input box can come up again.
  const QByteArray text = TextOutput();
  const QByteArray binary = BinaryOutput();
  const QStringList memo = form->Memo2->Lines();
  Run();
  EXPECT_EQ(TextOutput(), text);
  EXPECT_EQ(BinaryOutput(), binary);
  EXPECT_EQ(form->Memo2->Lines(), memo);

  QString day1 = kDay1;
  day1.replace(QStringLiteral(" 14h33"), QStringLiteral(" 14°33"));
  WriteInput({kHeader, day1});
  Run();
  Run();
  EXPECT_EQ(responder.inputs.size(), 2u);
}

}  // namespace
}  // namespace kelmora::ephemconv
