#pragma once

#include <QString>
#include <memory>

#include "painter_canvas.h"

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
  // The file a document goes to when no printer is installed.
  static QString DefaultPdfPath();

  // Shows the printer set-up dialog through the responder; true on OK.
  bool ExecuteSetup();
  // After the set-up dialog chose a printer.
  void PrinterChosen();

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
  QString chosenFile_;
  bool pdfDocument_ = false;
};

// The one printer of the program.
Printer& ThePrinter();

}  // namespace kelmora::platform
