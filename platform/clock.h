#pragma once

#include <QDateTime>
#include <functional>

namespace kelmora::platform {

// The local date and time, both from one reading of the clock, so that a
// date and a time never straddle midnight.
QDateTime Now();

// Replaces the system clock (tests); an empty function restores it.
void SetClockSource(std::function<QDateTime()> source);

// Sets a clock source for the lifetime of the scope.
class ClockScope {
 public:
  explicit ClockScope(std::function<QDateTime()> source);
  ~ClockScope();
  ClockScope(const ClockScope&) = delete;
  ClockScope& operator=(const ClockScope&) = delete;

 private:
  std::function<QDateTime()> previous_;
};

}  // namespace kelmora::platform
