#pragma once
// The converter's reading of the monthly ephemeris text, line by line: the
// month headers set the year and the month, and each day line becomes its
// fifteen values (date, sidereal time, thirteen bodies), its memo line and
// its text line. Where the values go is the sink's business.

#include <QString>
#include <cstdint>

#include "tables/indexed_array.h"

namespace kelmora::ephemconv {

class DayLineSink {
 public:
  virtual ~DayLineSink() = default;
  // Each value as soon as it is known.
  virtual void WriteValue(int32_t value) = 0;
  // The day line's readable memo line and its line of numbers.
  virtual void EndDayLine(const QString& memoLine, const QString& textLine) = 0;
};

class LineRest;

// Everything one run remembers from one line to the next. A sign missing on
// the first day line is asked through the platform's input box.
class DayLineConversion {
 public:
  explicit DayLineConversion(DayLineSink& sink);
  void TreatLine(const QString& line);

  static constexpr int kBodies = 13;

 private:
  void ConvertDayLine(const QString& line);
  void ReadDate(LineRest& rest);
  void ReadSiderealTime(LineRest& rest);
  void SetSignText(int body, const QString& signCharacter);
  int SignNumber(const QString& signText) const;
  int32_t Longitude(int body, int32_t degrees, int32_t minutes) const;
  void Write(int32_t value);

  DayLineSink& sink_;
  QString yearText_;
  QString monthCode_;
  QString previousDayText_;
  bool dayRead_ = false;
  int32_t previousSiderealTime_ = 0;
  bool siderealRead_ = false;
  IndexedArray<QString, 1, kBodies> signTexts_;
  IndexedArray<bool, 1, kBodies> signRead_;
  IndexedArray<QString, 3, kBodies> motionLetters_;

  QString memoLine_;
  QString textLine_;
};

}  // namespace kelmora::ephemconv
