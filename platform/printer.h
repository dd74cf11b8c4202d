#pragma once

#include <QPageLayout>
#include <QString>
#include <memory>

#include "platform/painter_canvas.h"

class QPainter;
class QPrinter;

namespace kelmora::platform {

class Printer;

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
// document ends.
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
  // After the set-up dialog: on OK it chose the printer and its paper; an
  // output file named there is dropped either way.
  void PrinterChosen(bool accepted);

  QPrinter& QtPrinter() { return *printer_; }
  QPainter* Painter() const { return painter_.get(); }

 private:
  void PreparePdf(const QString& path);
  void EnsurePdfPage() const;
  std::unique_ptr<QPrinter> printer_;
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
