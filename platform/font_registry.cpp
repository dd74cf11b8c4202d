#include "platform/font_registry.h"

#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>
#include <QHash>

#include "platform/font.h"

namespace kelmora::platform {
namespace {

QHash<QString, QString>& FaceTable() {
  static QHash<QString, QString> table;
  return table;
}

}  // namespace

QStringList RegisterFontFolder(const QString& folder) {
  QStringList faces;
  QDir dir(folder);
  if (!dir.exists()) return faces;
  const QFileInfoList entries = dir.entryInfoList(QDir::Files, QDir::NoSort);
  for (const QFileInfo& entry : entries) {
    if (entry.suffix().compare(QStringLiteral("ttf"), Qt::CaseInsensitive) != 0) continue;
    const int id = QFontDatabase::addApplicationFont(entry.absoluteFilePath());
    if (id < 0) continue;
    const QStringList families = QFontDatabase::applicationFontFamilies(id);
    if (families.isEmpty()) continue;
    const QString face = entry.completeBaseName();
    FaceTable().insert(face.toCaseFolded(), families.first());
    faces.append(face);
  }
  if (!faces.isEmpty()) ForgetResolvedFonts();
  return faces;
}

QString ResolveFaceName(const QString& face) {
  return FaceTable().value(face.toCaseFolded(), face);
}

}  // namespace kelmora::platform
