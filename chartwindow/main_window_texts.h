#pragma once
// The main window's own texts, in one place: its caption, the captions of
// its menus and buttons, the chart kinds of the status bar, the exit
// question and the footer of a printed chart.

#include <QString>

namespace kelmora::texts {

inline const QString kMainCaption = QStringLiteral("Kelmora");

// The chart kinds (status panel 0, the view button's caption).
inline const QString kRadix = QStringLiteral("Radix");
inline const QString kMundane = QStringLiteral("Mundán");
inline const QString kDecan = QStringLiteral("Dekád");
// Status panel 2 while the chart follows the clock.
inline const QString kNow = QStringLiteral("Most");

// The first chart of a run and its time standard.
inline const QString kStartPlace = QStringLiteral("Budapest");
inline const QString kZoneTime = QStringLiteral("ZN");

// Side-panel buttons.
inline const QString kClockButton = QStringLiteral("Állj");
inline const QString kViewButton = QStringLiteral("Vált");
inline const QString kStepperButton = QStringLiteral("Léptet");
inline const QString kOrbButton = QStringLiteral("Orbis");
inline const QString kMundaneHouseButton = QStringLiteral("MHP");
inline const QString kTertiaryButton = QStringLiteral("Tercier");

// Side-panel labels of column 1: the bodies' glyph letters, then the cusps
// 1, 2, 3, 10, 11 and 12.
inline const QString kPanelRowCaptions[16] = {
    QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"),  QStringLiteral("D"),
    QStringLiteral("E"), QStringLiteral("F"), QStringLiteral("G"),  QStringLiteral("H"),
    QStringLiteral("I"), QStringLiteral("J"), QStringLiteral("I"),  QStringLiteral("2"),
    QStringLiteral("3"), QStringLiteral("X"), QStringLiteral("11"), QStringLiteral("12")};

// The menu "Horoszkóp".
inline const QString kChartMenu = QStringLiteral("Horoszkóp");
inline const QString kPersonalData = QStringLiteral("Személyi adatok");
inline const QString kNewChart = QStringLiteral("Új");
inline const QString kOpen = QStringLiteral("Megnyitás");
inline const QString kSave = QStringLiteral("Mentés");
inline const QString kPrint = QStringLiteral("Nyomtat");
inline const QString kPrinterSetup = QStringLiteral("Nyomtatóbeállítás");
inline const QString kExit = QStringLiteral("Kilépés");

// The menu "Nézet".
inline const QString kViewMenu = QStringLiteral("Nézet");
inline const QString kHorizon = QStringLiteral("Horizont");
// "Mundán" and "Dekád" as kMundane and kDecan.

// The menu "Progressziók" with its submenus.
inline const QString kProgressionsMenu = QStringLiteral("Progressziók");
inline const QString kReturnsMenu = QStringLiteral("Revolúció");
inline const QString kReturnItems[7] = {
    QStringLiteral("Szolár"),        QStringLiteral("Lunár"),    QStringLiteral("Merkúr Rev"),
    QStringLiteral("Vénusz Rev"),    QStringLiteral("Mars Rev"), QStringLiteral("Jupiter Rev"),
    QStringLiteral("Szaturnusz Rev")};
inline const QString kPersonarMenu = QStringLiteral("Personar");
inline const QString kPersonarItems[11] = {
    QStringLiteral("Asc Pers"),     QStringLiteral("Mc Pers"),
    QStringLiteral("Hold Pers"),    QStringLiteral("Merkúr Pers"),
    QStringLiteral("Vénusz Pers"),  QStringLiteral("Mars Pers"),
    QStringLiteral("Jupiter Pers"), QStringLiteral("Szaturnusz Pers"),
    QStringLiteral("Uranusz Pers"), QStringLiteral("Neptun Pers"),
    QStringLiteral("Plutó Pers")};
inline const QString kPrimaryDirection = QStringLiteral("Primer direkció");
inline const QString kTertiaryDirection = QStringLiteral("Tercier direkció");
inline const QString kSolarIngress = QStringLiteral("Szolár ingresszió");

// The menu "Beállítások".
inline const QString kSettingsMenu = QStringLiteral("Beállítások");
inline const QString kOrbs = QStringLiteral("Orbisok");
inline const QString kStepper = QStringLiteral("Léptet");
inline const QString kMundaneHouseRectification = QStringLiteral("Mundánházas pontosítás");
inline const QString kSymbols = QStringLiteral("Szimbólumok");

// The close query.
inline const QString kExitQuestion = QStringLiteral("Valóban ki akar lépni?");
inline const QString kExitTitle = QStringLiteral("Kilépés");
inline const QString kExitAndSaveTitle = QStringLiteral("Kilépés és adatok mentése");

// The footer line of a printed chart.
inline const QString kPrintFooterText = QStringLiteral("Kelmora asztrológiai program");

}  // namespace kelmora::texts
