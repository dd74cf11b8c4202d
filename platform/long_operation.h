#pragma once

#include <QElapsedTimer>
#include <QString>
#include <memory>

namespace kelmora::platform {

class Button;
class Form;
class Label;

// The progress window of a long operation run inside an event handler: a
// small window with a text and "Mégsem" that shows, modal, once the
// operation has run `showAfterMs`, and goes when the object does. The
// operation polls KeepGoing as often as it likes; the poll lets the events
// waiting run now and then (at most every 20 ms), so the window answers, the
// timers fire and paints happen. "Mégsem" and the window's close box cancel.
// Every poll is also put to the installed responder, which a test scripts.
class LongOperation {
 public:
  static constexpr int kDefaultShowAfterMs = 500;

  LongOperation(const QString& caption, const QString& text, int showAfterMs = kDefaultShowAfterMs);
  ~LongOperation();
  LongOperation(const LongOperation&) = delete;
  LongOperation& operator=(const LongOperation&) = delete;

  // False once the user (or the responder) has cancelled.
  bool KeepGoing();
  bool Cancelled() const { return cancelled_; }
  // The window, once shown (tests).
  Form* Window() const { return window_.get(); }
  Button* CancelButton() const { return cancelButton_; }

 private:
  void ShowWindow();

  QString caption_;
  QString text_;
  int showAfterMs_;
  QElapsedTimer running_;
  QElapsedTimer sinceEvents_;
  bool cancelled_ = false;
  std::unique_ptr<Form> window_;
  Button* cancelButton_ = nullptr;
};

}  // namespace kelmora::platform
