#pragma once
// Printing the chart on one page of the current printer ("Nyomtat") and the
// printer set-up ("Nyomtatóbeállítás").

#include <QString>
#include <cstdint>

#include "chartwindow/chart_window_port.h"
#include "chartwindow/program_state.h"
#include "engine/chart_state.h"
#include "platform/canvas.h"

namespace kelmora {

namespace platform {
class Printer;
}

// The printer as printing uses it; PlatformPrintTarget is the program's.
class PrintTarget {
 public:
  virtual ~PrintTarget() = default;
  // The printable area in device pixels.
  virtual int PageWidth() = 0;
  virtual int PageHeight() = 0;
  virtual void BeginDoc() = 0;
  virtual void EndDoc() = 0;
  // Abandons an open job; nothing is printed.
  virtual void Abort() = 0;
  virtual platform::Canvas& PageCanvas() = 0;
  // The set-up dialog; true on OK.
  virtual bool ExecuteSetup() = 0;
};

class PlatformPrintTarget : public PrintTarget {
 public:
  explicit PlatformPrintTarget(platform::Printer& printer) : printer_(printer) {}
  int PageWidth() override;
  int PageHeight() override;
  void BeginDoc() override;
  void EndDoc() override;
  void Abort() override;
  platform::Canvas& PageCanvas() override;
  bool ExecuteSetup() override;

 private:
  platform::Printer& printer_;
};

// The heading line: title + ",  " + date ("1975.03.07.") + two blanks +
// clock time ("8:05:09", no standard) + two blanks + place + ",  ARMC: " +
// the sidereal time with the hour and the seconds unpadded ("19:04:7").
QString MakePrintHeading(const QString& title, const ChartState& chart);

// The tops of the heading and the footer on a page of this height.
int32_t PrintHeadingTop(int32_t pageHeight);
int32_t PrintFooterTop(int32_t pageHeight);

// Nyomtat1Click. Stops the clock (button "Most") and asks the title
// ("Nyomtatás", "Kérek egy megnevezést:"); an empty title prints nothing.
// Otherwise: view Radix ("Vált" button "Mundán", panel 0 "Radix", panel 2
// the title), one page of the open job laid out by its size, with the wheels,
// the heading ("Ariel", 60) centred at 3% of the height and the footer
// texts::kPrintFooterText ("Ariel", 36) centred at 95%. On every path, a
// failure included, printing ends with the printing flag and the paint flag
// clear and the chart drawn on the screen at once; a failing job is
// abandoned and its error passed on to the caller, whose handler shows it.
void PrintChart(ProgramState& state, ChartWindowPort& window, PrintTarget& printer);

// Nyomtato_beallitas1Click: stops the clock (button "Most") and shows the
// printer set-up; OK and Cancel end it alike.
void SetUpPrinter(ProgramState& state, ChartWindowPort& window, PrintTarget& printer);

}  // namespace kelmora
