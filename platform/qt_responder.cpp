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

bool QtResponder::PrinterSetup(Printer& printer) {
  const bool accepted = printer.RunSetupDialog(ActiveWindow());
  printer.PrinterChosen(accepted);
  return accepted;
}

void QtResponder::PrintedToFile(const QString& path) {
  ShowMessage(QStringLiteral("Nincs telepített nyomtató; a nyomat PDF-fájlba került:\n%1")
                  .arg(QDir::toNativeSeparators(path)));
}

void QtResponder::CursorChanged(Cursor) {}

void QtResponder::ModalShown(Form&) {}

}  // namespace kelmora::platform
