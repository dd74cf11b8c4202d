#pragma once
// The printer itself: Qt's printer and its set-up dialog. They and the print
// support library under them live in a module of their own, kelmora_print.so
// beside the program, which Printer loads when it is first made: a run that
// prints nothing never loads them, and the program starts without them.

#include <QPageLayout>
#include <QString>

class QPaintDevice;
class QPrinter;
class QWidget;

namespace kelmora::platform {

class PrintDevice {
 public:
  virtual ~PrintDevice() = default;

  // Qt's printer, for a painter and for a test that sets it up directly.
  virtual QPrinter& QtPrinter() = 0;
  virtual QPaintDevice& PaintDevice() = 0;

  // Whether the system has a printer installed.
  virtual bool PrintersInstalled() const = 0;
  // Chooses the system's default printer.
  virtual void UseDefaultPrinter() = 0;
  virtual QString PrinterName() const = 0;

  // Output to a PDF file at `dpi` dots per inch, on the paper of `layout`, or
  // on A4 while it is invalid. An empty `path` keeps the file named before.
  virtual void SetPdfOutput(const QString& path, int dpi, const QPageLayout& layout) = 0;
  virtual bool IsPdfOutput() const = 0;
  virtual int Resolution() const = 0;
  // Forgets the output file, so that the next document names its own.
  virtual void ClearOutputFile() = 0;

  // The page's printable area in device pixels, and its paper.
  virtual int PageWidth() const = 0;
  virtual int PageHeight() const = 0;
  virtual QPageLayout PageLayout() const = 0;
  virtual void NewPage() = 0;
  virtual void Abort() = 0;

  // The set-up dialog over `parent`, above every window of the program
  // (OpenAboveProgramWindows): it chooses the printer and its paper,
  // never what to print nor a file. True when it was closed with OK.
  virtual bool RunSetupDialog(QWidget* parent) = 0;
};

// The module's entry point: a new device on the system's printers.
using MakePrintDevice = PrintDevice* (*)();
inline constexpr char kMakePrintDeviceSymbol[] = "KelmoraMakePrintDevice";
inline constexpr char kPrintModuleFile[] = "kelmora_print.so";

}  // namespace kelmora::platform
