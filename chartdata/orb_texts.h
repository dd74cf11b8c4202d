#pragma once
// The orb dialog's texts.

#include <QString>

namespace kelmora::texts {

inline const QString kOrbCaption = QStringLiteral("Orbis beállítása");
inline const QString kOrbStepUp = QStringLiteral("+0.5");
inline const QString kOrbStepDown = QStringLiteral("-0.5");
inline const QString kOrbReloadCurrent = QStringLiteral("Előzö beállítás");
inline const QString kOrbReloadDefaults = QStringLiteral("Induló beállítás");
inline const QString kOrbOk = QStringLiteral("Rendben");
inline const QString kOrbCancel = QStringLiteral("Mégsem");
// The row labels of the two axes and their face.
inline const QString kOrbAscendant = QStringLiteral("Asc");
inline const QString kOrbMidheaven = QStringLiteral("MC");
inline const QString kOrbAxisLabelFace = QStringLiteral("Ariel");

}  // namespace kelmora::texts
