/*
 * Each text is an inline constant, so every file that includes the header shares one definition of
 * it; the dialog's captions, field labels, radio-group title and button texts are all kept here.
 */
#pragma once
// The texts of the Sun-passage and return list dialog.

#include <QString>
#include <QStringList>

namespace kelmora::transit_texts {

inline const QString kCaption = QStringLiteral("Nap-áthaladások");
inline const QString kEventDate = QStringLiteral("Esemény dátuma:");
inline const QString kStartDate = QStringLiteral("Kezdő dátum:");
inline const QString kYear = QStringLiteral("Év:");
inline const QString kMonth = QStringLiteral("Hó:");
inline const QString kDay = QStringLiteral("Nap:");
inline const QString kPlace = QStringLiteral("Helység:");
// The label states the sign rule: a positive longitude is east (K), a negative one west (Ny).
inline const QString kLongitude = QStringLiteral("Hosszúság (+/K, -/Ny):");
inline const QString kLatitude = QStringLiteral("Szélesség (+/É, -/D):");
inline const QString kDegrees = QStringLiteral("fok:");
inline const QString kMinutes = QStringLiteral("perc:");
inline const QString kReturns = QStringLiteral("Visszatérések:");
inline const QString kPassages = QStringLiteral("Nap-áthaladások:");
inline const QString kTimeChoice = QStringLiteral("Idő-választó");
// Three choices in a fixed order: index 0 is zone time, 1 local mean time, 2 Greenwich mean time.
inline const QStringList kTimeStandards = {QStringLiteral("Zóna idő (ZN)"),
                                           QStringLiteral("Helyi középidő (LMT)"),
                                           QStringLiteral("Greenwich-i középidő (GMT)")};
inline const QString kOk = QStringLiteral("Rendben");
inline const QString kCancel = QStringLiteral("Mégsem");

}  // namespace kelmora::transit_texts
