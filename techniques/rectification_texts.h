#pragma once
// The rectification window's texts.

#include <QString>

namespace kelmora::texts {

inline const QString kRectificationCaption = QStringLiteral("Pontosítás");
// The spin's number reads as the hundredths after the "0,".
inline const QString kRectificationOrbLabel = QStringLiteral("Direkciós hatótávolság:   0,");
inline const QString kRectificationDmc = QStringLiteral("dMc");
inline const QString kRectificationCmc = QStringLiteral("cMc");
inline const QString kRectificationDasc = QStringLiteral("dAsc");
inline const QString kRectificationCasc = QStringLiteral("cAsc");
inline const QString kRectificationAnalysis = QStringLiteral("Direkció-elemzés:");
inline const QString kRectificationOk = QStringLiteral("Rendben");
inline const QString kRectificationCancel = QStringLiteral("Mégsem");
inline const QString kRectificationLifeEvents = QStringLiteral("Életesemények");
// The memos of the hits and the times, whatever symbol font the chart uses.
inline const QString kRectificationSymbolFont = QStringLiteral("Astro Symbols");

}  // namespace kelmora::texts
