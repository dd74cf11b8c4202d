#include "platform/clock.h"

namespace kelmora::platform {
namespace {

std::function<QDateTime()>& Source() {
  static std::function<QDateTime()> source;
  return source;
}

}  // namespace

QDateTime Now() {
  const auto& source = Source();
  return source ? source() : QDateTime::currentDateTime();
}

void SetClockSource(std::function<QDateTime()> source) { Source() = std::move(source); }

ClockScope::ClockScope(std::function<QDateTime()> source) : previous_(Source()) {
  Source() = std::move(source);
}

ClockScope::~ClockScope() { Source() = std::move(previous_); }

}  // namespace kelmora::platform
