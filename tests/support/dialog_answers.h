#pragma once

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QObject>
#include <QPointer>
#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

namespace kelmora::platform {

// Answers the real Qt dialogs that open while it lives, in their order. Each
// answer looks at its dialog inside the dialog's own modal loop: it runs from
// a call queued at the dialog's show, which the loop that the dialog's exec()
// starts delivers first, so no timer decides when it runs. A dialog that its
// answer leaves open is cancelled; dialogs beyond the answers are left alone.
class DialogAnswers : public QObject {
 public:
  using Answer = std::function<void(QDialog& dialog)>;

  explicit DialogAnswers(std::vector<Answer> answers) : answers_(std::move(answers)) {
    qApp->installEventFilter(this);
  }
  ~DialogAnswers() override { qApp->removeEventFilter(this); }
  DialogAnswers(const DialogAnswers&) = delete;
  DialogAnswers& operator=(const DialogAnswers&) = delete;

  // How many dialogs have shown for an answer.
  std::size_t Shown() const { return shown_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    auto* dialog = qobject_cast<QDialog*>(watched);
    if (event->type() != QEvent::Show || !dialog || !dialog->isWindow()) return false;
    if (shown_ == answers_.size()) return false;
    QMetaObject::invokeMethod(
        this,
        [this, index = shown_++, dialog = QPointer<QDialog>(dialog)] {
          if (!dialog) return;
          answers_[index](*dialog);
          if (dialog && dialog->isVisible()) dialog->reject();
        },
        Qt::QueuedConnection);
    return false;
  }

 private:
  std::vector<Answer> answers_;
  std::size_t shown_ = 0;
};

}  // namespace kelmora::platform
