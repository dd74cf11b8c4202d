/*
 * Derives file names from a chart's name: the name the save dialog proposes, with every character
 * a file name may not hold turned into '_', and a check that the name can stand as a plain media
 * file name.
 */
#include "chartdata/chart_file_names.h"

#include "chartdata/chart_file_texts.h"

namespace kelmora {

QString ProposedChartFileName(const QString& chartName) {
  static const QString kNotInFileNames = QStringLiteral("\\/:*?\"<>|");
  QString name = chartName;
  for (QChar& c : name) {
    // Each unwanted character becomes one '_', so the length is kept: "A/B" gives "A_B.kmh".
    if (c.category() == QChar::Other_Control || kNotInFileNames.contains(c)) c = QLatin1Char('_');
  }
  return name + texts::kChartFileExtension;
}

bool NamesPlainMediaFile(const QString& chartName) {
  static const QString kNotInMediaNames = QStringLiteral("\\/:*?");
  for (const QChar c : chartName) {
    if (c.category() == QChar::Other_Control || kNotInMediaNames.contains(c)) return false;
  }
  return true;
}

}  // namespace kelmora
