#pragma once

#include <QString>
#include <optional>

namespace kelmora::platform {

class Form;
class Printer;

enum class MessageButtons { Ok, OkCancel, YesNo, YesNoCancel };
enum class MessageIcon { None, Information, Warning, Error, Question };
enum class DialogResult { Ok, Cancel, Yes, No };

struct MessageRequest {
  QString text;
  QString caption;
  MessageButtons buttons = MessageButtons::Ok;
  MessageIcon icon = MessageIcon::None;
};

struct InputRequest {
  QString caption;
  QString prompt;
  QString defaultText;
};

// `filter` in the form "Name|*.ext|Other name|*.a;*.b", `filterIndex` counted
// from 1, `fileName` the proposed name (may be empty).
struct FileRequest {
  QString filter;
  int filterIndex = 1;
  QString fileName;
  QString title;
};

enum class Cursor { Default, HourGlass };

// Everything that asks the user, and the few things the user is shown about
// the program's state. One responder is installed at a time: the program
// shows real dialogs, a test answers them (see ScriptedResponder).
class Responder {
 public:
  virtual ~Responder() = default;
  virtual DialogResult MessageBox(const MessageRequest& request) = 0;
  virtual void ShowMessage(const QString& text) = 0;
  // The text confirmed, or nothing on cancel.
  virtual std::optional<QString> InputQuery(const InputRequest& request) = 0;
  // The full path of the file accepted, or nothing on cancel.
  virtual std::optional<QString> OpenFile(const FileRequest& request) = 0;
  virtual std::optional<QString> SaveFile(const FileRequest& request) = 0;
  // Lets the user choose the printer; true on OK.
  virtual bool PrinterSetup(Printer& printer) = 0;
  // A print job went to a PDF file because no printer is installed.
  virtual void PrintedToFile(const QString& path) = 0;
  virtual void CursorChanged(Cursor cursor) = 0;
  // A form has just been shown with ShowModal; runs inside its modal loop.
  virtual void ModalShown(Form& form) = 0;
  // A long operation polls (LongOperation::KeepGoing); false cancels it.
  // Only a test's responder answers: the user cancels in the progress window.
  virtual bool LongOperationPoll(const QString& /*caption*/) { return true; }
};

// The responder in force: the installed one, else the one with real dialogs.
Responder& CurrentResponder();
// Installs a responder (null restores the real dialogs); gives the previous.
Responder* InstallResponder(Responder* responder);

// Installs a responder for the lifetime of the scope.
class ResponderScope {
 public:
  explicit ResponderScope(Responder& responder) : previous_(InstallResponder(&responder)) {}
  ~ResponderScope() { InstallResponder(previous_); }
  ResponderScope(const ResponderScope&) = delete;
  ResponderScope& operator=(const ResponderScope&) = delete;

 private:
  Responder* previous_;
};

}  // namespace kelmora::platform
