#pragma once
// The life-events dialog's Hungarian texts.

#include <QString>

namespace kelmora::life_events_texts {

inline const QString kCaption = QStringLiteral("Életesemények");
// The caption of an opening: this and the person's name.
inline const QString kCaptionPrefix = QStringLiteral("Életesemények: ");

inline const QString kEventName = QStringLiteral("Életesemény:");
inline const QString kHouseAnalogies = QStringLiteral("Házanalógiák:");
inline const QString kYear = QStringLiteral("Év:");
inline const QString kMonth = QStringLiteral("Hó:");
inline const QString kDay = QStringLiteral("Nap:");
inline const QString kHour = QStringLiteral("Óra:");
inline const QString kMinute = QStringLiteral("Perc:");
inline const QString kSecond = QStringLiteral("Mperc:");
inline const QString kReturnPlace = QStringLiteral("Solar-évforduló helye:");
inline const QString kZone = QStringLiteral("Időzóna:");
inline const QString kSummerTime = QStringLiteral("Nyári idősz.:");
inline const QString kLongitude = QStringLiteral("Hosszúság:");
inline const QString kLatitude = QStringLiteral("Szélesség:");

inline const QString kEventsHeading = QStringLiteral("Életesemények:");
inline const QString kTimeHeading = QStringLiteral("Esemény ideje (GMT):");
inline const QString kSunHeading = QStringLiteral("Solar-Nap:");

inline const QString kOk = QStringLiteral("Rendben");
inline const QString kDelete = QStringLiteral("Töröl");
inline const QString kCancel = QStringLiteral("Mégsem");

// A new row label, and every label of a freed row or of a cancelled opening.
inline const QString kNewRowText = QString(12, u' ');
inline const QString kFreedRowText = QString(27, u' ');

}  // namespace kelmora::life_events_texts
