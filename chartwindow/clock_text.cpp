#include "chartwindow/clock_text.h"

#include "platform/number_text.h"

namespace kelmora {

void SplitDigitRuns(ClockTextState& split, const QString& text, bool isDateText) {
  split.dateSplitText = text;
  for (QString& run : split.digitRuns) run.clear();
  int run = 1;
  for (const QChar c : split.dateSplitText) {
    if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) {
      if (run <= 3) split.digitRuns[run] += c;
    } else {
      ++run;
    }
  }
  if (!isDateText) return;

  bool monthChosen = false;
  for (int i = 1; i <= 3; ++i) {
    const QString& digits = split.digitRuns[i];
    if (digits.size() == 4) {
      split.yearRun = digits;
    } else if (!monthChosen) {
      split.monthRun = digits;
      monthChosen = true;
    } else {
      split.dayRun = digits;
    }
  }
  if (platform::StrToInt(split.monthRun) > 12) std::swap(split.monthRun, split.dayRun);
}

DateNumbers ReadDateText(ClockTextState& split, const QString& dateText) {
  SplitDigitRuns(split, dateText, true);
  DateNumbers date;
  date.year = platform::StrToInt(split.yearRun);
  date.month = platform::StrToInt(split.monthRun);
  date.day = platform::StrToInt(split.dayRun);
  return date;
}

TimeNumbers ReadTimeText(ClockTextState& split, const QString& timeText) {
  SplitDigitRuns(split, timeText, false);
  TimeNumbers time;
  time.hour = platform::StrToInt(split.digitRuns[1]);
  time.minute = platform::StrToInt(split.digitRuns[2]);
  time.second = platform::StrToInt(split.digitRuns[3]);
  return time;
}

QString ShortDateText(const QDateTime& moment) {
  // The year in four digits even below 1000: the date split takes the run
  // of exactly four digits as the year.
  const QDate date = moment.date();
  return QStringLiteral("%1.").arg(date.year(), 4, 10, QLatin1Char('0')) +
         platform::TwoDigits(date.month()) + QLatin1Char('.') + platform::TwoDigits(date.day()) +
         QLatin1Char('.');
}

QString LongTimeText(const QDateTime& moment) {
  return moment.time().toString(QStringLiteral("HH:mm:ss"));
}

}  // namespace kelmora
