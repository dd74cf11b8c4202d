// The print module: the printer on Qt Print Support (print_device.h).
#include <QAbstractPrintDialog>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QPageSize>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QTimer>

#include "platform/dialog_stacking.h"
#include "platform/print_device.h"

namespace kelmora::platform {
namespace {

// The print dialog as the printer set-up shows it: titled
// "Nyomtatóbeállítás", an "OK" button in place of "Print", nothing about
// pages or copies' order, and no output file (the PDF stand-in, the one
// entry where no printer is installed, names a new file for each print).
void PrepareSetupDialog(QPrintDialog& dialog, bool printersInstalled) {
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

class QtPrintDevice : public PrintDevice {
 public:
  QPrinter& QtPrinter() override { return printer_; }
  QPaintDevice& PaintDevice() override { return printer_; }

  bool PrintersInstalled() const override { return !QPrinterInfo::availablePrinters().isEmpty(); }
  void UseDefaultPrinter() override {
    printer_.setPrinterName(QPrinterInfo::defaultPrinter().printerName());
  }
  QString PrinterName() const override { return printer_.printerName(); }

  void SetPdfOutput(const QString& path, int dpi, const QPageLayout& layout) override {
    printer_.setOutputFormat(QPrinter::PdfFormat);
    // An empty name would put the printer back to its native format (and
    // resolution), so the page size asked before a document would differ
    // from the one inside it.
    if (!path.isEmpty()) printer_.setOutputFileName(path);
    printer_.setResolution(dpi);
    if (layout.isValid()) {
      printer_.setPageLayout(layout);
    } else {
      printer_.setPageSize(QPageSize(QPageSize::A4));
    }
  }
  bool IsPdfOutput() const override { return printer_.outputFormat() == QPrinter::PdfFormat; }
  int Resolution() const override { return printer_.resolution(); }
  void ClearOutputFile() override { printer_.setOutputFileName(QString()); }

  int PageWidth() const override { return printer_.width(); }
  int PageHeight() const override { return printer_.height(); }
  QPageLayout PageLayout() const override { return printer_.pageLayout(); }
  void NewPage() override { printer_.newPage(); }
  void Abort() override { printer_.abort(); }

  bool RunSetupDialog(QWidget* parent) override {
    const bool printersInstalled = PrintersInstalled();
    QString placeholder;
    if (!printersInstalled) {
      // The dialog checks the PDF entry's hidden file before it closes and
      // would ask about overwriting one that exists: give it a name that
      // does not, which it creates and removes again.
      placeholder =
          QDir(QDir::tempPath())
              .filePath(
                  QStringLiteral("kelmora-setup-%1.pdf").arg(QCoreApplication::applicationPid()));
      QFile::remove(placeholder);
      printer_.setOutputFileName(placeholder);
    }
    QPrintDialog dialog(&printer_, parent);
    PrepareSetupDialog(dialog, printersInstalled);
    OpenAboveProgramWindows(dialog);
    const bool accepted = dialog.exec() == QDialog::Accepted;
    if (!placeholder.isEmpty()) QFile::remove(placeholder);
    return accepted;
  }

 private:
  QPrinter printer_{QPrinter::HighResolution};
};

}  // namespace
}  // namespace kelmora::platform

extern "C" Q_DECL_EXPORT kelmora::platform::PrintDevice* KelmoraMakePrintDevice() {
  return new kelmora::platform::QtPrintDevice();
}
