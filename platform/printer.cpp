#include "printer.h"

#include <QDateTime>
#include <QDir>
#include <QPageLayout>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QStandardPaths>
#include <stdexcept>

#include "responder.h"

namespace kelmora::platform {
namespace {

// The resolution of a PDF page: that of a common office printer.
constexpr int kPdfDpi = 300;

}  // namespace

QPainter* PrinterCanvas::BeginOperation() { return printer_->Painter(); }

const QPaintDevice* PrinterCanvas::MetricsDevice() const { return &printer_->QtPrinter(); }

Printer::Printer() : printer_(std::make_unique<QPrinter>(QPrinter::HighResolution)), canvas_(this) {
  if (!PrintsToPdf()) {
    printer_->setPrinterName(QPrinterInfo::defaultPrinter().printerName());
  }
}

Printer::~Printer() {
  if (painter_) painter_->end();
}

bool Printer::PrintsToPdf() const {
  return !pdfOverride_.isEmpty() || QPrinterInfo::availablePrinters().isEmpty();
}

void Printer::SetPdfOutputPath(const QString& path) { pdfOverride_ = path; }

QString Printer::DefaultPdfPath() {
  QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  if (folder.isEmpty() || !QDir(folder).exists()) folder = QDir::currentPath();
  const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
  return QDir(folder).filePath(QStringLiteral("Kelmora-%1.pdf").arg(stamp));
}

void Printer::PreparePdf(const QString& path) {
  printer_->setOutputFormat(QPrinter::PdfFormat);
  // An empty name would put the printer back to its native format (and
  // resolution), so the page size asked before a document would differ from
  // the one inside it.
  if (!path.isEmpty()) printer_->setOutputFileName(path);
  printer_->setResolution(kPdfDpi);
  printer_->setPageSize(QPageSize(QPageSize::A4));
}

void Printer::EnsurePdfPage() const {
  // With no printer installed QPrinter starts in PDF format already, but at
  // its own resolution: set the PDF page up before anyone measures it.
  if (PrintsToPdf() && !painter_ &&
      (printer_->outputFormat() != QPrinter::PdfFormat || printer_->resolution() != kPdfDpi)) {
    const_cast<Printer*>(this)->PreparePdf(QString());
  }
}

int Printer::PageWidth() const {
  EnsurePdfPage();
  return printer_->width();
}

int Printer::PageHeight() const {
  EnsurePdfPage();
  return printer_->height();
}

void Printer::BeginDoc() {
  if (painter_) return;
  pdfDocument_ = PrintsToPdf();
  lastPdf_.clear();
  if (pdfDocument_) {
    if (!pdfOverride_.isEmpty()) {
      lastPdf_ = pdfOverride_;
    } else if (chosenFile_.isEmpty()) {
      lastPdf_ = DefaultPdfPath();
    } else {
      lastPdf_ = chosenFile_;
    }
    PreparePdf(lastPdf_);
  }
  painter_ = std::make_unique<QPainter>();
  if (!painter_->begin(printer_.get())) {
    painter_.reset();
    throw std::runtime_error("Printing failed to start");
  }
  painter_->setRenderHint(QPainter::Antialiasing, false);
  painter_->setRenderHint(QPainter::TextAntialiasing, false);
}

void Printer::EndDoc() {
  if (!painter_) return;
  painter_->end();
  painter_.reset();
  if (pdfDocument_) CurrentResponder().PrintedToFile(lastPdf_);
}

void Printer::Abort() {
  if (!painter_) return;
  printer_->abort();
  painter_->end();
  painter_.reset();
  lastPdf_.clear();
}

void Printer::NewPage() {
  if (painter_) printer_->newPage();
}

bool Printer::ExecuteSetup() { return CurrentResponder().PrinterSetup(*this); }

void Printer::PrinterChosen() {
  // A file chosen in the dialog receives the documents that have no printer.
  chosenFile_ =
      printer_->outputFormat() == QPrinter::PdfFormat ? printer_->outputFileName() : QString();
}

Printer& ThePrinter() {
  static Printer printer;
  return printer;
}

}  // namespace kelmora::platform
