// The banner lines of "Kelmora.txt" in the current folder.

#include "chartwindow/banner.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QFile>

#include "platform/windows1250.h"
#include "tests/support/temp_drives.h"

namespace kelmora {
namespace {

class BannerTest : public platform::TempDrivesTest {
 protected:
  void SetUp() override {
    platform::TempDrivesTest::SetUp();
    MakeFolder(QStringLiteral("C/Kelmora"));
    ASSERT_TRUE(platform::SetCurrentFolder(QStringLiteral("C:\\Kelmora")));
  }
  // Loads from a banner file of these bytes; a null array for no file.
  BannerState Load(const QByteArray& content) {
    if (!content.isNull()) MakeFile(QStringLiteral("C/Kelmora/Kelmora.txt"), content);
    BannerState banner;
    for (QString& line : banner.bannerLines) line = QStringLiteral("stale");
    banner.bannerText = QStringLiteral("stale");
    banner.bannerCarry = QStringLiteral("x");
    LoadBannerLines(banner, foundFiles_);
    EXPECT_EQ(QString(), banner.bannerText);
    EXPECT_EQ(QString(), banner.bannerCarry);
    EXPECT_EQ(QStringLiteral("C:\\Kelmora"), banner.currentDirectory);
    return banner;
  }
  QStringList foundFiles_;
};

QString Repeated(const QString& line, int times) {
  return (line + QLatin1Char(' ')).repeated(times);
}

TEST_F(BannerTest, LinesUpToTheFirstEmptyOne) {
  // "Kettő" in Windows-1250: the ő is byte 0xF5.
  const BannerState banner =
      Load(platform::ToWindows1250(QStringLiteral("Egy\r\nKettő\r\n\r\nHárom\r\n")));
  EXPECT_EQ(Repeated(QStringLiteral("Egy"), 51), banner.bannerLines[1]);
  EXPECT_EQ(Repeated(QStringLiteral("Kettő"), 34), banner.bannerLines[2]);  // 6 × 34 = 204
  for (int i = 3; i <= 6; ++i) EXPECT_EQ(QString(), banner.bannerLines[i]) << i;
  EXPECT_EQ(QStringList{QStringLiteral("Kelmora.txt")}, foundFiles_);
}

TEST_F(BannerTest, EachSlotIsLongerThan200Characters) {
  const QString line199(199, QLatin1Char('x'));
  const QString line200(200, QLatin1Char('y'));
  const BannerState banner =
      Load((QStringLiteral("abc\n") + line199 + "\n" + line200 + "\n \n").toLatin1());
  EXPECT_EQ(204, banner.bannerLines[1].size());
  EXPECT_EQ(Repeated(line199, 2), banner.bannerLines[2]);            // 400 characters
  EXPECT_EQ(Repeated(line200, 1), banner.bannerLines[3]);            // 201
  EXPECT_EQ(QString(202, QLatin1Char(' ')), banner.bannerLines[4]);  // one blank is no empty line
  EXPECT_EQ(QString(), banner.bannerLines[5]);
}

TEST_F(BannerTest, SixLinesAtMostAndALastLineWithoutItsEnd) {
  const BannerState banner = Load(QByteArray("1\n2\n3\n4\n5\n6\n7\n8"));
  for (int i = 1; i <= 6; ++i) {
    EXPECT_EQ(Repeated(QString::number(i), 101), banner.bannerLines[i]) << i;
  }
  const BannerState lastWithoutEnd = Load(QByteArray("a\nb"));
  EXPECT_EQ(Repeated(QStringLiteral("b"), 101), lastWithoutEnd.bannerLines[2]);
}

TEST_F(BannerTest, NothingToShow) {
  for (const QByteArray& content : {QByteArray(), QByteArray(""), QByteArray("\r\nlater\r\n")}) {
    const BannerState banner = Load(content);
    for (int i = 1; i <= 6; ++i) EXPECT_EQ(QString(), banner.bannerLines[i]);
  }
}

TEST_F(BannerTest, AnUnreadableFileIsSkipped) {
  MakeFolder(QStringLiteral("C/Kelmora/KELMORA.TXT"));  // passes the existence test
  BannerState banner;
  EXPECT_NO_THROW(LoadBannerLines(banner, foundFiles_));
  EXPECT_EQ(1, foundFiles_.size());
  for (int i = 1; i <= 6; ++i) EXPECT_EQ(QString(), banner.bannerLines[i]);
  EXPECT_EQ(QString(), banner.bannerText);
}

// A line keeps its first 255 characters (CR not counted); the rest of the
// line, however long, is read past and the next line is the next slot.
TEST_F(BannerTest, LongLinesAreCutTo255Characters) {
  const QByteArray huge(10 * 1024 * 1024, 'h');
  const QByteArray content = QByteArray(300, 'x') + "\r\n" + QByteArray(255, 'y') + "\r\n" + huge +
                             "\r\n" + "utolso" + "\r\n";
  const BannerState banner = Load(content);
  EXPECT_EQ(Repeated(QString(255, QLatin1Char('x')), 1), banner.bannerLines[1]);
  EXPECT_EQ(Repeated(QString(255, QLatin1Char('y')), 1), banner.bannerLines[2]);
  EXPECT_EQ(Repeated(QString(255, QLatin1Char('h')), 1), banner.bannerLines[3]);
  EXPECT_EQ(Repeated(QStringLiteral("utolso"), 29), banner.bannerLines[4]);
}

// A pipe would block the start until a writer came, a device would never
// end: neither is read, and the start goes on with empty slots.
TEST_F(BannerTest, OnlyARegularFileIsRead) {
  const QString path = Native(QStringLiteral("C/Kelmora/Kelmora.txt"));
  ASSERT_EQ(0, ::mkfifo(QFile::encodeName(path).constData(), 0600));
  BannerState banner;
  EXPECT_NO_THROW(LoadBannerLines(banner, foundFiles_));
  EXPECT_EQ(1, foundFiles_.size());
  for (int i = 1; i <= 6; ++i) EXPECT_EQ(QString(), banner.bannerLines[i]);

  ASSERT_TRUE(QFile::remove(path));
  ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), path));
  EXPECT_NO_THROW(LoadBannerLines(banner, foundFiles_));
  EXPECT_EQ(1, foundFiles_.size());
  for (int i = 1; i <= 6; ++i) EXPECT_EQ(QString(), banner.bannerLines[i]);

  // A link to a regular file is read.
  ASSERT_TRUE(QFile::remove(path));
  MakeFile(QStringLiteral("C/Kelmora/igazi.txt"), QByteArray("Egy\n"));
  ASSERT_TRUE(QFile::link(Native(QStringLiteral("C/Kelmora/igazi.txt")), path));
  LoadBannerLines(banner, foundFiles_);
  EXPECT_EQ(Repeated(QStringLiteral("Egy"), 51), banner.bannerLines[1]);
}

}  // namespace
}  // namespace kelmora
