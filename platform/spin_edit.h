#pragma once

#include "platform/control.h"

class QLineEdit;

namespace kelmora::platform {

// A number field with up and down arrows.
// - Value() is the text read as a whole number, as typed even beyond the
//   bounds, or MinValue() when the text is no whole number.
// - SetValue() clamps into MinValue()..MaxValue() (not when the two are
//   equal) and replaces the text only when it differs. The clamp expects
//   MinValue() <= MaxValue(); with the two the wrong way round a value below
//   the minimum becomes the minimum and any other above the maximum becomes
//   the maximum.
// - The arrows and the Up/Down keys write Value() ± Increment() that way.
// - Losing the focus writes the clamped value when the text is a whole
//   number beyond the bounds.
// - OnChange runs at every change of the text (typed, stepped, set by code,
//   also while hidden), before the change returns, and never when the text
//   stays the same. Handlers may set the value again; the runs nest.
class SpinEdit : public Control {
 public:
  explicit SpinEdit(Form* owner);
  SpinEdit(Form* owner, ParentRef parent);

  int Value() const;
  // Value() held to MinValue()..MaxValue() (not when the two are equal): what
  // a handler that computes or commits from the spin reads.
  int HeldValue() const;
  void SetValue(int value);
  int MinValue() const { return min_; }
  int MaxValue() const { return max_; }
  void SetMinValue(int value) { min_ = value; }
  void SetMaxValue(int value) { max_ = value; }
  int Increment() const { return increment_; }
  void SetIncrement(int step) { increment_ = step; }
  QString Text() const;
  // As the user's arrows.
  void StepUp();
  void StepDown();
  QLineEdit* LineEdit() const { return edit_; }

  NotifyEvent OnChange;

 private:
  friend class SpinFilter;
  long long Clamp(long long value) const;
  void WriteValue(long long value);
  void FocusLost();
  void TextChanged(const QString& text);
  QLineEdit* edit_;
  QString lastText_;
  int min_ = 0;
  int max_ = 0;
  int increment_ = 1;
};

}  // namespace kelmora::platform
