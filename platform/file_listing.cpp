#include "file_listing.h"

#include <dirent.h>

#include <QDir>
#include <QFile>

#include "drives.h"
#include "wildcard.h"

namespace kelmora::platform {

namespace {

// Closes the folder on every path out of the listing, an exception included.
class FolderReader {
 public:
  explicit FolderReader(const QString& folder)
      : dir_(opendir(QFile::encodeName(folder).constData())) {}
  ~FolderReader() {
    if (dir_ != nullptr) closedir(dir_);
  }
  FolderReader(const FolderReader&) = delete;
  FolderReader& operator=(const FolderReader&) = delete;

  bool IsOpen() const { return dir_ != nullptr; }
  // The next entry's name, or a null text at the end or on a read error.
  QString Next() {
    const dirent* entry = readdir(dir_);
    return entry == nullptr ? QString() : QFile::decodeName(entry->d_name);
  }

 private:
  DIR* dir_;
};

bool IsDriveRoot(const QString& folder) {
  const QString clean = QDir::cleanPath(folder);
  if (clean == QLatin1String("/")) return true;
  const QString root = DrivesRoot();
  return clean.size() == root.size() + 2 && clean.startsWith(root + QLatin1Char('/')) &&
         clean.back() >= QLatin1Char('A') && clean.back() <= QLatin1Char('Z');
}

}  // namespace

QStringList ListMatchingFiles(const QString& pattern) {
  QStringList names;
  qsizetype split = -1;  // the position just after the folder part
  for (qsizetype i = pattern.size() - 1; i >= 0; --i) {
    if (pattern[i] == QLatin1Char('\\') || pattern[i] == QLatin1Char('/')) {
      split = i + 1;
      break;
    }
  }
  if (split < 0 && pattern.size() >= 2 && pattern[1] == QLatin1Char(':')) split = 2;  // "C:x*"
  if (split < 0) split = 0;
  const QString folderPart = pattern.left(split);
  const QString namePattern = pattern.mid(split);
  if (namePattern.isEmpty()) return names;

  const QString folder = MapPath(folderPart);
  FolderReader reader(folder);
  if (!reader.IsOpen()) return names;
  const bool skipDots = IsDriveRoot(folder);
  for (QString name = reader.Next(); !name.isNull(); name = reader.Next()) {
    if (skipDots && (name == QLatin1String(".") || name == QLatin1String(".."))) continue;
    if (MatchesWildcard(name, namePattern)) names.append(name);
  }
  return names;
}

}  // namespace kelmora::platform
