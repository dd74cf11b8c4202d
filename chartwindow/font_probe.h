#pragma once
// The drive of the Windows font folder and the face of the astrological
// symbol font, chosen once at start-up.

#include <QChar>
#include <QString>
#include <QStringList>
#include <functional>

namespace kelmora {

// Lists the names that a path pattern matches (platform::ListMatchingFiles;
// tests may count the calls).
using FileLister = std::function<QStringList(const QString& pattern)>;

// The first drive of C to H whose "\WINDOWS\Fonts" holds both "times.ttf" and
// "arial.ttf", "times.ttf" looked for first on each drive; 'C' when no drive
// holds both. Each existence test leaves its list in foundFiles.
QChar ProbeFontFolderDrive(QStringList& foundFiles, const FileLister& list = {});

// "Astro Symbols" when "Astro Symbols.ttf" lies in the font folder of the
// drive, else "AstroMidget Bold" (taken without a test that it is installed).
// The test leaves its list in foundFiles.
QString ChooseSymbolFontName(QChar fontDrive, QStringList& foundFiles, const FileLister& list = {});

// The text face asked for by name (so spelled) beside the symbol font.
inline const QString kTextFaceAriel = QStringLiteral("Ariel");

// The face of side-panel label n (1..48, 16 rows of three: body or cusp name,
// sign glyph, position in the sign): the symbol font for the body names of
// rows 1 to 10 and for every sign glyph, "Ariel" for the cusp names of rows 11
// to 16 and for every position.
QString SidePanelLabelFace(int label, const QString& symbolFontName);

}  // namespace kelmora
