#include "platform/qt_responder.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinterInfo>
#include <QPushButton>
#include <QStringList>
#include <QTimer>

#include "platform/dialogs.h"
#include "platform/printer.h"

namespace kelmora::platform {
namespace {

QWidget* ActiveWindow() { return QApplication::activeWindow(); }

QString SelectedQtFilter(const FileRequest& request) {
  const QStringList filters = ToQtFileFilter(request.filter).split(QStringLiteral(";;"));
  const int index = request.filterIndex - 1;
  return index >= 0 && index < filters.size() ? filters[index] : QString();
}

}  // namespace

DialogResult QtResponder::MessageBox(const MessageRequest& request) {
  QMessageBox box(ActiveWindow());
  box.setWindowTitle(request.caption);
  box.setText(request.text);
  switch (request.icon) {
    case MessageIcon::Information:
      box.setIcon(QMessageBox::Information);
      break;
    case MessageIcon::Warning:
      box.setIcon(QMessageBox::Warning);
      break;
    case MessageIcon::Error:
      box.setIcon(QMessageBox::Critical);
      break;
    case MessageIcon::Question:
      box.setIcon(QMessageBox::Question);
      break;
    case MessageIcon::None:
      break;
  }
  switch (request.buttons) {
    case MessageButtons::Ok:
      box.setStandardButtons(QMessageBox::Ok);
      break;
    case MessageButtons::OkCancel:
      box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
      break;
    case MessageButtons::YesNo:
      box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
      break;
    case MessageButtons::YesNoCancel:
      box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
      break;
  }
  switch (box.exec()) {
    case QMessageBox::Ok:
      return DialogResult::Ok;
    case QMessageBox::Yes:
      return DialogResult::Yes;
    case QMessageBox::No:
      return DialogResult::No;
    default:
      // Closing a Yes/No box without an answer counts as No.
      return request.buttons == MessageButtons::YesNo ? DialogResult::No : DialogResult::Cancel;
  }
}

void QtResponder::ShowMessage(const QString& text) {
  QMessageBox box(ActiveWindow());
  box.setWindowTitle(QApplication::applicationName());
  box.setText(text);
  box.setStandardButtons(QMessageBox::Ok);
  box.exec();
}

std::optional<QString> QtResponder::InputQuery(const InputRequest& request) {
  QInputDialog dialog(ActiveWindow());
  dialog.setWindowTitle(request.caption);
  dialog.setLabelText(request.prompt);
  dialog.setTextValue(request.defaultText);
  if (auto* edit = dialog.findChild<QLineEdit*>()) edit->setMaxLength(255);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return dialog.textValue();
}

std::optional<QString> QtResponder::OpenFile(const FileRequest& request) {
  QString selected = SelectedQtFilter(request);
  const QString path = QFileDialog::getOpenFileName(ActiveWindow(), request.title, request.fileName,
                                                    ToQtFileFilter(request.filter), &selected);
  if (path.isEmpty()) return std::nullopt;
  return QFileInfo(path).absoluteFilePath();
}

std::optional<QString> QtResponder::SaveFile(const FileRequest& request) {
  QString selected = SelectedQtFilter(request);
  const QString path = QFileDialog::getSaveFileName(ActiveWindow(), request.title, request.fileName,
                                                    ToQtFileFilter(request.filter), &selected,
                                                    QFileDialog::DontConfirmOverwrite);
  if (path.isEmpty()) return std::nullopt;
  return QFileInfo(path).absoluteFilePath();
}

void PreparePrinterSetupDialog(QPrintDialog& dialog, bool printersInstalled) {
  dialog.setWindowTitle(QStringLiteral("Nyomtatóbeállítás"));
  // The set-up chooses the printer and the paper; what to print and where
  // each PDF goes are not its business. Without a printer the PDF stand-in
  // is the one entry, so it stays, without its file name.
  QAbstractPrintDialog::PrintDialogOptions options = QAbstractPrintDialog::PrintShowPageSize;
  if (!printersInstalled) options |= QAbstractPrintDialog::PrintToFile;
  dialog.setOptions(options);
  // The dialog shows its file row again as it opens: hide it once it is up.
  const auto hideFileRow = [&dialog] {
    for (const char* name : {"filename", "fileBrowser", "lOutput"}) {
      if (auto* widget = dialog.findChild<QWidget*>(QString::fromLatin1(name))) widget->hide();
    }
  };
  hideFileRow();
  QTimer::singleShot(0, &dialog, hideFileRow);
  // The default button would read "Print" and print nothing.
  if (auto* box = dialog.findChild<QDialogButtonBox*>()) {
    if (QPushButton* ok = box->button(QDialogButtonBox::Ok)) ok->setText(QStringLiteral("OK"));
  }
}

bool QtResponder::PrinterSetup(Printer& printer) {
  const bool printersInstalled = !QPrinterInfo::availablePrinters().isEmpty();
  QString placeholder;
  if (!printersInstalled) {
    // The dialog checks the PDF entry's hidden file before it closes and
    // would ask about overwriting one that exists: give it a name that does
    // not, which it creates and removes again.
    placeholder =
        QDir(QDir::tempPath())
            .filePath(
                QStringLiteral("kelmora-setup-%1.pdf").arg(QCoreApplication::applicationPid()));
    QFile::remove(placeholder);
    printer.QtPrinter().setOutputFileName(placeholder);
  }
  QPrintDialog dialog(&printer.QtPrinter(), ActiveWindow());
  PreparePrinterSetupDialog(dialog, printersInstalled);
  const bool accepted = dialog.exec() == QDialog::Accepted;
  printer.PrinterChosen(accepted);
  if (!placeholder.isEmpty()) QFile::remove(placeholder);
  return accepted;
}

void QtResponder::PrintedToFile(const QString& path) {
  ShowMessage(QStringLiteral("Nincs telepített nyomtató; a nyomat PDF-fájlba került:\n%1")
                  .arg(QDir::toNativeSeparators(path)));
}

void QtResponder::CursorChanged(Cursor) {}

void QtResponder::ModalShown(Form&) {}

}  // namespace kelmora::platform
