#pragma once

#include "platform/responder.h"

class QPrintDialog;

namespace kelmora::platform {

// The print dialog as the printer set-up shows it: titled
// "Nyomtatóbeállítás", an "OK" button in place of "Print", nothing about
// pages or copies' order, and no output file (the PDF stand-in, the one
// entry where no printer is installed, names a new file for each print).
void PreparePrinterSetupDialog(QPrintDialog& dialog, bool printersInstalled);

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
