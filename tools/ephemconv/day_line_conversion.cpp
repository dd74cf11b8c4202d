#include "tools/ephemconv/day_line_conversion.h"

#include <cstdlib>

#include "platform/dialogs.h"
#include "platform/number_text.h"
#include "tools/ephemconv/sign_glyph_letters.h"

namespace kelmora::ephemconv {

using platform::IntToStr;
using platform::StrToInt;

namespace {

const QString kSignQuestionCaption = QStringLiteral("Hiányzik a bolygó jegyének betűjele!");
const QString kSignQuestionPrompt = QStringLiteral("Bolygó száma ");

// The mark that stands for "same sign as the day before" (byte 0xB0).
const QString kDegreeMark = QString(QChar(0xB0));
const QString kBlank = QStringLiteral(" ");

constexpr int32_t kSecondsOfDay = 86400;
// The sidereal time gains about 236 s a day; a larger step is a misprint.
constexpr int32_t kSiderealStepLimit = 242;
constexpr int32_t kSiderealStep = 237;

struct MonthHeader {
  const char* abbreviation;
  const char* code;
  int yearPosition;  // counted from 1
};

// Where the year starts after the month's English name in capitals and a blank.
constexpr MonthHeader kMonthHeaders[] = {
    {"JAN", "01", 9},  {"FEB", "02", 10}, {"MAR", "03", 7},  {"APR", "04", 7},
    {"MAY", "05", 5},  {"JUN", "06", 6},  {"JUL", "07", 6},  {"AUG", "08", 8},
    {"SEP", "09", 11}, {"OCT", "10", 9},  {"NOV", "11", 10}, {"DEC", "12", 10},
};

bool IsDigit(const QString& c) { return c.size() == 1 && c[0] >= u'0' && c[0] <= u'9'; }

// What is left of a day line, taken apart from the front. Characters are
// counted from 1; one past the end reads as an empty text, and taking more
// than is left takes what there is.
}  // namespace

class LineRest {
 public:
  explicit LineRest(const QString& line) : text_(line) {}

  QString At(int k) const { return text_.mid(k - 1, 1); }
  QString Take(int count) {
    const QString taken = text_.left(count);
    text_.remove(0, taken.size());
    return taken;
  }
  void SkipOneBlank() {
    if (At(1) == kBlank) Take(1);
  }

  // Degrees and minutes of a body, seconds of the Sun: two characters when
  // the second is a digit, else one with a "0" before it.
  QString NumberField() {
    SkipOneBlank();
    if (IsDigit(At(2))) return Take(2);
    return QStringLiteral("0") + Take(1);
  }

  // Hours, minutes and seconds of the sidereal time: two characters, a blank
  // in either place read as a 0.
  QString TimeField() {
    SkipOneBlank();
    QString field = Take(2);
    if (field.mid(0, 1) == kBlank) field = QStringLiteral("0") + field.mid(1, 1);
    if (field.mid(1, 1) == kBlank) field = QStringLiteral("0") + field.mid(0, 1);
    return field;
  }

