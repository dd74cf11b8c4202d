#include "platform/long_operation.h"

#include <QCoreApplication>
#include <QWidget>

#include "platform/button.h"
#include "platform/form.h"
#include "platform/label.h"
#include "platform/responder.h"

namespace kelmora::platform {

namespace {
constexpr int kEventsEveryMs = 20;
const QString kCancelCaption = QStringLiteral("Mégsem");
}  // namespace

LongOperation::LongOperation(const QString& caption, const QString& text, int showAfterMs)
    : caption_(caption), text_(text), showAfterMs_(showAfterMs) {
  running_.start();
}

LongOperation::~LongOperation() {
  if (window_) window_->Hide();
}

void LongOperation::SetOwner(Form& owner, std::function<void(Form& window)> place) {
  owner_ = &owner;
  place_ = std::move(place);
}

void LongOperation::ShowWindow() {
  window_ = std::make_unique<Form>();
  window_->SetCaption(caption_);
  window_->SetBorder(BorderStyle::Dialog);
  // Over its owner; with none, over every window.
  if (owner_) {
    window_->SetOwner(owner_);
  } else {
    window_->SetStayOnTop(true);
  }
  window_->SetClientWidth(260);
  window_->SetClientHeight(80);
  auto* label = new Label(window_.get(), window_.get());
  label->SetLeft(16);
  label->SetTop(16);
  label->SetCaption(text_);
  cancelButton_ = new Button(window_.get(), window_.get());
  cancelButton_->SetBounds(93, 44, 75, 25);
  cancelButton_->SetCaption(kCancelCaption);
  cancelButton_->OnClick = [this](QObject*) { cancelled_ = true; };
  window_->SetEscapeButton(cancelButton_);
  // The close box cancels too.
  window_->OnClose = [this](CloseAction&) { cancelled_ = true; };
  window_->Window()->setWindowModality(Qt::ApplicationModal);
  if (owner_ && place_) place_(*window_);
  window_->Show();
  window_->Raise();
  sinceEvents_.start();
  QCoreApplication::processEvents();
}

bool LongOperation::KeepGoing() {
  if (cancelled_) return false;
  if (!CurrentResponder().LongOperationPoll(caption_)) {
    cancelled_ = true;
    return false;
  }
  if (!window_) {
    if (running_.elapsed() < showAfterMs_) return true;
    ShowWindow();
  } else if (sinceEvents_.elapsed() >= kEventsEveryMs) {
    QCoreApplication::processEvents();
    sinceEvents_.restart();
  }
  return !cancelled_;
}

}  // namespace kelmora::platform
