#include "platform/printer.h"

#include <fcntl.h>
#include <unistd.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPageLayout>
#include <QPainter>
#include <QStandardPaths>
#include <cerrno>
#include <stdexcept>

#include "platform/print_device.h"
#include "platform/program_files.h"
#include "platform/program_module.h"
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

// A new device from the print module, loaded at the first call.
std::unique_ptr<PrintDevice> MakeDevice() {
  static const MakePrintDevice maker = [] {
    return reinterpret_cast<MakePrintDevice>(
        LoadModuleEntry(ModulePath(QLatin1String(kPrintModuleFile)), kMakePrintDeviceSymbol));
  }();
  if (!maker) {
    ThrowNotStarted(QStringLiteral("A nyomtatómodul (%1) nem tölthető be.")
                        .arg(QLatin1String(kPrintModuleFile)));
  }
  return std::unique_ptr<PrintDevice>(maker());
}

}  // namespace

QPainter* PrinterCanvas::BeginOperation() { return printer_->Painter(); }

const QPaintDevice* PrinterCanvas::MetricsDevice() const { return &printer_->PaintDevice(); }

Printer::Printer() : device_(MakeDevice()), canvas_(this) {
  if (!PrintsToPdf()) device_->UseDefaultPrinter();
}

Printer::~Printer() {
  if (painter_) painter_->end();
}

QPrinter& Printer::QtPrinter() { return device_->QtPrinter(); }

QPaintDevice& Printer::PaintDevice() { return device_->PaintDevice(); }

bool Printer::PrintsToPdf() const {
  return !pdfOverride_.isEmpty() || !device_->PrintersInstalled();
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
  // A4 until the set-up chooses a paper; then the paper and orientation chosen.
  device_->SetPdfOutput(path, kPdfDpi, chosenLayout_);
}

void Printer::EnsurePdfPage() const {
  // With no printer installed Qt's printer starts in PDF format already, but
  // at its own resolution: set the PDF page up before anyone measures it.
  if (PrintsToPdf() && !painter_ && (!device_->IsPdfOutput() || device_->Resolution() != kPdfDpi)) {
    const_cast<Printer*>(this)->PreparePdf(QString());
  }
}

int Printer::PageWidth() const {
  EnsurePdfPage();
  return device_->PageWidth();
}

int Printer::PageHeight() const {
  EnsurePdfPage();
  return device_->PageHeight();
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
  if (!painter_->begin(&device_->PaintDevice())) {
    painter_.reset();
    if (pdfDocument_) {
      QFile::remove(lastPdf_);
      ThrowNotStarted(
          QStringLiteral("A PDF-fájl nem írható:\n%1").arg(QDir::toNativeSeparators(lastPdf_)));
    }
    ThrowNotStarted(
        QStringLiteral("A nyomtató nem fogadta a munkát: %1").arg(device_->PrinterName()));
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
  device_->Abort();
  painter_->end();
  painter_.reset();
  lastPdf_.clear();
}

void Printer::NewPage() {
  if (painter_) device_->NewPage();
}

bool Printer::ExecuteSetup() { return CurrentResponder().PrinterSetup(*this); }

bool Printer::RunSetupDialog(QWidget* parent) { return device_->RunSetupDialog(parent); }

void Printer::PrinterChosen(bool accepted) {
  if (accepted) chosenLayout_ = device_->PageLayout();
  // The set-up chooses the printer and the paper, never a file: each PDF
  // document gets a new file of its own when it begins.
  if (device_->IsPdfOutput()) device_->ClearOutputFile();
}

Printer& ThePrinter() {
  static Printer printer;
  return printer;
}

}  // namespace kelmora::platform
