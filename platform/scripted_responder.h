#pragma once

#include <QString>
#include <deque>
#include <functional>
#include <vector>

#include "platform/responder.h"

namespace kelmora::platform {

// A responder for tests: it records every request and answers from the
// hooks or queues a test sets, never blocking. Defaults when nothing is set:
// a message box gets its first button (Ok or Yes), an input box is
// cancelled, a file dialog is cancelled, the printer set-up is cancelled, and
// a modal form is closed at once (so a forgotten answer cannot hang a test).
class ScriptedResponder : public Responder {
 public:
  // Answers taken in order before the hooks are asked.
  std::deque<DialogResult> messageAnswers;
  std::deque<std::optional<QString>> inputAnswers;
  std::deque<std::optional<QString>> fileAnswers;

  std::function<DialogResult(const MessageRequest&)> onMessageBox;
  std::function<std::optional<QString>(const InputRequest&)> onInput;
  std::function<std::optional<QString>(const FileRequest&)> onOpenFile;
  std::function<std::optional<QString>(const FileRequest&)> onSaveFile;
  std::function<bool(Printer&)> onPrinterSetup;
  // Runs inside the modal loop of a form shown with ShowModal. When it is
  // not set the form is closed at once.
  std::function<void(Form&)> onModalShown;
  // Asked at every poll of a long operation with the poll's number (1, 2,
  // ... over all polls this responder has seen); false cancels. Not set:
  // the operation goes on.
  std::function<bool(int poll)> onLongOperationPoll;

  // What the program asked, in order.
  std::vector<MessageRequest> messages;  // message boxes and ShowMessage texts
  std::vector<InputRequest> inputs;
  std::vector<FileRequest> openFiles;
  std::vector<FileRequest> saveFiles;
  std::vector<QString> printedFiles;
  std::vector<Cursor> cursors;
  std::vector<Form*> modalForms;
  int printerSetups = 0;
  int longOperationPolls = 0;  // polls of all long operations

  DialogResult MessageBox(const MessageRequest& request) override;
  void ShowMessage(const QString& text) override;
  std::optional<QString> InputQuery(const InputRequest& request) override;
  std::optional<QString> OpenFile(const FileRequest& request) override;
  std::optional<QString> SaveFile(const FileRequest& request) override;
  bool PrinterSetup(Printer& printer) override;
  void PrintedToFile(const QString& path) override;
  void CursorChanged(Cursor cursor) override;
  void ModalShown(Form& form) override;
  bool LongOperationPoll(const QString& caption) override;
};

}  // namespace kelmora::platform
