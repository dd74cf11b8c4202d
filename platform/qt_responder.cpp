/*
 * Shows real Qt dialogs for the responder's requests: each method builds a modal dialog over
 * DialogParent, raises it with OpenAboveProgramWindows, runs it with exec and turns its result
 * into the responder's types. Both file dialogs share RunFileDialog, which turns the request's
 * filter and index into Qt's form and gives back an absolute path. Printer set-up runs the
 * printer's own dialog, then lets the printer act on the answer.
 */
#include "platform/qt_responder.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QStringList>

#include "platform/application.h"
#include "platform/dialog_stacking.h"
#include "platform/dialogs.h"
#include "platform/form.h"
#include "platform/printer.h"

namespace kelmora::platform {
namespace {

// The window a dialog opens over: the active window of the program, else
// the main window. None is active while the main window closes (the exit's
// save dialog), nor just after a window hides, until the window manager
// activates another.
QWidget* DialogParent() {
  QWidget* active = QApplication::activeWindow();
  // An active window that is not visible is passed over, so a dialog never opens over a window
  // that is hiding.
  if (active && active->isVisible()) return active;
  Form* main = MainForm();
  return main ? main->Window() : nullptr;
}

QString SelectedQtFilter(const FileRequest& request) {
  const QStringList filters = ToQtFileFilter(request.filter).split(QStringLiteral(";;"));
  // The request counts filters from 1 and Qt's list from 0; an index outside the list, such as
  // filterIndex 3 with two filters, gives an empty string and no filter is selected.
  const int index = request.filterIndex - 1;
  return index >= 0 && index < filters.size() ? filters[index] : QString();
}

// Qt's file dialog as its getOpenFileName and getSaveFileName show it (the
// proposed name's folder shown and the name selected; a save that does not
// ask before overwriting), made here so that it opens above the program's
// windows.
std::optional<QString> RunFileDialog(const FileRequest& request, QFileDialog::AcceptMode mode) {
  QFileDialog dialog(DialogParent(), request.title, request.fileName,
                     ToQtFileFilter(request.filter));
  // Only local files are offered, since the result is read with toLocalFile.
  dialog.setSupportedSchemes({QStringLiteral("file")});
  if (mode == QFileDialog::AcceptSave) {
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
  } else {
    dialog.setFileMode(QFileDialog::ExistingFile);
  }
  const QFileInfo proposed(request.fileName);
  // Only the last part of the proposed name is selected; a folder given as the proposed name is
  // shown, with nothing selected in it.
  if (!request.fileName.isEmpty() && !proposed.isDir()) dialog.selectFile(proposed.fileName());
  const QString filter = SelectedQtFilter(request);
  if (!filter.isEmpty()) dialog.selectNameFilter(filter);
  OpenAboveProgramWindows(dialog);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  const QString path = dialog.selectedUrls().value(0).toLocalFile();
  // A URL that is no local file gives an empty path, which is treated as a cancel.
  if (path.isEmpty()) return std::nullopt;
  return QFileInfo(path).absoluteFilePath();
}

}  // namespace

DialogResult QtResponder::MessageBox(const MessageRequest& request) {
  QMessageBox box(DialogParent());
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
  OpenAboveProgramWindows(box);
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
  QMessageBox box(DialogParent());
  box.setWindowTitle(QApplication::applicationName());
  box.setText(text);
  box.setStandardButtons(QMessageBox::Ok);
  OpenAboveProgramWindows(box);
  box.exec();
}

std::optional<QString> QtResponder::InputQuery(const InputRequest& request) {
  QInputDialog dialog(DialogParent());
  dialog.setWindowTitle(request.caption);
  dialog.setLabelText(request.prompt);
  dialog.setTextValue(request.defaultText);
  // Limits the typed text to 255 characters; the limit goes on the dialog's line edit, found as
  // its child, and is skipped when none is found.
  if (auto* edit = dialog.findChild<QLineEdit*>()) edit->setMaxLength(255);
  OpenAboveProgramWindows(dialog);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return dialog.textValue();
}

std::optional<QString> QtResponder::OpenFile(const FileRequest& request) {
  return RunFileDialog(request, QFileDialog::AcceptOpen);
}

std::optional<QString> QtResponder::SaveFile(const FileRequest& request) {
  return RunFileDialog(request, QFileDialog::AcceptSave);
}

bool QtResponder::PrinterSetup(Printer& printer) {
  // The printer's dialog opens over the same parent as the other dialogs; PrinterChosen then keeps
  // or drops the choice whatever the answer.
  const bool accepted = printer.RunSetupDialog(DialogParent());
  printer.PrinterChosen(accepted);
  return accepted;
}

void QtResponder::PrintedToFile(const QString& path) {
  // The native separators show the path to the user in the platform's own form.
  ShowMessage(QStringLiteral("Nincs telepített nyomtató; a nyomat PDF-fájlba került:\n%1")
                  .arg(QDir::toNativeSeparators(path)));
}

// Both hooks do nothing for the real dialogs.
void QtResponder::CursorChanged(Cursor) {}

void QtResponder::ModalShown(Form&) {}

}  // namespace kelmora::platform
