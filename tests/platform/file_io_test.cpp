/*
 * Exercises the text and record file classes on files under the temporary drives, checking both
 * the bytes left on disk and the IoError codes thrown. TextFile writes lines in a single-byte code
 * page ending with CR LF, and it reads lines that end at LF. RecordFile reads and writes
 * fixed-size records, and its Size, Position and Seek count whole records. CodeOf reads every
 * failure, turning a thrown IoError into its code and a success into 0. One check runs through
 * RunUnprivileged so that file permissions apply.
 */
#include <grp.h>
#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QFile>
#include <array>
#include <cstdint>
#include <functional>

#include "platform/io_error.h"
#include "platform/record_file.h"
#include "platform/text_file.h"
#include "tests/platform/run_unprivileged.h"
#include "tests/support/temp_drives.h"

namespace kelmora::platform {
namespace {

using FileIoTest = TempDrivesTest;

// Only IoError is caught, so any other exception escapes and fails the test.
int CodeOf(const std::function<void()>& action) {
  try {
    action();
  } catch (const IoError& e) {
    return e.Code();
  }
  return 0;
}

// The folder name is matched in any case, so kelmora_cdb finds Kelmora_CDb. Each line, the empty
// one included, ends with CR LF, and each character is stored as one byte; Ω, which has no byte in
// the code page, is written as '?'.
TEST_F(FileIoTest, TextLinesAreWrittenInTheCodePageWithCrLf) {
  MakeFolder(QStringLiteral("D/Kelmora_CDb"));
  TextFile out;
  out.Create(QStringLiteral(R"(D:\kelmora_cdb\1800a.txt)"));
  out.WriteLine(QStringLiteral("Első sor"));
  out.WriteLine(QString());
  out.WriteLine(QStringLiteral("12°30' Ω"));
  out.Close();
  // The literal is split after \xB0 so that the 30 after it is not read as more hex digits of that
  // escape.
  EXPECT_EQ(ReadNative(QStringLiteral("D/Kelmora_CDb/1800a.txt")),
            QByteArray("Els\xF5 sor\r\n\r\n12\xB0"
                       "30' ?\r\n"));

  // Creating again empties the file.
  out.Create(QStringLiteral(R"(D:\Kelmora_CDb\1800a.txt)"));
  out.Close();
  EXPECT_TRUE(ReadNative(QStringLiteral("D/Kelmora_CDb/1800a.txt")).isEmpty());
}

// Each case rewrites the file and reopens it by a relative name in another case, so each read also
// goes through the current folder and the case-blind lookup.
TEST_F(FileIoTest, TextLinesEndAtLfWithOrWithoutCr) {
  const struct {
    QByteArray content;
    QStringList lines;
  } cases[] = {
      {"Egy\nKett\xF5\r\n\nH\xE1rom", {"Egy", "Kettő", "", "Három"}},  // last line without end
      {"abc\r\n", {"abc"}},
      {"a\rb\n", {"ab"}},  // a CR without LF is dropped
      {"a\r\n\x1A"
       "b\r\nc\r\n",
       {"a"}},  // Ctrl-Z ends the text
      {"", {}},
  };
  for (const auto& c : cases) {
    MakeFile(QStringLiteral("C/Kelmora/Kelmora.txt"), c.content);
    // KELMORA.TXT below is a relative name, so the open depends on this folder.
    ASSERT_TRUE(QDir::setCurrent(Native(QStringLiteral("C/Kelmora"))));
    TextFile in;
    in.OpenForReading(QStringLiteral("KELMORA.TXT"));
    QStringList lines;
    while (!in.AtEnd()) lines.append(in.ReadLine());
    EXPECT_EQ(lines, c.lines) << c.content.toHex().toStdString();
    EXPECT_EQ(in.ReadLine(), QString());  // past the end: empty lines, no error
    in.Close();
  }
}

// A folder with the file's name cannot be opened as a file, so reading it and creating it both
// give kAccessDenied. A missing file and a missing folder give different codes. A failed open
// leaves the object closed, so ReadLine and Close then throw kFileNotOpen.
TEST_F(FileIoTest, TextFileErrors) {
  MakeFolder(QStringLiteral("C/Kelmora/Kelmora.txt"));  // a folder of the file's name
  TextFile file;
  EXPECT_EQ(CodeOf([&] { file.OpenForReading(QStringLiteral(R"(C:\Kelmora\none.txt)")); }),
            IoError::kFileNotFound);
  EXPECT_EQ(CodeOf([&] { file.OpenForReading(QStringLiteral(R"(C:\Nowhere\none.txt)")); }),
            IoError::kPathNotFound);
  EXPECT_EQ(CodeOf([&] { file.OpenForReading(QStringLiteral(R"(C:\Kelmora\Kelmora.txt)")); }),
            IoError::kAccessDenied);
  EXPECT_EQ(CodeOf([&] { file.Create(QStringLiteral(R"(C:\Kelmora\Kelmora.txt)")); }),
            IoError::kAccessDenied);
  EXPECT_FALSE(file.IsOpen());
  EXPECT_EQ(CodeOf([&] { file.ReadLine(); }), IoError::kFileNotOpen);
  EXPECT_EQ(CodeOf([&] { file.Close(); }), IoError::kFileNotOpen);

  // The direction is fixed at open: a file made for output refuses to read, and once reopened for
  // input it refuses to write.
  file.Create(QStringLiteral(R"(C:\Kelmora\out.txt)"));
  EXPECT_EQ(CodeOf([&] { file.ReadLine(); }), IoError::kNotOpenForInput);
  file.Close();
  file.OpenForReading(QStringLiteral(R"(C:\Kelmora\out.txt)"));
  EXPECT_EQ(CodeOf([&] { file.WriteLine(QStringLiteral("x")); }), IoError::kNotOpenForOutput);
  try {
    TextFile().OpenForReading(QStringLiteral(R"(C:\Kelmora\none.txt)"));
  } catch (const IoError& e) {
    EXPECT_EQ(e.Message(), QStringLiteral("File not found"));
  }
}

// Record(fill) builds a record full of that byte with 'H' first, so each expected record can be
// built again for comparison.
constexpr int kRecordSize = 628;

std::array<char, kRecordSize> Record(char fill) {
  std::array<char, kRecordSize> record;
  record.fill(fill);
  record[0] = 'H';
  return record;
}

// Create makes no folders: with C/Charts missing it throws kPathNotFound and leaves the file
// closed.
TEST_F(FileIoTest, CreatingInAMissingFolderFails) {
  RecordFile out(kRecordSize);
  EXPECT_EQ(CodeOf([&] { out.Create(QStringLiteral(R"(C:\Charts\Kovács Éva.kmh)")); }),
            IoError::kPathNotFound);
  EXPECT_FALSE(out.IsOpen());
}

// Three writes give a Size of 3, which is 3 × 628 = 1884 bytes on disk. Open without an access
// argument opens for reading and writing, which lets a record be replaced after a seek.
TEST_F(FileIoTest, RecordFileWriteReadSeekSize) {
  MakeFolder(QStringLiteral("C/Charts"));
  {
    RecordFile out(kRecordSize);
    out.Create(QStringLiteral(R"(C:\charts\Kovács Éva.kmh)"));
    for (char fill : {'a', 'b', 'c'}) out.Write(Record(fill).data());
    EXPECT_EQ(out.Size(), 3);
    out.Close();
  }
  EXPECT_EQ(ReadNative(QStringLiteral("C/Charts/Kovács Éva.kmh")).size(), 3 * kRecordSize);

  RecordFile in(kRecordSize);
  in.Open(QStringLiteral(R"(C:\CHARTS\KOVÁCS ÉVA.KMH)"));
  EXPECT_EQ(in.Size(), 3);
  std::array<char, kRecordSize> record{};
  for (char fill : {'a', 'b', 'c'}) {
    in.Read(record.data());
    EXPECT_EQ(record, Record(fill));
  }
  EXPECT_TRUE(in.AtEnd());
  EXPECT_EQ(CodeOf([&] { in.Read(record.data()); }), IoError::kReadBeyondEnd);
  EXPECT_EQ(in.Position(), 3);
  in.Seek(1);
  in.Read(record.data());
  EXPECT_EQ(record, Record('b'));
  // Seek(4) lies one past the end position of 3 and throws kSeekError.
  EXPECT_EQ(CodeOf([&] { in.Seek(4); }), IoError::kSeekError);
  // Opened for reading and writing: a record may be replaced in place.
  in.Seek(0);
  in.Write(Record('z').data());
  in.Seek(0);
  in.Read(record.data());
  EXPECT_EQ(record, Record('z'));
  in.Close();
  EXPECT_EQ(CodeOf([&] { in.Read(record.data()); }), IoError::kFileNotOpen);
}

// Size rounds down: 628 + 100 bytes hold one full record, and the trailing 100 bytes cannot be
// read. With ReadOnly access, Write throws kNotOpenForOutput, and an empty file has a Size of 0.
TEST_F(FileIoTest, ShortAndMissingRecordFiles) {
  // A record and a part of one: the part is no record.
  MakeFile(QStringLiteral("C/short.kmh"), QByteArray(kRecordSize + 100, 'x'));
  RecordFile file(kRecordSize);
  file.Open(QStringLiteral(R"(C:\short.kmh)"), RecordFile::Access::ReadOnly);
  EXPECT_EQ(file.Size(), 1);
  std::array<char, kRecordSize> record{};
  file.Read(record.data());
  EXPECT_EQ(CodeOf([&] { file.Read(record.data()); }), IoError::kReadBeyondEnd);
  EXPECT_EQ(CodeOf([&] { file.Write(record.data()); }), IoError::kNotOpenForOutput);
  file.Close();

  MakeFile(QStringLiteral("C/empty.kmh"));
  file.Open(QStringLiteral(R"(C:\empty.kmh)"));
  EXPECT_EQ(file.Size(), 0);
  EXPECT_EQ(CodeOf([&] { file.Read(record.data()); }), IoError::kReadBeyondEnd);
  file.Close();

  EXPECT_EQ(CodeOf([&] { file.Open(QStringLiteral(R"(C:\missing.kmh)")); }),
            IoError::kFileNotFound);
  EXPECT_FALSE(file.IsOpen());
}

// With a record size of 4, WriteRecord and ReadRecord take an int32_t directly. Each value lands
// as its four raw bytes with nothing between, so three values give twelve bytes. A type whose size
// differs from the record size throws std::invalid_argument rather than IoError.
TEST_F(FileIoTest, TypedRecordsOfFourByteIntegers) {
  MakeFolder(QStringLiteral("D"));
  RecordFile file(4);
  file.Create(QStringLiteral(R"(D:\1800i.kme)"));
  for (int32_t v : {19000101, -5, 1296000}) file.WriteRecord(v);
  file.Close();
  EXPECT_EQ(ReadNative(QStringLiteral("D/1800i.kme")), QByteArray::fromHex("25eb2101"
                                                                           "fbffffff"
                                                                           "80c61300"));
  file.Open(QStringLiteral(R"(D:\1800i.kme)"), RecordFile::Access::ReadOnly);
  int32_t value = 0;
  file.ReadRecord(value);
  EXPECT_EQ(value, 19000101);
  int64_t wrongSize = 0;
  EXPECT_THROW(file.ReadRecord(wrongSize), std::invalid_argument);
}

TEST_F(FileIoTest, ReadWriteOpenOfAReadOnlyFileFails) {
  MakeFile(QStringLiteral("C/locked.kmh"), QByteArray(kRecordSize, 'x'));
  ASSERT_TRUE(QFile::setPermissions(Native(QStringLiteral("C/locked.kmh")), QFile::ReadOwner));
  // Root may write any file: the check runs with a plain user's rights.
  const int result = RunUnprivileged(Native(QStringLiteral("C/locked.kmh")), [] {
    RecordFile file(kRecordSize);
    if (CodeOf([&] { file.Open(QStringLiteral(R"(C:\locked.kmh)")); }) != IoError::kAccessDenied) {
      return 1;
    }
    if (CodeOf([&] {
          file.Open(QStringLiteral(R"(C:\locked.kmh)"), RecordFile::Access::ReadOnly);
        }) != 0) {
      return 2;
    }
    return file.Size() == 1 ? 0 : 3;
  });
  EXPECT_EQ(0, result);
}

// A line read with a limit keeps that many characters and reads past the
// rest; a regular-only open refuses a pipe at once instead of waiting for a
// writer.
TEST_F(FileIoTest, LimitedLinesAndRegularOnlyOpen) {
  // With a limit of 3, ab\rcdef\r\n gives abc: the lone CR is dropped, then def is skipped up to
  // the LF. xy fits within the limit. With a limit of 0, last gives an empty string but is still
  // read through, so the file is at its end.
  MakeFile(QStringLiteral("C/Kelmora/Kelmora.txt"), QByteArray("ab\rcdef\r\nxy\nlast"));
  TextFile in;
  in.OpenForReading(QStringLiteral(R"(C:\Kelmora\Kelmora.txt)"), true);
  EXPECT_EQ(in.ReadLine(3), QStringLiteral("abc"));
  EXPECT_EQ(in.ReadLine(3), QStringLiteral("xy"));
  EXPECT_EQ(in.ReadLine(0), QString());
  EXPECT_TRUE(in.AtEnd());
  in.Close();

  const QString pipe = Native(QStringLiteral("C/Kelmora/pipe.txt"));
  // The pipe's name ends in .txt and sits beside the text file, so only its type tells it apart;
  // it is refused with kAccessDenied, and the file stays closed.
  ASSERT_EQ(0, ::mkfifo(QFile::encodeName(pipe).constData(), 0600));
  EXPECT_EQ(CodeOf([&] { in.OpenForReading(QStringLiteral(R"(C:\Kelmora\pipe.txt)"), true); }),
            IoError::kAccessDenied);
  EXPECT_FALSE(in.IsOpen());
}

}  // namespace
}  // namespace kelmora::platform
