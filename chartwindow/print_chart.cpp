#include "chartwindow/print_chart.h"

#include <exception>

#include "chartwindow/chart_drawing.h"
#include "chartwindow/main_window_texts.h"
#include "chartwindow/status_display.h"
#include "chartwindow/view_commands.h"
#include "chartwindow/wheel_geometry.h"
#include "engine/numeric.h"
#include "platform/dialogs.h"
#include "platform/number_text.h"
#include "platform/printer.h"

namespace kelmora {
namespace {

using platform::IntToStr;
using platform::TwoDigits;

// The page itself: layout, wheels, heading and footer, between BeginDoc and
// EndDoc. `docOpen` tells the caller whether a job needs abandoning.
void PrintPage(ProgramState& state, const QString& heading, PrintTarget& printer, bool& docOpen) {
  // The page size is read from the open job: before it the platform's PDF
  // printer may still report the size of another resolution.
  printer.BeginDoc();
  docOpen = true;
  const int32_t pageWidth = printer.PageWidth();
  const int32_t pageHeight = printer.PageHeight();
  ComputePaperGeometry(state.geometry, pageWidth, pageHeight);

  platform::Canvas& canvas = printer.PageCanvas();
  DrawChart(canvas, state);

  canvas.font.name = QStringLiteral("Ariel");
  canvas.font.height = 60;
  canvas.TextOut(Div(pageWidth - canvas.TextWidth(heading), 2), PrintHeadingTop(pageHeight),
                 heading);
  canvas.font.height = 36;
  canvas.TextOut(Div(pageWidth - canvas.TextWidth(texts::kPrintFooterText), 2),
                 PrintFooterTop(pageHeight), texts::kPrintFooterText);
  printer.EndDoc();
  docOpen = false;
}

// Back to the screen after printing or its cancel.
void ReturnToScreen(ProgramState& state, ChartWindowPort& window) {
  state.printing = false;
  state.paintSuppressed = false;
  window.DrawChartNow();
}

}  // namespace

int PlatformPrintTarget::PageWidth() { return printer_.PageWidth(); }
int PlatformPrintTarget::PageHeight() { return printer_.PageHeight(); }
void PlatformPrintTarget::BeginDoc() { printer_.BeginDoc(); }
void PlatformPrintTarget::EndDoc() { printer_.EndDoc(); }
void PlatformPrintTarget::Abort() { printer_.Abort(); }
platform::Canvas& PlatformPrintTarget::PageCanvas() { return printer_.GetCanvas(); }
bool PlatformPrintTarget::ExecuteSetup() { return printer_.ExecuteSetup(); }

QString MakePrintHeading(const QString& title, const ChartState& chart) {
  const ClockTime& t = chart.chartTime;
  const QString date = platform::DateText(t.year, t.month, t.day);
  const QString time = IntToStr(t.hour) + QLatin1Char(':') + TwoDigits(t.minute) +
                       QLatin1Char(':') + TwoDigits(t.second);
  const QString armc = IntToStr(chart.siderealHour) + QLatin1Char(':') +
                       TwoDigits(chart.siderealMinute) + QLatin1Char(':') +
                       IntToStr(Trunc(chart.siderealSecond));
  return title + QStringLiteral(",  ") + date + QStringLiteral("  ") + time + QStringLiteral("  ") +
         QString::fromStdString(chart.chartPlaceName) + QStringLiteral(",  ARMC: ") + armc;
}

int32_t PrintHeadingTop(int32_t pageHeight) {
  return static_cast<int32_t>(Trunc(0.03L * pageHeight));
}

int32_t PrintFooterTop(int32_t pageHeight) {
  return static_cast<int32_t>(Trunc(pageHeight - 0.05L * pageHeight));
}

void PrintChart(ProgramState& state, ChartWindowPort& window, PrintTarget& printer) {
  state.printing = true;
  state.clockRunning = false;
  window.SetClockButtonCaption(texts::kNow);

  bool docOpen = false;
  try {
    const QString title = platform::InputBox(QStringLiteral("Nyomtatás"),
                                             QStringLiteral("Kérek egy megnevezést:"), QString());
    if (!title.isEmpty()) {
      state.chartView = kRadixView;
      window.SetViewButtonCaption(ViewName(NextView(kRadixView)));
      window.SetPanelText(kKindPanel, ViewName(kRadixView));
      window.SetPanelText(kNamePanel, title);
      PrintPage(state, MakePrintHeading(title, state.chart), printer, docOpen);
    }
  } catch (...) {
    // A failed job must not leave the window in the page layout, blank, or
    // with a job open: abandon it, return to the screen, then report.
    const std::exception_ptr error = std::current_exception();
    if (docOpen) {
      try {
        printer.Abort();
      } catch (...) {
        // The job is gone either way.
      }
    }
    state.printing = false;
    state.paintSuppressed = false;
    try {
      window.DrawChartNow();
    } catch (...) {
      // The printer's error is the one to report.
    }
    std::rethrow_exception(error);
  }
  ReturnToScreen(state, window);
}

void SetUpPrinter(ProgramState& state, ChartWindowPort& window, PrintTarget& printer) {
  state.clockRunning = false;
  window.SetClockButtonCaption(texts::kNow);
  printer.ExecuteSetup();
}

}  // namespace kelmora
