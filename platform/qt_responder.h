/*
 * Declares the responder that CurrentResponder falls back to when none is installed. It keeps the
 * base LongOperationPoll, so a long operation is never cancelled through this responder.
 */
#pragma once

#include "platform/responder.h"

namespace kelmora::platform {

// The responder of the running program: real Qt dialogs.
class QtResponder : public Responder {
 public:
  DialogResult MessageBox(const MessageRequest& request) override;
  void ShowMessage(const QString& text) override;
  std::optional<QString> InputQuery(const InputRequest& request) override;
  std::optional<QString> OpenFile(const FileRequest& request) override;
  std::optional<QString> SaveFile(const FileRequest& request) override;
  bool PrinterSetup(Printer& printer) override;
  void PrintedToFile(const QString& path) override;
  void CursorChanged(Cursor cursor) override;
  void ModalShown(Form& form) override;
};

}  // namespace kelmora::platform
