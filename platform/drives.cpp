#include "platform/drives.h"

#include <dirent.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringList>

#include "platform/program_files.h"

namespace kelmora::platform {

namespace {

QString& RootOverride() {
  static QString root;
  return root;
}

QString Join(const QString& folder, const QString& name) {
  return folder.endsWith(QLatin1Char('/')) ? folder + name : folder + QLatin1Char('/') + name;
}

bool IsSeparator(QChar c) { return c == QLatin1Char('\\') || c == QLatin1Char('/'); }

bool IsDriveLetter(QChar c) {
  return (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) ||
         (c >= QLatin1Char('a') && c <= QLatin1Char('z'));
}

// The entry of the folder named `name`, found without regard to letter case.
QString ResolveName(const QString& folder, const QString& name) {
  const QString exact = Join(folder, name);
  if (QFileInfo::exists(exact)) return exact;
  DIR* dir = opendir(QFile::encodeName(folder).constData());
  if (dir == nullptr) return exact;
  QString found = exact;
  while (const dirent* entry = readdir(dir)) {
    const QString entryName = QFile::decodeName(entry->d_name);
    if (entryName == QLatin1String(".") || entryName == QLatin1String("..")) continue;
    if (entryName.compare(name, Qt::CaseInsensitive) == 0) {
      found = Join(folder, entryName);
      break;
    }
  }
  closedir(dir);
  return found;
}

struct DriveOf {
  QChar letter;         // null when the path lies on no drive
  QString driveFolder;  // the drive's native folder
};

// The drive on which a clean native absolute path lies.
DriveOf FindDrive(const QString& nativePath) {
  const QString root = DrivesRoot();
  if (!nativePath.startsWith(root + QLatin1Char('/'))) return {};
  const QString inside = nativePath.mid(root.size() + 1);
  const QString first = inside.section(QLatin1Char('/'), 0, 0);
  if (first.size() != 1 || first[0] < QLatin1Char('A') || first[0] > QLatin1Char('Z')) return {};
  return {first[0], Join(root, first)};
}

QString CleanCurrentPath() { return QDir::cleanPath(QDir::currentPath()); }

}  // namespace

QString DrivesRoot() {
  if (!RootOverride().isEmpty()) return RootOverride();
  return ProgramDrivesRoot();
}

void SetDrivesRoot(const QString& folder) {
  RootOverride() = folder.isEmpty() ? QString() : QDir::cleanPath(QDir(folder).absolutePath());
}

QString DriveFolder(QChar letter) { return Join(DrivesRoot(), QString(letter.toUpper())); }

QString MapPath(const QString& path) {
  QString base;   // the folder the names are taken from
  QString floor;  // ".." stops here
  QString rest;   // the names, still with their separators

  const QString cwd = CleanCurrentPath();
  const DriveOf cwdDrive = FindDrive(cwd);
  const QString cwdFloor = cwdDrive.letter.isNull() ? QStringLiteral("/") : cwdDrive.driveFolder;

  if (path.startsWith(QLatin1Char('/'))) {
    base = floor = QStringLiteral("/");
    rest = path;
  } else if (path.size() >= 2 && path[1] == QLatin1Char(':') && IsDriveLetter(path[0])) {
    const QChar letter = path[0].toUpper();
    floor = DriveFolder(letter);
    rest = path.mid(2);
    const bool onThisDrive = cwdDrive.letter == letter;
    base = (!rest.isEmpty() && IsSeparator(rest[0])) || !onThisDrive ? floor : cwd;
  } else if (!path.isEmpty() && IsSeparator(path[0])) {
    base = floor = cwdFloor;
    rest = path;
  } else {
    base = cwd;
    floor = cwdFloor;
    rest = path;
  }

  QString current = base;
  // Compiled once: every file test of the program comes through here.
  static const QRegularExpression separators(QStringLiteral("[\\\\/]"));
  const QStringList names = rest.split(separators, Qt::SkipEmptyParts);
  for (const QString& name : names) {
    if (name == QLatin1String(".")) continue;
    if (name == QLatin1String("..")) {
      if (current != floor && current != QLatin1String("/")) {
        current = QFileInfo(current).path();
      }
      continue;
    }
    current = ResolveName(current, name);
  }
  return current;
}

QString CurrentFolder() {
  const QString cwd = CleanCurrentPath();
  const DriveOf drive = FindDrive(cwd);
  if (drive.letter.isNull()) return cwd;
  QString inside = cwd.mid(drive.driveFolder.size());
  inside.replace(QLatin1Char('/'), QLatin1Char('\\'));
  if (inside.isEmpty()) inside = QStringLiteral("\\");
  return QString(drive.letter) + QLatin1Char(':') + inside;
}

bool SetCurrentFolder(const QString& path) { return QDir::setCurrent(MapPath(path)); }

}  // namespace kelmora::platform
