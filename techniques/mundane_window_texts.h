/*
 * The fixed Hungarian texts of the mundane-house window: button captions, title suffixes added
 * after a padded house label, the row captions shared by both blocks, the tail written after each
 * value, the verdict lines and the search messages.
 */
#pragma once
// The texts of the mundane-house rectification window.

#include <QString>

#include "tables/indexed_array.h"

namespace kelmora::texts {

inline const QString kMundaneCaption = QStringLiteral("Mundánházas pontosítás");
inline const QString kSearchBackward = QStringLiteral("Keresés -");
inline const QString kSearchForward = QStringLiteral("Keresés +");
inline const QString kBackToStart = QStringLiteral("Vissza");
inline const QString kCloseWindow = QStringLiteral("Bezár");

inline const QString kHousesHeading = QStringLiteral(". Házak");
// Added after houseLabelsPadded[n] in title rows 1 and 9; the heading above uses kHousesHeading
// the same way.
inline const QString kMundaneTitle = QStringLiteral("-es Mundánház:  ");
inline const QString kHorizonTitle = QStringLiteral("-es Horizontház:  ");
// The titles as a house button writes them before the display rewrites them.
inline const QString kMundaneTitleOnClick = QStringLiteral("-es Mundánház:    ");
inline const QString kHorizonTitleOnClick = QStringLiteral("-es Horizontház:    ");

// Row captions of both blocks, rows 2..7 (and 10..15).
inline const IndexedArray<QString, 2, 7> kMundaneRowCaptions = {
    {QStringLiteral("Ház ura:"), QStringLiteral("Házura jegyben:"),
     QStringLiteral("Házura házban:"), QStringLiteral("Házura együttáll:"),
     QStringLiteral("Házban állnak:"), QStringLiteral("Fényszögpárok:")}};

// Four blanks, used both after each value and alone as an empty value cell.
inline const QString kValueTail = QStringLiteral("    ");  // after every value
inline const QString kHouseMatches = QStringLiteral("Rendben ");
// Eight blanks, as long as "Rendben ", so a differing house clears the label at the same width.
inline const QString kHouseDiffers = QStringLiteral("        ");
inline const QString kVerdictFirstLine = QStringLiteral("Mundánházak és horizontházak");
inline const QString kVerdictDiffer = QStringLiteral("analógiái NEM egyeznek!");
inline const QString kVerdictMatch = QStringLiteral("analógiái egyeznek.");
// Used only for verdict "2", in place of the first verdict line.
inline const QString kVerdictNoAxis = QStringLiteral("Egyik tengely sem egyezik dekádban!");

inline const QString kSearching = QStringLiteral("Keresés...");
// Shown when the search stops at the table's edge; the chart time stays put.
inline const QString kSearchReachedTableEdge =
    QStringLiteral("A keresés elérte a táblázat határát.");

inline const QString kLabelFace = QStringLiteral("Ariel");

}  // namespace kelmora::texts
