#pragma once

#include <QStringList>

#include "platform/control.h"

namespace kelmora::platform {

enum class ScrollBars { None, Horizontal, Vertical, Both };

// A multi-line edit. OnChange runs once at every change of its text, by the
// user or by the program; setting the text it already holds runs nothing.
// Lines are separated by '\n'. Enter inside it starts a new line.
class Memo : public Control {
 public:
  explicit Memo(Form* owner);
  Memo(Form* owner, ParentRef parent);

  QString Text() const;
  void SetText(const QString& text);
  void Clear() { SetText(QString()); }
  // Adds a line at the end.
  void AppendLine(const QString& line);
  QStringList Lines() const;
  int LineCount() const;
  QString Line(int index) const;
  void SetLines(const QStringList& lines) { SetText(lines.join(QLatin1Char('\n'))); }
  void SetScrollBars(ScrollBars bars);
  void SetWordWrap(bool wrap);
  void SetReadOnly(bool readOnly);
  // As a user's click.
  void Click() { Fire(OnClick); }

  NotifyEvent OnChange;
  NotifyEvent OnClick;

 private:
  void ReplaceText(const std::function<void()>& change);
  bool programChange_ = false;
  bool wordWrap_ = true;
  ScrollBars scrollBars_ = ScrollBars::None;
};

}  // namespace kelmora::platform
