#include "platform/file_listing.h"

#include <QDir>
#include <QDirIterator>

#include "platform/drives.h"
#include "platform/wildcard.h"

namespace kelmora::platform {

namespace {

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
  // Every entry in the folder's own order: hidden ones, broken links
  // (System), "." and ".." included. The matching is ours, not Qt's name
  // filter, whose wildcards and letter case differ.
  QDirIterator entries(folder, QDir::AllEntries | QDir::Hidden | QDir::System);
  const bool skipDots = IsDriveRoot(folder);
  while (entries.hasNext()) {
    const QString name = entries.nextFileInfo().fileName();
    if (skipDots && (name == QLatin1String(".") || name == QLatin1String(".."))) continue;
    if (MatchesWildcard(name, namePattern)) names.append(name);
  }
  return names;
}

}  // namespace kelmora::platform
