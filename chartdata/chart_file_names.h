#pragma once
// The file names a chart's name gives: the chart file the save dialog
// proposes and the media side file the open command looks for.

#include <QString>

namespace kelmora {

// The chart's name with ".kmh": the characters a file name may not hold
// (\ / : * ? " < > | and control characters) become '_'. The chart record
// keeps the name as it is.
QString ProposedChartFileName(const QString& chartName);

// True when the chart's name can name a plain media file in a folder: no
// path separator, drive colon, wildcard or control character.
bool NamesPlainMediaFile(const QString& chartName);

}  // namespace kelmora
