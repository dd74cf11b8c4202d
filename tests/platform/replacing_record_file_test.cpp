// The record file that replaces its target whole or not at all.

#include "platform/replacing_record_file.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <csignal>
#include <functional>

#include "platform/io_error.h"
#include "tests/platform/run_unprivileged.h"
#include "tests/support/temp_drives.h"

namespace kelmora::platform {
namespace {

using ReplacingRecordFileTest = TempDrivesTest;

constexpr int kSize = 628;

int CodeOf(const std::function<void()>& action) {
  try {
    action();
  } catch (const IoError& e) {
    return e.Code();
  }
  return 0;
}

QByteArray Record(char fill) { return QByteArray(kSize, fill); }

QStringList Entries(const QString& folder) {
  return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
}

TEST_F(ReplacingRecordFileTest, CommitReplacesTheTargetWhole) {
  const QByteArray old = Record('o') + Record('o') + Record('o');
  MakeFile(QStringLiteral("C/chart.kmh"), old);
  {
    ReplacingRecordFile file(kSize);
    file.Create(QStringLiteral(R"(C:\CHART.kmh)"));  // names match without regard to case
    file.Write(Record('a').constData());
    file.Write(Record('b').constData());
    EXPECT_EQ(old, ReadNative(QStringLiteral("C/chart.kmh")));  // nothing shows before the commit
    file.Commit();
    EXPECT_FALSE(file.IsOpen());
  }
  EXPECT_EQ(Record('a') + Record('b'), ReadNative(QStringLiteral("C/chart.kmh")));
  EXPECT_EQ(QStringList{QStringLiteral("chart.kmh")}, Entries(Native(QStringLiteral("C"))));

  // A new file.
  ReplacingRecordFile fresh(kSize);
  fresh.Create(QStringLiteral(R"(C:\new.kmh)"));
  fresh.Write(Record('n').constData());
  fresh.Commit();
  EXPECT_EQ(Record('n'), ReadNative(QStringLiteral("C/new.kmh")));
}

TEST_F(ReplacingRecordFileTest, WithoutCommitTheTargetStays) {
  const QByteArray old = Record('o');
  MakeFile(QStringLiteral("C/chart.kmh"), old);
  {
    ReplacingRecordFile file(kSize);
    file.Create(QStringLiteral(R"(C:\chart.kmh)"));
    file.Write(Record('a').constData());
  }
  EXPECT_EQ(old, ReadNative(QStringLiteral("C/chart.kmh")));
  EXPECT_EQ(QStringList{QStringLiteral("chart.kmh")}, Entries(Native(QStringLiteral("C"))));

  ReplacingRecordFile file(kSize);
  file.Create(QStringLiteral(R"(C:\chart.kmh)"));
  file.Write(Record('a').constData());
  file.Discard();
  EXPECT_EQ(IoError::kFileNotOpen, CodeOf([&] { file.Commit(); }));
  EXPECT_EQ(old, ReadNative(QStringLiteral("C/chart.kmh")));
}

TEST_F(ReplacingRecordFileTest, CreateFailures) {
  MakeFolder(QStringLiteral("C/folder.kmh"));
  ReplacingRecordFile file(kSize);
  EXPECT_EQ(IoError::kPathNotFound, CodeOf([&] { file.Create(QStringLiteral(R"(C:\no\x.kmh)")); }));
  EXPECT_EQ(IoError::kAccessDenied,
            CodeOf([&] { file.Create(QStringLiteral(R"(C:\folder.kmh)")); }));
  EXPECT_FALSE(file.IsOpen());
  EXPECT_EQ(IoError::kFileNotOpen, CodeOf([&] { file.Write(Record('a').constData()); }));
  EXPECT_TRUE(QFileInfo(Native(QStringLiteral("C/folder.kmh"))).isDir());
}

TEST_F(ReplacingRecordFileTest, AReadOnlyTargetIsNotReplaced) {
  MakeFile(QStringLiteral("C/locked.kmh"), Record('o'));
  ASSERT_TRUE(QFile::setPermissions(Native(QStringLiteral("C/locked.kmh")), QFile::ReadOwner));
  // The folder is writable, so a rename could replace the file: the refusal
  // must come from the target's own rights.
  const int result = RunUnprivileged(
      Native(QStringLiteral("C/locked.kmh")),
      [] {
        ReplacingRecordFile file(kSize);
        return CodeOf([&] { file.Create(QStringLiteral(R"(C:\locked.kmh)")); }) ==
                       IoError::kAccessDenied
                   ? 0
                   : 1;
      },
      true);
  EXPECT_EQ(0, result);
  EXPECT_EQ(Record('o'), ReadNative(QStringLiteral("C/locked.kmh")));
}

// A full disk, made by a file-size limit in a forked child: the write that
// passes the limit fails, and the target keeps its old bytes.
TEST_F(ReplacingRecordFileTest, AFullDiskLeavesTheTargetIntact) {
  const QByteArray old = Record('o') + Record('o') + Record('o') + Record('o');
  MakeFile(QStringLiteral("C/chart.kmh"), old);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    rlimit limit{2 * kSize + 100, 2 * kSize + 100};
    setrlimit(RLIMIT_FSIZE, &limit);
    signal(SIGXFSZ, SIG_IGN);
    int code = 0;
    try {
      ReplacingRecordFile file(kSize);
      file.Create(QStringLiteral(R"(C:\chart.kmh)"));
      for (char c = 'a'; c < 'f'; ++c) file.Write(Record(c).constData());
      file.Commit();
    } catch (const IoError& e) {
      code = e.Code();
    }
    _exit(code == IoError::kDiskFull ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(child, waitpid(child, &status, 0));
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(0, WEXITSTATUS(status)) << "the write past the limit did not fail as a full disk";
  EXPECT_EQ(old, ReadNative(QStringLiteral("C/chart.kmh")));
  EXPECT_EQ(QStringList{QStringLiteral("chart.kmh")}, Entries(Native(QStringLiteral("C"))));
}

}  // namespace
}  // namespace kelmora::platform
