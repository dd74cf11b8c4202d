#pragma once

#include <QObject>
#include <functional>

class QTimer;

namespace kelmora::platform {

// A repeating timer. It runs OnTimer every Interval() milliseconds while it
// is enabled, also inside modal loops; setting the interval or enabling it
// starts the count again.
class Timer : public QObject {
 public:
  explicit Timer(QObject* owner, int intervalMs = 1000, bool enabled = true);

  int Interval() const { return interval_; }
  void SetInterval(int ms);
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  // Runs the tick handler as the timer would.
  void Tick();

  std::function<void(QObject* sender)> OnTimer;

 private:
  void Restart();
  QTimer* timer_;
  int interval_;
  bool enabled_;
};

}  // namespace kelmora::platform
