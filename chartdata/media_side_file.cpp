/*
 * Builds the side file's candidate paths and tests them in order; the first with a non-empty
 * listing wins.
 */
#include "chartdata/media_side_file.h"

#include "chartdata/chart_file_names.h"
#include "chartdata/chart_file_texts.h"
#include "platform/drives.h"
#include "platform/file_listing.h"

namespace kelmora {

QStringList MediaSideFileCandidates(const QString& chartName, const QString& currentFolder) {
  if (!NamesPlainMediaFile(chartName)) return {};
  const QString fileName = chartName + texts::kMediaExtension;
  // Example: chart Minta gives the current folder's Minta.mpe, then C:\Kelmora\Minta.mpe,
  // C:\Minta.mpe and so on up to I:, fifteen paths in all.
  QStringList candidates{currentFolder + QLatin1Char('\\') + fileName};
  for (char drive = 'C'; drive <= 'I'; ++drive) {
    const QString root = QLatin1Char(drive) + QStringLiteral(":");
    candidates << root + texts::kMediaFolder + fileName << root + QLatin1Char('\\') + fileName;
  }
  return candidates;
}

QString FindMediaSideFile(const QString& chartName, QStringList& foundFiles) {
  for (const QString& path : MediaSideFileCandidates(chartName, platform::CurrentFolder())) {
    // Overwritten at each try, so it ends as the last listing, empty when nothing matched.
    foundFiles = platform::ListMatchingFiles(path);
    if (!foundFiles.isEmpty()) return path;
  }
  return QString();
}

// An empty flag carries no mark.
bool CarriesMediaMark(const QString& mediaFlag) { return mediaFlag.startsWith(QLatin1Char('H')); }

}  // namespace kelmora
