#pragma once

#include "platform/control.h"

namespace kelmora::platform {

// Where a label's text stands in its box.
enum class TextAlignment { Left, Right, Center };

// A text label. With auto-size on (the default) every change of its caption
// or font gives it the size of its text, keeping its left and top edges: at
// once while it shows; else when it is first shown or its size is read or
// set, so that a label whose text and font change several times before its
// window shows is measured once, and no sooner than its size is needed.
// Unless transparent it fills its background with its parent's colour.
class Label : public Control {
 public:
  explicit Label(Form* owner);
  Label(Form* owner, ParentRef parent);

  QString Caption() const;
  void SetCaption(const QString& caption);
  bool AutoSize() const { return autoSize_; }
  void SetAutoSize(bool on);
  void SetTransparent(bool on);
  // Where the text stands in the label's box: of use with auto-size off.
  void SetAlignment(TextAlignment alignment);
  // As a user's click.
  void Click() { Fire(OnClick); }

  NotifyEvent OnClick;

 protected:
  void FontChanged() override;
  void SettleSize() const override;

 private:
  friend class LabelWidget;
  // Fits the label to its text now, or when its size is next needed.
  void FitToText();
  void Fit();
  bool autoSize_ = true;
  bool fitPending_ = false;
  // The text and font of the latest fit and the size they gave: a label is
  // fitted again at every change of its own or its parent's font, mostly to
  // the same size.
  QString fittedText_;
  QFont fittedFont_;
  int fittedGeneration_ = 0;
  QSize fittedSize_;
};

}  // namespace kelmora::platform
