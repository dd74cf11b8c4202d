#include "platform/number_text.h"

#include <gtest/gtest.h>

namespace kelmora::platform {
namespace {

class NumberTextTest : public ::testing::Test {
 protected:
  void SetUp() override {
    saved_ = DecimalSeparator();
    SetDecimalSeparator(QLatin1Char('.'));
  }
  void TearDown() override { SetDecimalSeparator(saved_); }
  QChar saved_;
};

TEST_F(NumberTextTest, TwoDigitsAndDateText) {
  const struct {
    int64_t value;
    const char* text;
  } cases[] = {{0, "00"}, {7, "07"}, {10, "10"}, {59, "59"}, {100, "100"}, {-3, "0-3"}};
  for (const auto& c : cases) EXPECT_EQ(TwoDigits(c.value), QString::fromUtf8(c.text)) << c.value;
  EXPECT_EQ(DateText(2026, 3, 7), QStringLiteral("2026.03.07."));
  EXPECT_EQ(DateText(1900, 12, 31), QStringLiteral("1900.12.31."));
}

TEST_F(NumberTextTest, WholeNumbers) {
  EXPECT_EQ(IntToStr(-42), QStringLiteral("-42"));
  EXPECT_EQ(IntToStr(0), QStringLiteral("0"));
  const struct {
    const char* text;
    int32_t value;
  } good[] = {{"12", 12},
              {"  -7", -7},
              {"+5", 5},
              {"007", 7},
              {"2147483647", 2147483647},
              {"-2147483648", -2147483647 - 1}};
  for (const auto& c : good) EXPECT_EQ(StrToInt(QString::fromUtf8(c.text)), c.value) << c.text;
  for (const char* bad : {"", "  ", "12 ", "1a", "-", "+-1", "2147483648", "-2147483649",
                          "99999999999999999999", "$1A", "1.0", "\t5"}) {
    EXPECT_THROW(StrToInt(QString::fromUtf8(bad)), ConvertError) << bad;
  }
  try {
    StrToInt(QStringLiteral("12 "));
    FAIL();
  } catch (const ConvertError& e) {
    EXPECT_EQ(e.Message(), QStringLiteral("'12 ' is not a valid integer value"));
  }
}

TEST_F(NumberTextTest, GeneralFloatFormat) {
  const struct {
    double value;
    const char* text;
  } cases[] = {
      {8, "8"},
      {7.5, "7.5"},
      {0.1, "0.1"},
      {59, "59"},
      {100, "100"},
      {-0.125, "-0.125"},
      {0, "0"},
      {1.0 / 3, "0.333333333333333"},
      {2.0 / 3, "0.666666666666667"},
      {123456789012345.0, "123456789012345"},
      {1e15, "1E15"},
      {1.5e-7, "1.5E-7"},
      {0.00001, "0.00001"},
      {-2.5e20, "-2.5E20"},
  };
  for (const auto& c : cases) EXPECT_EQ(FloatToStr(c.value), QString::fromUtf8(c.text)) << c.text;
  SetDecimalSeparator(QLatin1Char(','));
  EXPECT_EQ(FloatToStr(2.5), QStringLiteral("2,5"));
  EXPECT_EQ(FloatToStr(8), QStringLiteral("8"));
}

TEST_F(NumberTextTest, FloatsReadBackInTheSameFormat) {
  for (const QChar separator : {QLatin1Char('.'), QLatin1Char(',')}) {
    SetDecimalSeparator(separator);
    for (int halves = 0; halves <= 60; ++halves) {
      const double value = halves * 0.5;
      EXPECT_EQ(StrToFloat(FloatToStr(value)), value) << value;
    }
  }
  SetDecimalSeparator(QLatin1Char(','));
  EXPECT_EQ(StrToFloat(QStringLiteral(" -2,5 ")), -2.5);
  EXPECT_EQ(StrToFloat(QStringLiteral("1,5E2")), 150.0);
  EXPECT_THROW(StrToFloat(QStringLiteral("1.5")), ConvertError);
  SetDecimalSeparator(QLatin1Char('.'));
  EXPECT_EQ(StrToFloat(QStringLiteral("+.5")), 0.5);
  for (const char* bad : {"", " ", ".", "1.2.3", "abc", "1e", "1,5", "1 5", "0x10", "INF"}) {
    EXPECT_THROW(StrToFloat(QString::fromUtf8(bad)), ConvertError) << bad;
  }
}

}  // namespace
}  // namespace kelmora::platform
