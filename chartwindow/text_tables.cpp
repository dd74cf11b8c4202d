#include "chartwindow/text_tables.h"

namespace kelmora {

const IndexedArray<QString, 1, kAspectPointCount> aspectPointLetters = {
    {QStringLiteral("M"), QStringLiteral("N"), QStringLiteral("N"), QStringLiteral("O"),
     QStringLiteral("O"), QStringLiteral("P"), QStringLiteral("P"), QStringLiteral("R"),
     QStringLiteral("R"), QStringLiteral("S"), QStringLiteral("S"), QStringLiteral("T"),
     QStringLiteral("T"), QStringLiteral("V"), QStringLiteral("V"), QStringLiteral("W")}};

const IndexedArray<QString, 1, 11> personarTitles = {
    {QStringLiteral("Asc personar"), QStringLiteral("Mc personar"), QStringLiteral("Hold personar"),
     QStringLiteral("Merkúr personar"), QStringLiteral("Vénusz personar"),
     QStringLiteral("Mars personar"), QStringLiteral("Jupiter personar"),
     QStringLiteral("Szaturnusz personar"), QStringLiteral("Uránusz personar"),
     QStringLiteral("Neptun personar"), QStringLiteral("Plutó personar")}};

const IndexedArray<QString, 1, 11> personarShortTitles = {
    {QStringLiteral("Asc pers"), QStringLiteral("Mc pers"), QStringLiteral("Hold pers"),
     QStringLiteral("Merk pers"), QStringLiteral("Venu pers"), QStringLiteral("Mars pers"),
     QStringLiteral("Jupi pers"), QStringLiteral("Satu pers"), QStringLiteral("Uran pers"),
     QStringLiteral("Nept pers"), QStringLiteral("Pluto pers")}};

const IndexedArray<QString, 1, 7> returnTitles = {
    {QStringLiteral("Szolár"), QStringLiteral("Lunár"), QStringLiteral("Merkúr revolució"),
     QStringLiteral("Vénusz revolució"), QStringLiteral("Mars revolució"),
     QStringLiteral("Jupiter revolució"), QStringLiteral("Szaturnusz revolució")}};

const IndexedArray<QString, 1, 7> returnShortTitles = {
    {QStringLiteral("Szolár"), QStringLiteral("Lunár"), QStringLiteral("Merk rev"),
     QStringLiteral("Venu rev"), QStringLiteral("Mars rev"), QStringLiteral("Jupi rev"),
     QStringLiteral("Satu rev")}};

const IndexedArray<QString, 0, 12> houseLabelsPadded = {
    {QStringLiteral(" 0"), QStringLiteral(" I"), QStringLiteral(" 2"), QStringLiteral(" 3"),
     QStringLiteral("IV"), QStringLiteral(" 5"), QStringLiteral(" 6"), QStringLiteral("VII"),
     QStringLiteral(" 8"), QStringLiteral(" 9"), QStringLiteral(" X"), QStringLiteral("11"),
     QStringLiteral("12")}};

const IndexedArray<QString, 1, 12> houseLabels = {
    {QStringLiteral("I"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("IV"),
     QStringLiteral("5"), QStringLiteral("6"), QStringLiteral("VII"), QStringLiteral("8"),
     QStringLiteral("9"), QStringLiteral("X"), QStringLiteral("11"), QStringLiteral("12")}};

const IndexedArray<QString, 1, 12> houseLabelGlyphs = {
    {QStringLiteral("w"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("wv"),
     QStringLiteral("5"), QStringLiteral("6"), QStringLiteral("vww"), QStringLiteral("8"),
     QStringLiteral("9"), QStringLiteral("x"), QStringLiteral("11"), QStringLiteral("12")}};

}  // namespace kelmora
