#pragma once

#include <QObject>
#include <functional>

class QTimer;

namespace kelmora::platform {

// While a modal form closes, from the moment its result is set (or it is
// hidden) until ShowModal has returned to the command that opened it, no
// timer ticks: the command applies what the form committed before any tick
// can read or overwrite it. A tick that comes due meanwhile is skipped; the
// next one comes at the timer's interval. Holds nest.
void HoldTimerTicks();
void ReleaseTimerTicks();
bool TimerTicksHeld();

// A repeating timer. It runs OnTimer every Interval() milliseconds while it
// is enabled, also inside modal loops (but not while a modal form closes,
// see HoldTimerTicks); setting the interval or enabling it starts the count
// again.
class Timer : public QObject {
 public:
  explicit Timer(QObject* owner, int intervalMs = 1000, bool enabled = true);

  int Interval() const { return interval_; }
  void SetInterval(int ms);
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  // Runs the tick handler as the timer would, hold or not.
  void Tick();

  std::function<void(QObject* sender)> OnTimer;

 private:
  void Restart();
  QTimer* timer_;
  int interval_;
  bool enabled_;
};

}  // namespace kelmora::platform
