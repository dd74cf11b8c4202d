#include "platform/windows1250.h"

#include <gtest/gtest.h>

#include <QSet>

namespace kelmora::platform {
namespace {

TEST(Windows1250Test, HungarianLettersAndDegreeSign) {
  const QString text = QStringLiteral("ÁÉÍÓÖŐÚÜŰáéíóöőúüű°");
  const QByteArray bytes = ToWindows1250(text);
  EXPECT_EQ(bytes, QByteArray::fromHex("C1C9CDD3D6D5DADCDBE1E9EDF3F6F5FAFCFBB0"));
  EXPECT_EQ(FromWindows1250(bytes), text);
}

TEST(Windows1250Test, EveryByteDecodesToItsOwnCharacterAndBack) {
  QByteArray all;
  for (int b = 0; b < 256; ++b) all.append(static_cast<char>(b));
  const QString text = FromWindows1250(all);
  ASSERT_EQ(text.size(), 256);
  EXPECT_EQ(QSet<QChar>(text.begin(), text.end()).size(), 256);
  EXPECT_EQ(ToWindows1250(text), all);
  // A few of the high half.
  EXPECT_EQ(FromWindows1250('\x80'), QChar(0x20AC));  // euro sign
  EXPECT_EQ(FromWindows1250('\x8A'), QChar(0x0160));  // Š
  EXPECT_EQ(FromWindows1250('\x9A'), QChar(0x0161));  // š
  EXPECT_EQ(FromWindows1250('\xA0'), QChar(0x00A0));  // no-break space
  EXPECT_EQ(FromWindows1250('\xFF'), QChar(0x02D9));  // dot above
}

TEST(Windows1250Test, CharactersOutsideTheCodePageBecomeQuestionMarks) {
  EXPECT_EQ(ToWindows1250(QStringLiteral("őЖΩ😀x€ñ")), QByteArray("\xF5???x\x80?"));
  EXPECT_EQ(ToWindows1250(QChar(0x2122)), '\x99');  // trade mark sign, the highest in the table
  EXPECT_EQ(ToWindows1250(QChar(0x2200)), '?');
}

}  // namespace
}  // namespace kelmora::platform
