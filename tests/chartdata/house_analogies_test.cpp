// The typed house list and its stored form.
#include "chartdata/house_analogies.h"

#include <gtest/gtest.h>

#include <QStringList>

#include "chartwindow/text_tables.h"

namespace kelmora {
namespace {

struct Case {
  const char* typed;
  const char* stored;
};

TEST(HouseAnalogiesTest, TypedTextsAndTheirStoredForm) {
  const Case cases[] = {
      {"", ""},
      {"abc", ""},
      {"0", ""},
      {"V", ""},
      {"VV", ""},
      {"1", "I"},
      {"i", "I"},
      {"2", "2"},
      {"x", "X"},
      {"1,2", "I,2"},
      {"2 1", "I,2"},
      {"1.2", "I,2"},
      {"1 0", "I"},
      {"10", "X"},
      {"4 7 10", "IV,VII,X"},
      {"10 7 4", "IV,VII,X"},
      {"iv, vii", "IV,VII"},
      {"ház: 4., 7. és 10.", "IV,VII,X"},
      {"12 11 10 9 8 7 6 5 4 3 2 1", "I,2,3,IV,5,6,VII,8,9,X,11,12"},
      {"II", "I"},
      {"III", "I"},
      {"IIII", "I"},
      {"VI", "I"},
      {"VIII", "I,VII"},
      {"VII I", "I,VII"},
      {"IX", "I,X"},
      {"XI", "I,X"},
      {"XII", "I,X"},
      {"IVII", "I,IV"},
      {"XIV", "IV,X"},
      {"XX", "X"},
      {"I,V", "I"},
      {"13", "I,3"},
      {"20", "2"},
      {"99", "9"},
      {"100", "X"},
      {"110", "11"},
      {"111", "I,11"},
      {"1012", "X,12"},
      {"012", "12"},
      {"01", "I"},
      {"5,5,5", "5"},
      {",,2,,", "2"},
      {"3-5", "3,5"},
      {"íÍ1", "I"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(NormaliseHouseAnalogies(QString::fromUtf8(c.typed)), QString::fromUtf8(c.stored))
        << c.typed;
  }
}

TEST(HouseAnalogiesTest, ManyNumbersFormASetWithoutOverflow) {
  // Thirty and thirty-one repeats of the same digit both give house 2, so long runs only collapse
  // into one house.
  EXPECT_EQ(NormaliseHouseAnalogies(QString(30, u'2')), QStringLiteral("2"));
  EXPECT_EQ(NormaliseHouseAnalogies(QString(31, u'2')), QStringLiteral("2"));
  // Thirty-six numbers: every house three times, the last ones included.
  const QString thrice = QStringLiteral("1 2 3 4 5 6 7 8 9 10 11 12 ").repeated(3);
  EXPECT_EQ(NormaliseHouseAnalogies(thrice), QStringLiteral("I,2,3,IV,5,6,VII,8,9,X,11,12"));
  // A 12 after forty twos is still taken, so a long input does not drop its later numbers.
  EXPECT_EQ(NormaliseHouseAnalogies(QString(40, u'2') + QStringLiteral(" 12")),
            QStringLiteral("2,12"));
}

TEST(HouseAnalogiesTest, EveryStoredFormComesBackUnchanged) {
  // All 4096 subsets of the twelve houses are tried. Bit house-1 picks houseLabels[house], and
  // normalising the joined labels must return them unchanged.
  for (int set = 0; set < (1 << 12); ++set) {
    QStringList labels;
    for (int house = 1; house <= 12; ++house) {
      if (set & (1 << (house - 1))) labels << houseLabels[house];
    }
    const QString stored = labels.join(u',');
    ASSERT_EQ(NormaliseHouseAnalogies(stored), stored);
  }
}

}  // namespace
}  // namespace kelmora
