/*
 * Holds every text that the personal-data dialog shows, as inline QString constants in one
 * namespace: its caption and new-chart name, the time-standard group with its items and short
 * names, the field labels and the buttons. Because each constant is inline, every file that
 * includes the header shares one definition.
 */
#pragma once
// The personal-data dialog's own texts, in one place.

#include <QString>

namespace kelmora::texts {

inline const QString kPersonalDataCaption = QStringLiteral("Személyi adatok");
inline const QString kNewChartName = QStringLiteral("Új képlet");

// The time-standard group and the names of the standards.
inline const QString kTimeStandardGroup = QStringLiteral("Idő-választó");
inline const QString kZoneTimeItem = QStringLiteral("Zóna idő (ZN)");
inline const QString kLocalMeanTimeItem = QStringLiteral("Helyi középidő (LMT)");
inline const QString kGreenwichTimeItem = QStringLiteral("Greenwich-i középidő (GMT)");
// These short names stand apart from the longer item texts above. Each one pairs with the item of
// the same standard.
inline const QString kZoneTimeName = QStringLiteral("ZN");
inline const QString kLocalMeanTimeName = QStringLiteral("LMT");
inline const QString kGreenwichTimeName = QStringLiteral("GMT");

// Labels.
inline const QString kNameLabel = QStringLiteral("Név:");
inline const QString kNoteLabel = QStringLiteral("Jegyzet:");
inline const QString kBirthDataLabel = QStringLiteral("Születési adatok:");
inline const QString kYearLabel = QStringLiteral("Év:");
inline const QString kMonthLabel = QStringLiteral("Hó:");
inline const QString kDayLabel = QStringLiteral("Nap:");
inline const QString kHourLabel = QStringLiteral("Óra:");
inline const QString kMinuteLabel = QStringLiteral("Perc:");
inline const QString kSecondLabel = QStringLiteral("Mp:");
inline const QString kPlaceLabel = QStringLiteral("Helység:");
// Each of the three signed entries, longitude, latitude and zone, states in its label which
// direction a plus and a minus value stands for.
inline const QString kLongitudeLabel = QStringLiteral("Hosszúság (+/K, -/Ny):");
inline const QString kLatitudeLabel = QStringLiteral("Szélesség (+/É, -/D):");
inline const QString kZoneLabel = QStringLiteral("Időzóna (+/K, -/Ny):");
// The label itself states the entry's range: 0 or 1.
inline const QString kSummerTimeLabel = QStringLiteral("Nyári idősz. (0/1):");
// These two short labels pair with a degree-and-minute entry: whole degrees first, then arc
// minutes.
inline const QString kDegreesLabel = QStringLiteral("fok:");
inline const QString kArcMinutesLabel = QStringLiteral("perc:");

// Buttons.
inline const QString kOkButton = QStringLiteral("Rendben");
inline const QString kCancelButton = QStringLiteral("Mégsem");
inline const QString kLifeEventsButton = QStringLiteral("Életesemények");

}  // namespace kelmora::texts
