#pragma once
// The symbol-font dialog's texts and the font files it offers.

#include <QString>

namespace kelmora::texts {

inline const QString kSymbolFontCaption = QStringLiteral("Szimbólumok");
inline const QString kSymbolFontOk = QStringLiteral("Rendben");
inline const QString kSymbolFontCancel = QStringLiteral("Mégsem");
// Always drive C, whichever drive the start-up font probe found.
inline const QString kSymbolFontPattern = QStringLiteral("C:\\WINDOWS\\Fonts\\Astro*.ttf");

}  // namespace kelmora::texts
