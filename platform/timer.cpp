#include "platform/timer.h"

#include <QPointer>
#include <QTimer>

#include "platform/guard.h"

namespace kelmora::platform {
namespace {

int& TickHolds() {
  static int holds = 0;
  return holds;
}

}  // namespace

void HoldTimerTicks() { ++TickHolds(); }

void ReleaseTimerTicks() {
  if (TickHolds() > 0) --TickHolds();
}

bool TimerTicksHeld() { return TickHolds() > 0; }

Timer::Timer(QObject* owner, int intervalMs, bool enabled)
    : QObject(owner), timer_(new QTimer(this)), interval_(intervalMs), enabled_(enabled) {
  timer_->setTimerType(Qt::PreciseTimer);
  QObject::connect(timer_, &QTimer::timeout, this, [this] {
    if (!TimerTicksHeld()) Tick();
  });
  Restart();
}

void Timer::SetInterval(int ms) {
  interval_ = ms;
  Restart();
}

void Timer::SetEnabled(bool enabled) {
  enabled_ = enabled;
  Restart();
}

void Timer::Restart() {
  timer_->stop();
  if (enabled_ && interval_ > 0) timer_->start(interval_);
}

void Timer::Tick() {
  if (!OnTimer) return;
  QPointer<QObject> self(this);
  RunGuarded([&] { OnTimer(self.data()); });
}

}  // namespace kelmora::platform
