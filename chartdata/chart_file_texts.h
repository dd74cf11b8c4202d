/*
 * Holds the fixed texts of the chart-file commands and the media window: the dialog filter, the
 * two file extensions, the read and write error messages, and the media caption, folder, error
 * prefix and marquee gap.
 */
#pragma once
// The Hungarian texts of the chart-file commands and the media window.

#include <QString>

namespace kelmora::texts {

inline const QString kChartFileFilter = QStringLiteral("Kmh files (*.kmh)|*.kmh");
// ProposedChartFileName appends this to the cleaned chart name.
inline const QString kChartFileExtension = QStringLiteral(".kmh");
inline const QString kWriteError = QStringLiteral("File írási hiba!");
inline const QString kReadError = QStringLiteral("File olvasási hiba!");

inline const QString kMediaCaption = QStringLiteral("Hanglejátszás");
inline const QString kMediaExtension = QStringLiteral(".mpe");
inline const QString kMediaFolder = QStringLiteral("\\Kelmora\\");
inline const QString kMediaErrorPrefix = QStringLiteral("Hibakód: ");
inline const QString kMediaMarqueeGap = QStringLiteral("   ");

}  // namespace kelmora::texts
