#include "platform/number_text.h"

#include <QLocale>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <string>

namespace kelmora::platform {

namespace {

std::optional<QChar>& SeparatorOverride() {
  static std::optional<QChar> separator;
  return separator;
}

bool IsDigit(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

}  // namespace

QString IntToStr(int64_t value) { return QString::number(value); }

QString TwoDigits(int64_t value) {
  return value < 10 ? QStringLiteral("0") + IntToStr(value) : IntToStr(value);
}

QString DateText(int64_t year, int64_t month, int64_t day) {
  return IntToStr(year) + QLatin1Char('.') + TwoDigits(month) + QLatin1Char('.') + TwoDigits(day) +
         QLatin1Char('.');
}

int32_t StrToInt(const QString& text) {
  qsizetype i = 0;
  while (i < text.size() && text[i] == QLatin1Char(' ')) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-'))) {
    negative = text[i] == QLatin1Char('-');
    ++i;
  }
  const qsizetype firstDigit = i;
  int64_t magnitude = 0;
  bool overflow = false;
  for (; i < text.size() && IsDigit(text[i]); ++i) {
    if (overflow) continue;
    magnitude = magnitude * 10 + (text[i].unicode() - '0');
    overflow = magnitude > int64_t{std::numeric_limits<int32_t>::max()} + 1;
  }
  const int64_t value = negative ? -magnitude : magnitude;
  if (i == firstDigit || i != text.size() || overflow ||
      value > std::numeric_limits<int32_t>::max() || value < std::numeric_limits<int32_t>::min()) {
    throw ConvertError(QStringLiteral("'%1' is not a valid integer value").arg(text));
  }
  return static_cast<int32_t>(value);
}

QChar DecimalSeparator() {
  if (!SeparatorOverride()) {
    const QString point = QLocale::system().decimalPoint();
    SeparatorOverride() = point.isEmpty() ? QLatin1Char('.') : point[0];
  }
  return *SeparatorOverride();
}

void SetDecimalSeparator(QChar separator) { SeparatorOverride() = separator; }

QString FloatToStr(double value) {
  if (std::isnan(value)) return QStringLiteral("NAN");
  if (std::isinf(value)) return value > 0 ? QStringLiteral("INF") : QStringLiteral("-INF");
  if (value == 0) return QStringLiteral("0");

  // d.dddddddddddddde±x: the 15 significant digits, rounded to nearest.
  char buffer[64];
  const auto result =
      std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, 14);
  const std::string scientific(buffer, result.ptr);
  const size_t e = scientific.find('e');
  const bool negative = scientific[0] == '-';
  std::string digits;
  for (size_t k = negative ? 1 : 0; k < e; ++k) {
    if (scientific[k] != '.') digits += scientific[k];
  }
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
  const int exponent = std::stoi(scientific.substr(e + 1));  // of the first digit

  const QString separator(DecimalSeparator());
  QString text = negative ? QStringLiteral("-") : QString();
  if (exponent >= 15 || exponent < -5) {
    text += QLatin1Char(digits[0]);
    if (digits.size() > 1) text += separator + QString::fromLatin1(digits.substr(1));
    text += QStringLiteral("E") + QString::number(exponent);
  } else if (exponent < 0) {
    text += QLatin1Char('0') + separator + QString(-exponent - 1, QLatin1Char('0')) +
            QString::fromLatin1(digits);
  } else {
    const size_t whole = static_cast<size_t>(exponent) + 1;
    if (digits.size() <= whole) {
      text += QString::fromLatin1(digits) +
              QString(static_cast<qsizetype>(whole - digits.size()), QLatin1Char('0'));
    } else {
      text += QString::fromLatin1(digits.substr(0, whole)) + separator +
              QString::fromLatin1(digits.substr(whole));
    }
  }
  return text;
}

double StrToFloat(const QString& text) {
  const auto fail = [&text]() -> double {
    throw ConvertError(QStringLiteral("'%1' is not a valid floating point value").arg(text));
  };
  const QChar separator = DecimalSeparator();
  qsizetype i = 0;
  qsizetype end = text.size();
  while (i < end && text[i] == QLatin1Char(' ')) ++i;
  while (end > i && text[end - 1] == QLatin1Char(' ')) --end;

  std::string plain;  // the number in the C form that from_chars reads
  if (i < end && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-'))) {
    if (text[i] == QLatin1Char('-')) plain += '-';
    ++i;
  }
  int digits = 0;
  bool separatorSeen = false;
  for (; i < end; ++i) {
    if (IsDigit(text[i])) {
      plain += static_cast<char>(text[i].unicode());
      ++digits;
    } else if (text[i] == separator && !separatorSeen) {
      plain += '.';
      separatorSeen = true;
    } else {
      break;
    }
  }
  if (digits == 0) return fail();
  if (i < end && (text[i] == QLatin1Char('E') || text[i] == QLatin1Char('e'))) {
    plain += 'e';
    ++i;
    if (i < end && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-'))) {
      plain += static_cast<char>(text[i].unicode());
      ++i;
    }
    int exponentDigits = 0;
    for (; i < end && IsDigit(text[i]); ++i, ++exponentDigits) {
      plain += static_cast<char>(text[i].unicode());
    }
    if (exponentDigits == 0) return fail();
  }
  if (i != end) return fail();

  double value = 0;
  const auto result = std::from_chars(plain.data(), plain.data() + plain.size(), value);
  if (result.ec != std::errc() || result.ptr != plain.data() + plain.size() ||
      !std::isfinite(value)) {
    return fail();
  }
  return value;
}

}  // namespace kelmora::platform
