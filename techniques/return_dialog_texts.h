/*
 * Hungarian captions, labels and button texts of the return dialog, each an inline constant so
 * that every including file shares one object.
 */
#pragma once
// The texts of the return dialog.

#include <QString>

namespace kelmora::texts {

inline const QString kSolarReturnCaption = QStringLiteral("Szolárrev");
// The dialog never sets this caption itself; RefreshReturnList compares the caption with it to
// list the Moon instead of the Sun.
inline const QString kLunarReturnCaption = QStringLiteral("Lunárrev");
inline const QString kReturnEventDate = QStringLiteral("Esemény dátuma:");
inline const QString kReturnYear = QStringLiteral("Év:");
inline const QString kReturnMonth = QStringLiteral("Hó:");
inline const QString kReturnDay = QStringLiteral("Nap:");
inline const QString kReturnKind = QStringLiteral("Visszatérés");
// Three items each, as MakeRadioGroup takes a three-element array.
inline const QString kReturnKindItems[3] = {QStringLiteral("Minden visszatérés"),
                                            QStringLiteral("Csak előrehaladó"),
                                            QStringLiteral("Csak retrográd")};
inline const QString kTimeChooser = QStringLiteral("Idő-választó");
inline const QString kTimeChooserItems[3] = {QStringLiteral("Zóna idő (ZN)"),
                                             QStringLiteral("Helyi középidő (LMT)"),
                                             QStringLiteral("Greenwich-i középidő (GMT)")};
inline const QString kReturns = QStringLiteral("Visszatérések:");
inline const QString kReturnPlace = QStringLiteral("Helység:");
// The signs match ReturnPlace: east and north are positive.
inline const QString kReturnLongitude = QStringLiteral("Hosszúság (+/K, -/Ny):");
inline const QString kReturnLatitude = QStringLiteral("Szélesség (+/É, -/D):");
inline const QString kDegrees = QStringLiteral("fok:");
inline const QString kMinutes = QStringLiteral("perc:");
inline const QString kReturnOk = QStringLiteral("Rendben");
inline const QString kReturnCancel = QStringLiteral("Mégsem");

}  // namespace kelmora::texts
