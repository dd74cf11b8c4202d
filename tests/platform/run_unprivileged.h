#pragma once
// Root may write any file, so a test that a protected file is refused runs
// its check with a plain user's rights.

#include <QString>
#include <functional>

namespace kelmora::platform {

// Runs `check` in a forked child that has dropped root's rights for those of
// "nobody", after handing it `file` (owner-only rights stay as they are) and
// the folders down to it (read-only, or the file's own folder writable when
// `writableFolder`); gives the child's exit code (0 when the check passed).
// Without root the check runs here.
int RunUnprivileged(const QString& file, const std::function<int()>& check,
                    bool writableFolder = false);

}  // namespace kelmora::platform
