#pragma once
// A chart's media side file: a sound or media file named after the chart
// (its name + ".mpe"), looked for in a fixed order of places.

#include <QString>
#include <QStringList>

namespace kelmora {

// The places, in the order they are tried: the current folder, then on each
// drive C to I its "\Kelmora\" folder before its root. Empty for a chart name
// that names no plain file.
QStringList MediaSideFileCandidates(const QString& chartName, const QString& currentFolder);

// The first candidate (current folder: platform::CurrentFolder()) that an
// existence test finds, or empty. Each test is ListMatchingFiles of the path,
// whose list is left in foundFiles; a name matches exactly, letter case aside.
QString FindMediaSideFile(const QString& chartName, QStringList& foundFiles);

// The chart file's flag marks a chart with a side file: its first character
// is a capital "H".
bool CarriesMediaMark(const QString& mediaFlag);

}  // namespace kelmora
