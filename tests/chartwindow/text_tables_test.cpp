// The main window's text tables, every entry.

#include "chartwindow/text_tables.h"

#include <gtest/gtest.h>

#include <QStringList>

namespace kelmora {
namespace {

template <typename Table>
QStringList Texts(const Table& table) {
  QStringList texts;
  for (const auto& entry : table) texts << entry;
  return texts;
}

template <typename Table>
QString Letters(const Table& table) {
  QString letters;
  for (char c : table) letters += QLatin1Char(c);
  return letters;
}

TEST(TextTablesTest, EveryTableWhole) {
  EXPECT_EQ(
      QStringList({" 0", " I", " 2", " 3", "IV", " 5", " 6", "VII", " 8", " 9", " X", "11", "12"}),
      Texts(houseLabelsPadded));
  EXPECT_EQ(QStringList({"I", "2", "3", "IV", "5", "6", "VII", "8", "9", "X", "11", "12"}),
            Texts(houseLabels));
  EXPECT_EQ(QStringList({"w", "2", "3", "wv", "5", "6", "vww", "8", "9", "x", "11", "12"}),
            Texts(houseLabelGlyphs));
  EXPECT_EQ("ABCDEFGHIJ", Letters(planetGlyphLetters));
  EXPECT_EQ("sabcdefghijkl", Letters(signGlyphLetters));
  EXPECT_EQ("abcdefghijkl", Letters(signLetters));
  EXPECT_EQ("MNOPRSTVW", Letters(aspectLetters));

  const double angles[] = {0,   30,  -30,  45,  -45,  60,  -60,  90,
                           -90, 120, -120, 135, -135, 150, -150, 180};
  for (int k = 1; k <= kAspectPointCount; ++k) EXPECT_EQ(angles[k - 1], aspectPointAngles[k]) << k;
  EXPECT_EQ(
      QStringList({"M", "N", "N", "O", "O", "P", "P", "R", "R", "S", "S", "T", "T", "V", "V", "W"}),
      Texts(aspectPointLetters));

  const platform::PenStyle styles[] = {platform::PenStyle::Solid, platform::PenStyle::Dash,
                                       platform::PenStyle::Dot, platform::PenStyle::DashDot,
                                       platform::PenStyle::DashDotDot};
  for (int i = 1; i <= 5; ++i) EXPECT_EQ(styles[i - 1], aspectPenStyles[i]) << i;

  EXPECT_EQ(
      QStringList({"Asc personar", "Mc personar", "Hold personar", "Merkúr personar",
                   "Vénusz personar", "Mars personar", "Jupiter personar", "Szaturnusz personar",
                   "Uránusz personar", "Neptun personar", "Plutó personar"}),
      Texts(personarTitles));
  EXPECT_EQ(QStringList({"Asc pers", "Mc pers", "Hold pers", "Merk pers", "Venu pers", "Mars pers",
                         "Jupi pers", "Satu pers", "Uran pers", "Nept pers", "Pluto pers"}),
            Texts(personarShortTitles));
  EXPECT_EQ(QStringList({"Szolár", "Lunár", "Merkúr revolució", "Vénusz revolució",
                         "Mars revolució", "Jupiter revolució", "Szaturnusz revolució"}),
            Texts(returnTitles));
  EXPECT_EQ(
      QStringList({"Szolár", "Lunár", "Merk rev", "Venu rev", "Mars rev", "Jupi rev", "Satu rev"}),
      Texts(returnShortTitles));
}

}  // namespace
}  // namespace kelmora