 private:
  QString text_;
};

DayLineConversion::DayLineConversion(DayLineSink& sink) : sink_(sink) {
  for (QString& letter : motionLetters_) letter = QStringLiteral("D");
  for (bool& read : signRead_) read = false;
}

void DayLineConversion::TreatLine(const QString& line) {
  const QString head = line.left(3);
  for (const MonthHeader& month : kMonthHeaders) {
    if (head == QLatin1String(month.abbreviation)) {
      monthCode_ = QLatin1String(month.code);
      yearText_ = line.mid(month.yearPosition - 1, 4);
      return;
    }
  }
  const QString first = line.left(1);
  if (first == u"M" || first == u"T" || first == u"W" || first == u"F" || first == u"S") {
    ConvertDayLine(line);
  }
}

void DayLineConversion::ConvertDayLine(const QString& line) {
  LineRest rest(line);
  memoLine_.clear();
  textLine_.clear();

  rest.Take(1);  // weekday
  ReadDate(rest);
  ReadSiderealTime(rest);

  // The Sun.
  {
    const QString degrees = rest.NumberField();
    SetSignText(1, rest.Take(1));
    const QString minutes = rest.NumberField();
    const QString separator = rest.Take(1);
    const QString seconds = rest.NumberField();
    const int32_t degreeValue = StrToInt(degrees);
    const int32_t minuteValue = StrToInt(minutes);
    const int32_t secondValue = StrToInt(seconds);
    Write(Longitude(1, degreeValue, minuteValue) + secondValue);
    memoLine_ += degrees + signTexts_[1] + minutes + separator + seconds + u';';
  }
  // The Moon.
  {
    const QString degrees = rest.NumberField();
    SetSignText(2, rest.Take(1));
    const QString minutes = rest.NumberField();
    const int32_t degreeValue = StrToInt(degrees);
    const int32_t minuteValue = StrToInt(minutes);
    Write(Longitude(2, degreeValue, minuteValue));
    memoLine_ += degrees + signTexts_[2] + minutes + u';';
  }
  for (int body = 3; body <= kBodies; ++body) {
    const QString degrees = rest.NumberField();
    SetSignText(body, rest.Take(1));
    const QString next = rest.At(1);
    if (next != kBlank && !IsDigit(next)) motionLetters_[body] = rest.Take(1);
    const QString minutes = rest.NumberField();
    const int32_t degreeValue = StrToInt(degrees);
    const int32_t minuteValue = StrToInt(minutes);
    int32_t value = Longitude(body, degreeValue, minuteValue);
    if (motionLetters_[body] == u"R") value += 1;
    if (motionLetters_[body] == u"S") value += 2;
    Write(value);
    memoLine_ += degrees + signTexts_[body] + minutes + motionLetters_[body] + u';';
  }

  sink_.EndDayLine(memoLine_, textLine_);
}

void DayLineConversion::ReadDate(LineRest& rest) {
  rest.SkipOneBlank();
  const QString dayAsRead = rest.At(2) == kBlank ? rest.At(1) : rest.At(1) + rest.At(2);
  QString dayText = dayAsRead;
  if (dayRead_) {
    // A misprinted day continues the count from the day before; a 1 starts
    // a new month.
    const int64_t previous = StrToInt(previousDayText_);
    const int64_t day = StrToInt(dayAsRead);
    if (day != previous + 1 && day != 1) dayText = IntToStr(previous + 1);
  }
  if (dayText.size() == 1) dayText.prepend(u'0');
  rest.Take(dayAsRead.size() == 1 ? 1 : 2);
  previousDayText_ = dayText;
  dayRead_ = true;

  Write(StrToInt(yearText_ + monthCode_ + dayText));
  memoLine_ += yearText_ + u'.' + monthCode_ + u'.' + dayText + u';';
}

void DayLineConversion::ReadSiderealTime(LineRest& rest) {
  const QString hours = rest.TimeField();
  const QString minutes = rest.TimeField();
  const QString seconds = rest.TimeField();
  const int32_t hourValue = StrToInt(hours);
  const int32_t minuteValue = StrToInt(minutes);
  const int32_t secondValue = StrToInt(seconds);
  int32_t value = hourValue * 3600 + minuteValue * 60 + secondValue;
  if (siderealRead_ && std::abs(value - previousSiderealTime_) > kSiderealStepLimit) {
    value = previousSiderealTime_ + kSiderealStep;
  }
  if (value > kSecondsOfDay) value -= kSecondsOfDay;
  Write(value);
  previousSiderealTime_ = value;
  siderealRead_ = true;
  memoLine_ += hours + u':' + minutes + u':' + seconds + u';';
}

// A degree mark repeats the sign of the day before; on the first day line
// it leaves the Sun and the Moon without a sign and asks for the sign of
// any other body.
void DayLineConversion::SetSignText(int body, const QString& signCharacter) {
  if (!signRead_[body]) {
    signTexts_[body] = signCharacter;
    if (body >= 3 && signCharacter == kDegreeMark) {
      signTexts_[body] = platform::InputBox(kSignQuestionCaption,
                                            kSignQuestionPrompt + IntToStr(body), kDegreeMark);
    }
    signRead_[body] = true;
  } else if (signCharacter != kDegreeMark) {
    signTexts_[body] = signCharacter;
  }
}

// 1 (Aries) .. 12 (Pisces), 13 for a text that is no sign letter.
int DayLineConversion::SignNumber(const QString& signText) const {
  int sign = 1;
  while (sign <= 12 && signText != QString(QLatin1Char(signGlyphLetters[sign]))) ++sign;
  return sign;
}

// Arc-seconds from 0 Aries of whole degrees and minutes in the body's sign.
int32_t DayLineConversion::Longitude(int body, int32_t degrees, int32_t minutes) const {
  return (degrees + 30 * (SignNumber(signTexts_[body]) - 1)) * 3600 + minutes * 60;
}

// Each value reaches the binary output as soon as it is known.
void DayLineConversion::Write(int32_t value) {
  sink_.WriteValue(value);
  textLine_ += IntToStr(value) + u';';
}

}  // namespace kelmora::ephemconv
