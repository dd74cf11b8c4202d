#pragma once

#include <QPageLayout>
#include <QString>
#include <memory>

#include "platform/painter_canvas.h"

class QPainter;
class QPaintDevice;
class QPrinter;
class QWidget;

namespace kelmora::platform {

class Printer;
class PrintDevice;

// The canvas of the printer's current page; it draws only between BeginDoc
// and EndDoc.
class PrinterCanvas : public PainterCanvas {
 public:
  explicit PrinterCanvas(Printer* printer) : printer_(printer) {}

 protected:
  QPainter* BeginOperation() override;
  void EndOperation(QPainter*) override {}
  const QPaintDevice* MetricsDevice() const override;

 private:
  Printer* printer_;
};

// The program's printer: the system's default printer, or the one chosen in
// the set-up dialog. Where no printer is installed (or a test asks for it),
// a document goes to a PDF file, whose path the responder is told when the
// document ends. The printer itself is in the print module (print_device.h),
// loaded when the first Printer is made; without the module making one
// fails with an error that says printing did not start.
class Printer {
 public:
  Printer();
  ~Printer();
  Printer(const Printer&) = delete;
  Printer& operator=(const Printer&) = delete;

  // The page's printable area in device pixels.
  int PageWidth() const;
  int PageHeight() const;
  void BeginDoc();
  void EndDoc();
  void Abort();
  void NewPage();
  bool Printing() const { return painter_ != nullptr; }
  Canvas& GetCanvas() { return canvas_; }

  // True when documents go to a PDF file.
  bool PrintsToPdf() const;
  // Sends every later document to this PDF file (tests); empty undoes it.
  void SetPdfOutputPath(const QString& path);
  // The PDF file of the last document, empty when it went to a printer.
  QString LastPdfPath() const { return lastPdf_; }
  // A new file for a document when no printer is installed: in the
  // documents folder, named by the date and time, never an existing file.
  static QString DefaultPdfPath();

  // Shows the printer set-up dialog through the responder; true on OK.
  bool ExecuteSetup();
  // The set-up dialog itself, over `parent`, for the responder; true on OK.
  bool RunSetupDialog(QWidget* parent);
  // After the set-up dialog: on OK it chose the printer and its paper; an
  // output file named there is dropped either way.
  void PrinterChosen(bool accepted);

  QPrinter& QtPrinter();
  QPaintDevice& PaintDevice();
  QPainter* Painter() const { return painter_.get(); }

 private:
  void PreparePdf(const QString& path);
  void EnsurePdfPage() const;
  std::unique_ptr<PrintDevice> device_;
  std::unique_ptr<QPainter> painter_;
  PrinterCanvas canvas_;
  QString pdfOverride_;
  QString lastPdf_;
  QPageLayout chosenLayout_;  // the paper the set-up chose; invalid before
  bool pdfDocument_ = false;
};

// The one printer of the program.
Printer& ThePrinter();

}  // namespace kelmora::platform
