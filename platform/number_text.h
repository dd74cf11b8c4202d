#pragma once

#include <QChar>
#include <QString>
#include <cstdint>
#include <stdexcept>

namespace kelmora::platform {

// The run time's conversion error: a text that is no number of the asked
// kind. Message() (and what(), in UTF-8) is the run time's text, for example
// "'12a' is not a valid integer value".
class ConvertError : public std::runtime_error {
 public:
  explicit ConvertError(const QString& message) : std::runtime_error(message.toStdString()) {}
  QString Message() const { return QString::fromUtf8(what()); }
};

// Decimal text of a whole number: digits, a leading '-' when negative.
QString IntToStr(int64_t value);

// A "0" before a value below 10, so 0..99 take two digits (7 → "07"); any
// other value as IntToStr writes it (a negative one with its sign: "0-3").
QString TwoDigits(int64_t value);

// The program's date text: the year as it stands, month and day in two
// digits, each followed by a dot ("2026.03.07.").
QString DateText(int64_t year, int64_t month, int64_t day);

// The whole number in a decimal text: leading blanks, then one optional '+'
// or '-', then digits and nothing else. Anything else (an empty text, blanks
// only, a blank after the digits, a number outside int32) raises ConvertError.
int32_t StrToInt(const QString& text);

// The decimal separator of the system's number format ('.' or ','), read from
// the system locale once; tests may set another.
QChar DecimalSeparator();
void SetDecimalSeparator(QChar separator);

// The general floating-point format: at most 15 significant digits, no
// trailing zeros, no separator for a whole value, DecimalSeparator() between
// the whole and the fractional digits (8 → "8", 2.5 → "2.5" or "2,5",
// -0.125 → "-0.125"). Values from 1e15 up, and below 1e-5, are written with an
// exponent ("1E15", "1.5E-7"); infinities and NaN as "INF", "-INF", "NAN".
QString FloatToStr(double value);

// The number in a text written with DecimalSeparator(): blanks around it,
// an optional sign, digits with at most one separator (at least one digit),
// and an optional exponent ("E" or "e", optional sign, digits). Anything else
// raises ConvertError ("'x' is not a valid floating point value").
double StrToFloat(const QString& text);

}  // namespace kelmora::platform
