// The program's modules: one that is no regular file is refused before the
// system's loader opens it, and the print or play that needed it fails with
// the message of a module that cannot be loaded. This program lies in a
// folder of its own, without the modules beside it, so the module files
// beside it are the ones each test makes.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <atomic>
#include <functional>
#include <stdexcept>
#include <string>
#include <thread>

#include "platform/media_player.h"
#include "platform/media_session.h"
#include "platform/print_device.h"
#include "platform/printer.h"
#include "platform/program_module.h"

namespace kelmora::platform {
namespace {

// A named pipe at `path` with a writer waiting for a reader, which tells
// whether a reader has opened the pipe. A reader's open waits for the writer
// and its read ends only when the writer closes, which the writer does after
// noting the open: once a call that opened the pipe has returned, Opened()
// is true. No reader makes the writer wait for ever: the end lets it go.
class WatchedPipe {
 public:
  explicit WatchedPipe(const QString& path) : name_(QFile::encodeName(path)) {
    ::unlink(name_.constData());  // a pipe left by a run that was killed
    made_ = ::mkfifo(name_.constData(), 0600) == 0;
    if (!made_) return;
    writer_ = std::thread([this] {
      const int fd = ::open(name_.constData(), O_WRONLY | O_CLOEXEC);
      opened_ = true;
      if (fd >= 0) ::close(fd);
    });
  }
  ~WatchedPipe() {
    if (!made_) return;
    const int reader = ::open(name_.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    writer_.join();
    if (reader >= 0) ::close(reader);
    ::unlink(name_.constData());
  }
  WatchedPipe(const WatchedPipe&) = delete;
  WatchedPipe& operator=(const WatchedPipe&) = delete;

  bool Made() const { return made_; }
  bool Opened() const { return opened_; }

 private:
  QByteArray name_;
  bool made_ = false;
  std::atomic<bool> opened_{false};
  std::thread writer_;
};

// A module file beside this program, where ModulePath looks first.
QString BesideThisProgram(const char* fileName) {
  return QFileInfo(QStringLiteral("/proc/self/exe")).canonicalPath() + QLatin1Char('/') +
         QLatin1String(fileName);
}

TEST(ModuleLoadingTest, OnlyARegularFileIsLoaded) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString path = dir.filePath(QLatin1String(kPrintModuleFile));
  struct Case {
    const char* what;
    std::function<bool()> make;  // puts it at `path`
  };
  const Case refused[] = {
      {"a folder", [&] { return QDir().mkpath(path); }},
      {"a device", [&] { return QFile::link(QStringLiteral("/dev/zero"), path); }},
      {"a file that is no module",
       [&] {
         QFile file(path);
         return file.open(QIODevice::WriteOnly) && file.write("no module\n") == 10;
       }},
      {"nothing", [] { return true; }},
  };
  for (const Case& c : refused) {
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(c.make());
    EXPECT_EQ(nullptr, LoadModuleEntry(path, kMakePrintDeviceSymbol));
    ASSERT_TRUE(QFileInfo(path).isDir() ? QDir(path).removeRecursively()
                                        : !QFileInfo::exists(path) || QFile::remove(path));
  }
  {
    SCOPED_TRACE("a named pipe");
    WatchedPipe pipe(path);
    ASSERT_TRUE(pipe.Made());
    EXPECT_EQ(nullptr, LoadModuleEntry(path, kMakePrintDeviceSymbol));
    EXPECT_FALSE(pipe.Opened()) << "the loader opened the pipe";
  }
  // The print module of the build, by a symbolic link as an installation may
  // name it.
  ASSERT_TRUE(QFile::link(QStringLiteral(KELMORA_PRINT_MODULE), path));
  EXPECT_NE(nullptr, LoadModuleEntry(path, kMakePrintDeviceSymbol));
}

TEST(ModuleLoadingTest, APrintModuleThatIsAPipeStopsThePrintAtOnce) {
  WatchedPipe pipe(BesideThisProgram(kPrintModuleFile));
  ASSERT_TRUE(pipe.Made());
  try {
    Printer printer;
    ADD_FAILURE() << "the printer was made";
  } catch (const std::runtime_error& error) {
    EXPECT_EQ(std::string(error.what()),
              "A nyomtatás nem indult el.\nA nyomtatómodul (kelmora_print.so) nem tölthető be.");
  }
  EXPECT_FALSE(pipe.Opened()) << "the loader opened the pipe";
}

TEST(ModuleLoadingTest, AMediaModuleThatIsAPipeStopsTheOpenAtOnce) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString media = dir.filePath(QStringLiteral("chart.mpe"));
  QFile file(media);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.close();
  WatchedPipe pipe(BesideThisProgram(kMediaModuleFile));
  ASSERT_TRUE(pipe.Made());
  MediaPlayer player;
  EXPECT_THROW(player.Open(media), MediaError);
  EXPECT_EQ(MediaPlayer::kNoBackend, player.ErrorCode());
  EXPECT_EQ(QStringLiteral("Nincs elérhető médialejátszó."), player.ErrorMessage());
  EXPECT_FALSE(pipe.Opened()) << "the loader opened the pipe";
}

}  // namespace
}  // namespace kelmora::platform
