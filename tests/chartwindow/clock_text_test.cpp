// Splitting the date and time texts into numbers.

#include "chartwindow/clock_text.h"

#include <gtest/gtest.h>

#include "platform/number_text.h"

namespace kelmora {
namespace {

using platform::ConvertError;

struct DateCase {
  const char* text;
  int year, month, day;
};

TEST(ClockTextTest, DateTexts) {
  const DateCase cases[] = {
      {"2024.01.15.", 2024, 1, 15},  // the final dot only advances the run
      {"01/15/2024", 2024, 1, 15},
      {"15.01.2024", 2024, 1, 15},  // a month above 12 is exchanged with the day
      {"05.01.2024", 2024, 5, 1},   // no exchange at 12 or less
      {"2026.12.16.", 2026, 12, 16},
      {"2024-1-5 x7", 2024, 1, 5},  // digits after the third separator go nowhere
  };
  for (const DateCase& c : cases) {
    SCOPED_TRACE(c.text);
    ClockTextState split;
    const DateNumbers date = ReadDateText(split, QString::fromUtf8(c.text));
    EXPECT_EQ(c.year, date.year);
    EXPECT_EQ(c.month, date.month);
    EXPECT_EQ(c.day, date.day);
  }
}

TEST(ClockTextTest, ABlankAfterEachDotLeavesTheMonthEmpty) {
  // The Hungarian locale's own short date form: year, an empty run, month.
  for (const char* text : {"2024. 01. 15.", "2026. 12. 16."}) {
    ClockTextState split;
    EXPECT_THROW(ReadDateText(split, QString::fromUtf8(text)), ConvertError) << text;
    EXPECT_EQ(QString(), split.digitRuns[2]);
    EXPECT_EQ(QString(), split.monthRun);
  }
}

TEST(ClockTextTest, WithoutAFourDigitRunTheYearIsThePreviousOne) {
  ClockTextState split;
  EXPECT_THROW(ReadDateText(split, QStringLiteral("24.01.15.")), ConvertError);  // no year yet

  ReadDateText(split, QStringLiteral("2023.02.03."));
  SplitDigitRuns(split, QStringLiteral("24.01.15."), true);
  // The third run replaces the second as the day; 24 then exceeds 12.
  EXPECT_EQ(QStringLiteral("2023"), split.yearRun);
  EXPECT_EQ(QStringLiteral("15"), split.monthRun);
  EXPECT_EQ(QStringLiteral("24"), split.dayRun);
}

TEST(ClockTextTest, TimeTexts) {
  for (const char* text : {"9:05:07", "09.05.07", "9:05:07 PM", "09:05:07:99"}) {
    ClockTextState split;
    const TimeNumbers time = ReadTimeText(split, QString::fromUtf8(text));
    EXPECT_EQ(9, time.hour) << text;
    EXPECT_EQ(5, time.minute) << text;
    EXPECT_EQ(7, time.second) << text;
  }
  ClockTextState split;
  split.yearRun = QStringLiteral("1999");
  EXPECT_THROW(ReadTimeText(split, QStringLiteral("9:05")), ConvertError);  // empty third run
  EXPECT_THROW(ReadTimeText(split, QStringLiteral(" 9:05:07")), ConvertError);
  EXPECT_EQ(QStringLiteral("1999"), split.yearRun);  // a time split leaves the date texts alone
}

TEST(ClockTextTest, TheProgramsTextsOfOneReading) {
  const QDateTime moment(QDate(2026, 12, 16), QTime(21, 42, 3));
  EXPECT_EQ(QStringLiteral("2026.12.16."), ShortDateText(moment));
  EXPECT_EQ(QStringLiteral("21:42:03"), LongTimeText(moment));

  const QDateTime early(QDate(2024, 1, 5), QTime(0, 0, 9));
  ClockTextState split;
  const DateNumbers date = ReadDateText(split, ShortDateText(early));
  const TimeNumbers time = ReadTimeText(split, LongTimeText(early));
  EXPECT_EQ(2024, date.year);
  EXPECT_EQ(1, date.month);
  EXPECT_EQ(5, date.day);
  EXPECT_EQ(0, time.hour);
  EXPECT_EQ(0, time.minute);
  EXPECT_EQ(9, time.second);
}

// A year below 1000 keeps four digits, so the split still finds its year.
TEST(ClockTextTest, AnEarlyYearReadsBack) {
  const QDateTime moment(QDate(999, 5, 6), QTime(12, 0, 0));
  EXPECT_EQ(QStringLiteral("0999.05.06."), ShortDateText(moment));
  ClockTextState split;
  const DateNumbers date = ReadDateText(split, ShortDateText(moment));
  EXPECT_EQ(999, date.year);
  EXPECT_EQ(5, date.month);
  EXPECT_EQ(6, date.day);
}

}  // namespace
}  // namespace kelmora
