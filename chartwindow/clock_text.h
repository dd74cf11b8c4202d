#pragma once
// Today's date and the present time reach the program as texts, a short date
// text and a long time text; SplitDigitRuns turns such a text into numbers.

#include <QDateTime>
#include <QString>
#include <cstdint>

#include "tables/indexed_array.h"

namespace kelmora {

// The working texts of the splits, shared by start-up, the timer and the
// primary-direction command. The year, month and day texts are never emptied:
// a date split assigns only what it finds.
struct ClockTextState {
  QString dateSplitText;                    // the text being split
  IndexedArray<QString, 1, 3> digitRuns{};  // runs 1 to 3 of decimal digits
  QString yearRun;                          // chosen by the last date split
  QString monthRun;
  QString dayRun;
};

// Cuts the text into runs of the digits '0'..'9'; every other character ends
// the current run, so two separators in a row leave an empty run between them
// and a leading separator leaves run 1 empty. Digits after the third separator
// are dropped. For a date text it then takes the run of exactly four digits as
// the year and the other two runs as month and day, in this order, exchanged
// when the month exceeds 12. The month's conversion raises
// platform::ConvertError when it is no int32 number (an empty run, for one).
void SplitDigitRuns(ClockTextState& split, const QString& text, bool isDateText);

struct DateNumbers {
  int32_t year = 0;
  int32_t month = 0;
  int32_t day = 0;
};
struct TimeNumbers {
  int32_t hour = 0;
  int32_t minute = 0;
  int32_t second = 0;
};

// Splits a date text and converts its year, month and day texts, in this
// order; a text that is no int32 number raises platform::ConvertError.
DateNumbers ReadDateText(ClockTextState& split, const QString& dateText);
// Splits a time text and converts its first three runs as hour, minute and
// second; raises platform::ConvertError like ReadDateText.
TimeNumbers ReadTimeText(ClockTextState& split, const QString& timeText);

// The date and time texts of one reading of the clock (platform::Now()), in
// the program's fixed forms "2026.12.16." and "21:42:03": a four-digit year
// first (with leading zeros below 1000: "0999.05.06.") and single
// separators, whatever the system locale writes (its own texts may have
// two-digit years, blanks after the dots, a 12-hour clock or month names,
// none of which the split reads right).
QString ShortDateText(const QDateTime& moment);
QString LongTimeText(const QDateTime& moment);

}  // namespace kelmora
