#include "chartwindow/font_probe.h"

#include "platform/file_listing.h"

namespace kelmora {
namespace {

bool Exists(const QString& path, QStringList& foundFiles, const FileLister& list) {
  foundFiles = list ? list(path) : platform::ListMatchingFiles(path);
  return !foundFiles.isEmpty();
}

QString FontFolder(QChar drive) { return QString(drive) + QStringLiteral(":\\WINDOWS\\Fonts\\"); }

}  // namespace

QChar ProbeFontFolderDrive(QStringList& foundFiles, const FileLister& list) {
  QChar drive = QLatin1Char(' ');
  for (char letter = 'C'; letter <= 'H'; ++letter) {
    const QChar candidate = QLatin1Char(letter);
    if (Exists(FontFolder(candidate) + QStringLiteral("times.ttf"), foundFiles, list)) {
      drive = candidate;
    }
    if (Exists(FontFolder(candidate) + QStringLiteral("arial.ttf"), foundFiles, list) &&
        drive == candidate) {
      return drive;
    }
  }
  return QLatin1Char('C');
}

QString ChooseSymbolFontName(QChar fontDrive, QStringList& foundFiles, const FileLister& list) {
  if (Exists(FontFolder(fontDrive) + QStringLiteral("Astro Symbols.ttf"), foundFiles, list)) {
    return QStringLiteral("Astro Symbols");
  }
  return QStringLiteral("AstroMidget Bold");
}

QString SidePanelLabelFace(int label, const QString& symbolFontName) {
  const int row = (label + 2) / 3;
  const int column = label - 3 * (row - 1);
  if (column == 3) return kTextFaceAriel;
  if (column == 1 && row > 10) return kTextFaceAriel;
  return symbolFontName;
}

}  // namespace kelmora
