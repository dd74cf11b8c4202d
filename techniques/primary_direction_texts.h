/*
 * Gathers the primary-direction window's caption, start-date labels, column headings and button
 * captions as inline QString constants, along with the list memo's font name, so each including
 * file shares one definition of each.
 */
#pragma once
// The primary-direction window's texts.

#include <QString>

namespace kelmora::texts {

inline const QString kPrimaryDirectionCaption = QStringLiteral("Primer direkció");
inline const QString kStartYear = QStringLiteral("Kezdő év:");
inline const QString kStartMonth = QStringLiteral("hó:");
inline const QString kStartDay = QStringLiteral("nap:");
inline const QString kSolarSunHeading = QStringLiteral("Solar-Nap:");
inline const QString kDirectMcHeading = QStringLiteral("dMC:");
inline const QString kConverseMcHeading = QStringLiteral("cMC:");
inline const QString kDirectAscHeading = QStringLiteral("dAsc:");
inline const QString kConverseAscHeading = QStringLiteral("cAsc:");
inline const QString kPrimaryOk = QStringLiteral("Rendben");
inline const QString kPrimaryCancel = QStringLiteral("Mégsem");
// The third button's caption; the window creates that button disabled, and it stays so until the
// rectification commands bind it.
inline const QString kRectify = QStringLiteral("Pontosítás");
// The list's face, whatever symbol font the main window uses.
inline const QString kPrimaryListFont = QStringLiteral("Astro Symbols");

}  // namespace kelmora::texts
