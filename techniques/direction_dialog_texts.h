#pragma once
// The texts of the tertiary-direction and solar-ingress date dialog and of
// the result line its commands draw on the main window.

#include <QString>

namespace kelmora::texts {

inline const QString kTertiaryCaption = QStringLiteral("Tercier direkció");
inline const QString kIngressCaption = QStringLiteral("Szolár-ingresszió");
inline const QString kEventDate = QStringLiteral("Esemény dátuma:");
inline const QString kYear = QStringLiteral("Év:");
inline const QString kMonth = QStringLiteral("Hó:");
inline const QString kDay = QStringLiteral("Nap:");
inline const QString kOrbInDays = QStringLiteral("Orbis napokban:");
inline const QString kDirectionFound = QStringLiteral("Van direkció!");
inline const QString kNoDirection = QStringLiteral("Nincs direkció!");
// The found text keeps this spelling, "inresszió".
inline const QString kIngressFound = QStringLiteral("Van inresszió!");
inline const QString kNoIngress = QStringLiteral("Nincs ingresszió!");
inline const QString kDirectionOk = QStringLiteral("Rendben");
inline const QString kDirectionCancel = QStringLiteral("Mégsem");

inline const QString kNoTertiaryLine = QStringLiteral("Nincs tercier direkció!");
inline const QString kNoIngressLine = QStringLiteral("Nincs szolár-ingresszió!");
inline const QString kResultLineFace = QStringLiteral("Ariel");
inline const QString kGlyphLabelFace = QStringLiteral("Astro Symbols");

}  // namespace kelmora::texts
