#pragma once

#include <QElapsedTimer>
#include <QPointer>
#include <QString>
#include <functional>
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
// timers fire and paints happen. "Mégsem", Esc and the window's close box
// cancel: the one window where Esc does something, since a user who started
// a long wait expects Esc to stop it. Every poll is also put to the
// installed responder, which a test scripts.
class LongOperation {
 public:
  static constexpr int kDefaultShowAfterMs = 500;

  LongOperation(const QString& caption, const QString& text, int showAfterMs = kDefaultShowAfterMs);
  ~LongOperation();
  LongOperation(const LongOperation&) = delete;
  LongOperation& operator=(const LongOperation&) = delete;

  // The window that started the operation: the progress window stays above
  // it, and `place` sets its place before it shows (unset: where the
  // platform puts a new window).
  void SetOwner(Form& owner, std::function<void(Form& window)> place);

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
  QPointer<Form> owner_;
  std::function<void(Form& window)> place_;
  std::unique_ptr<Form> window_;
  Button* cancelButton_ = nullptr;
};

}  // namespace kelmora::platform
