#pragma once

#include <QString>
#include <optional>

#include "platform/responder.h"

namespace kelmora::platform {

// The prompts the windows show; each goes through the current responder.

DialogResult MessageBox(const QString& text, const QString& caption,
                        MessageButtons buttons = MessageButtons::Ok,
                        MessageIcon icon = MessageIcon::None);
void ShowMessage(const QString& text);
// The edited text on OK, `defaultText` on cancel.
QString InputBox(const QString& caption, const QString& prompt, const QString& defaultText);
// The edited text on OK, nothing on cancel.
std::optional<QString> InputQuery(const QString& caption, const QString& prompt,
                                  const QString& defaultText);

// A file dialog that keeps its settings between showings, as a window's dialog
// object does: after an accepted showing `fileName` holds the full path.
class FileDialog {
 public:
  enum class Kind { Open, Save };
  explicit FileDialog(Kind kind) : kind_(kind) {}
  QString filter;
  int filterIndex = 1;
  QString fileName;
  QString title;
  // True when a file was accepted.
  bool Execute();

 private:
  Kind kind_;
};

// The text with which a Qt file dialog shows a filter "Name|*.ext|...".
QString ToQtFileFilter(const QString& filter);

}  // namespace kelmora::platform
