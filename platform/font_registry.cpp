#include "platform/font_registry.h"

#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>
#include <QHash>
#include <optional>

#include "platform/font.h"

namespace kelmora::platform {
namespace {

QHash<QString, QString>& FaceTable() {
  static QHash<QString, QString> table;
  return table;
}

// Two faces the windows ask for that no Linux system has. "MS Sans Serif",
// the dialog face, draws the labels, buttons, radio items, spin edits, side
// panel and status bar, whose boxes were laid out for a narrow face: the
// narrow member of the Liberation family (fonts-liberation) fits every one
// of them, at every height the windows use, where the regular one cuts the
// status bar's chart kinds ("Pluto pers" in 48 pixels) and the third time
// standard ("Greenwich-i középidő (GMT)" in its 169-pixel group). "Ariel"
// draws the chart's labels on screen and paper, laid out for Arial: its
// metric-compatible stand-in.
std::optional<QString> DialogFaceStandIn(const QString& foldedFace) {
  if (foldedFace == QStringLiteral("ms sans serif"))
    return QStringLiteral("Liberation Sans Narrow");
  if (foldedFace == QStringLiteral("ariel")) return QStringLiteral("Liberation Sans");
  return std::nullopt;
}

// "Times New Roman", the face of the chart's motion letters, is missing from
// most Linux systems: there it is drawn in its metric-compatible stand-in,
// the face fontconfig's aliases give for it too. Asked for by name, the
// stand-in is found at once, where the missing face would first have Qt sort
// every installed font for a substitute as the first chart is drawn. A
// system that has the face keeps it.
std::optional<QString> MissingFaceStandIn(const QString& foldedFace) {
  if (foldedFace != QStringLiteral("times new roman")) return std::nullopt;
  static const bool standInNeeded = [] {
    const QStringList families = QFontDatabase::families();
    return !families.contains(QStringLiteral("Times New Roman"), Qt::CaseInsensitive) &&
           families.contains(QStringLiteral("Liberation Serif"), Qt::CaseInsensitive);
  }();
  if (!standInNeeded) return std::nullopt;
  return QStringLiteral("Liberation Serif");
}

}  // namespace

QStringList RegisterFontFolder(const QString& folder) {
  // The files installed so far, by path, with their face names: Qt drops
  // every face it has loaded whenever a font is installed, so a file is
  // installed once.
  static QHash<QString, QString> installed;
  QStringList faces;
  bool added = false;
  QDir dir(folder);
  if (!dir.exists()) return faces;
  const QFileInfoList entries = dir.entryInfoList(QDir::Files, QDir::NoSort);
  for (const QFileInfo& entry : entries) {
    if (entry.suffix().compare(QStringLiteral("ttf"), Qt::CaseInsensitive) != 0) continue;
    const QString path = entry.absoluteFilePath();
    const QString face = entry.completeBaseName();
    if (!installed.contains(path)) {
      const int id = QFontDatabase::addApplicationFont(path);
      if (id < 0) continue;
      const QStringList families = QFontDatabase::applicationFontFamilies(id);
      if (families.isEmpty()) continue;
      installed.insert(path, families.first());
      added = true;
    }
    FaceTable().insert(face.toCaseFolded(), installed.value(path));
    faces.append(face);
  }
  if (added) ForgetResolvedFonts();
  return faces;
}

QString ResolveFaceName(const QString& face) {
  const QString key = face.toCaseFolded();
  const auto registered = FaceTable().constFind(key);
  if (registered != FaceTable().constEnd()) return *registered;
  if (std::optional<QString> standIn = DialogFaceStandIn(key)) return *standIn;
  return MissingFaceStandIn(key).value_or(face);
}

bool IsRegisteredFace(const QString& face) { return FaceTable().contains(face.toCaseFolded()); }

}  // namespace kelmora::platform
