#pragma once
// The time stepper's texts.

#include <QString>

namespace kelmora::texts {

inline const QString kStepperCaption = QStringLiteral("Léptet");
// The column headings of the two rows.
inline const QString kStepperYear = QStringLiteral("Év");
inline const QString kStepperMonth = QStringLiteral("Hó");
inline const QString kStepperDay = QStringLiteral("Nap");
inline const QString kStepperHour = QStringLiteral("óra");
inline const QString kStepperMinute = QStringLiteral("perc");
inline const QString kStepperSecond = QStringLiteral("mperc");
// The button captions: plain ASCII hyphens.
inline const QString kStepUp = QStringLiteral("+");
inline const QString kStepDown = QStringLiteral("-");
inline const QString kTenStepUp = QStringLiteral("++");
inline const QString kTenStepDown = QStringLiteral("--");

}  // namespace kelmora::texts
