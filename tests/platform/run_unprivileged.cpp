#include "tests/platform/run_unprivileged.h"

#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace kelmora::platform {

int RunUnprivileged(const QString& file, const std::function<int()>& check, bool writableFolder) {
  if (geteuid() != 0) return check();
  const passwd* nobody = getpwnam("nobody");
  const uid_t uid = nobody ? nobody->pw_uid : 65534;
  const gid_t gid = nobody ? nobody->pw_gid : 65534;
  const pid_t child = fork();
  if (child < 0) return 100;
  if (child == 0) {
    // Only async-signal-safe work would be strictly correct here; the test
    // program runs no other thread that could hold a lock.
    const QDir own = QFileInfo(file).dir();
    for (QDir dir = own; dir.path().startsWith(QDir::tempPath() + QLatin1Char('/')); dir.cdUp()) {
      const mode_t mode = writableFolder && dir.path() == own.path() ? 0777 : 0755;
      if (::chmod(QFile::encodeName(dir.path()).constData(), mode) != 0) _exit(101);
    }
    if (::chown(QFile::encodeName(file).constData(), uid, gid) != 0) _exit(102);
    if (::setgroups(0, nullptr) != 0 || ::setgid(gid) != 0 || ::setuid(uid) != 0) _exit(103);
    if (::setuid(0) == 0) _exit(104);  // the rights must be gone for good
    _exit(check());
  }
  int status = 0;
  if (::waitpid(child, &status, 0) != child) return 105;
  return WIFEXITED(status) ? WEXITSTATUS(status) : 106;
}

}  // namespace kelmora::platform
