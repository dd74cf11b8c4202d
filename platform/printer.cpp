#include "platform/printer.h"

#include <fcntl.h>
#include <unistd.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPageLayout>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QStandardPaths>
#include <cerrno>
#include <stdexcept>

#include "platform/responder.h"

namespace kelmora::platform {
namespace {

// The resolution of a PDF page: that of a common office printer.
constexpr int kPdfDpi = 300;

// Why a file could not be created, in the user's words.
QString CreateFailureReason(int errnoValue) {
  switch (errnoValue) {
    case EACCES:
    case EPERM:
      return QStringLiteral("nincs írási jog a mappába");
    case EROFS:
      return QStringLiteral("a mappa csak olvasható");
    case ENOENT:
    case ENOTDIR:
      return QStringLiteral("a mappa nem létezik");
    case EISDIR:
      return QStringLiteral("ilyen nevű mappa van a helyén");
    case ENOSPC:
    case EDQUOT:
      return QStringLiteral("nincs elég hely a lemezen");
    case ENAMETOOLONG:
      return QStringLiteral("a név túl hosszú");
    default:
      return QStringLiteral("rendszerhiba (%1)").arg(errnoValue);
  }
}

[[noreturn]] void ThrowNotStarted(const QString& detail) {
  throw std::runtime_error(
      (QStringLiteral("A nyomtatás nem indult el.\n") + detail).toUtf8().toStdString());
}

// Creates the PDF file before the painter does, so that a failure can name
// the file and its cause; the painter then writes over the empty file.
void CreatePdfFile(const QString& path) {
  const QByteArray native = QFile::encodeName(path);
  const int fd = ::open(native.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (fd < 0) {
    const int error = errno;
    ThrowNotStarted(QStringLiteral("A PDF-fájl nem hozható létre:\n%1\nOka: %2.")
                        .arg(QDir::toNativeSeparators(path), CreateFailureReason(error)));
  }
  ::close(fd);
}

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
  const QDir dir(folder);
  const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
  // Two prints within one second get names of their own: no print ever
  // replaces an earlier one.
  QString path = dir.filePath(QStringLiteral("Kelmora-%1.pdf").arg(stamp));
  for (int n = 2; QFileInfo::exists(path); ++n) {
    path = dir.filePath(QStringLiteral("Kelmora-%1-%2.pdf").arg(stamp).arg(n));
  }
  return path;
}

void Printer::PreparePdf(const QString& path) {
  printer_->setOutputFormat(QPrinter::PdfFormat);
  // An empty name would put the printer back to its native format (and
  // resolution), so the page size asked before a document would differ from
  // the one inside it.
  if (!path.isEmpty()) printer_->setOutputFileName(path);
  printer_->setResolution(kPdfDpi);
  // A4 until the set-up chooses a paper; then the paper and orientation chosen.
  if (chosenLayout_.isValid()) {
    printer_->setPageLayout(chosenLayout_);
  } else {
    printer_->setPageSize(QPageSize(QPageSize::A4));
  }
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
    lastPdf_ = pdfOverride_.isEmpty() ? DefaultPdfPath() : pdfOverride_;
    CreatePdfFile(lastPdf_);
    PreparePdf(lastPdf_);
  }
  painter_ = std::make_unique<QPainter>();
  if (!painter_->begin(printer_.get())) {
    painter_.reset();
    if (pdfDocument_) {
      QFile::remove(lastPdf_);
      ThrowNotStarted(
          QStringLiteral("A PDF-fájl nem írható:\n%1").arg(QDir::toNativeSeparators(lastPdf_)));
    }
    ThrowNotStarted(
        QStringLiteral("A nyomtató nem fogadta a munkát: %1").arg(printer_->printerName()));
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

void Printer::PrinterChosen(bool accepted) {
  if (accepted) chosenLayout_ = printer_->pageLayout();
  // The set-up chooses the printer and the paper, never a file: each PDF
  // document gets a new file of its own when it begins.
  if (printer_->outputFormat() == QPrinter::PdfFormat) printer_->setOutputFileName(QString());
}

Printer& ThePrinter() {
  static Printer printer;
  return printer;
}

}  // namespace kelmora::platform
