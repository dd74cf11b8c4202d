// Printing the chart: the heading, the page layout on a recorded page, the
// cancelled and the failing print, a real PDF, and the printer set-up.

#include "chartwindow/print_chart.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <stdexcept>

#include "chartwindow/main_window_texts.h"
#include "chartwindow/status_display.h"
#include "engine/numeric.h"
#include "platform/font_registry.h"
#include "platform/guard.h"
#include "platform/printer.h"
#include "platform/recording_canvas.h"
#include "platform/scripted_responder.h"
#include "tests/chartwindow/drawing_test_support.h"
#include "tests/chartwindow/tick_test_support.h"

namespace kelmora {
namespace {

using platform::CanvasOperation;

// A printer whose page is recorded; it can fail at a chosen step.
class FakePrinter : public PrintTarget {
 public:
  FakePrinter(int width, int height) : width_(width), height_(height) {}
  int PageWidth() override { return width_; }
  int PageHeight() override { return height_; }
  // With failAt "begin" this throws before open is set or begun is counted, so the failure test
  // expects no Abort for this step: no job was ever started.
  void BeginDoc() override {
    if (failAt == "begin") throw std::runtime_error("Printing failed to start");
    open = true;
    ++begun;
  }
  // A throw here leaves open true, so the failure test's check that open is false afterwards holds
  // only if PrintChart calls Abort after EndDoc fails.
  void EndDoc() override {
    if (failAt == "end") throw std::runtime_error("A nyomtató nem válaszol");
    open = false;
    ++ended;
  }
  // Apart from a successful EndDoc, this is the only place open becomes false; aborted counts the
  // calls so the tests can tell which failures abandoned a started job.
  void Abort() override {
    open = false;
    ++aborted;
  }
  // The "canvas" failure comes after BeginDoc has succeeded, so the job is open when the exception
  // leaves PrintChart and has to be aborted.
  platform::Canvas& PageCanvas() override {
    if (failAt == "canvas") throw std::runtime_error("Nincs nyomtató");
    return canvas;
  }
  // The comma operator counts the call and always reports that the set-up dialog was accepted.
  bool ExecuteSetup() override { return ++setups, true; }

  // The canvas records every drawing call in order; the tests read the page back through
  // Operations().
  platform::RecordingCanvas canvas;
  // Empty means no step fails; "begin", "canvas" and "end" choose which override throws.
  std::string failAt;
  bool open = false;
  int begun = 0, ended = 0, aborted = 0, setups = 0;

 private:
  int width_, height_;
};

// Returns the first TextOut whose text matches exactly, or nullptr. The pointer stays valid only
// while the operations vector is left unchanged.
const CanvasOperation* FindTextOp(const std::vector<CanvasOperation>& ops, const QString& text) {
  for (const CanvasOperation& op : ops) {
    if (op.kind == CanvasOperation::Kind::TextOut && op.text == text) return &op;
  }
  return nullptr;
}

class PrintChartTest : public ::testing::Test {
 protected:
  // The clock starts out running so that each test can check that printing, cancelling or printer
  // set-up stops it.
  void SetUp() override {
    f_.state.chart.chartTime = {1975, 3, 7, 8, 5, 9};
    f_.state.chart.siderealHour = 19;
    f_.state.chart.siderealMinute = 4;
    f_.state.chart.siderealSecond = 7.83;
    f_.state.clockRunning = true;
  }
  platform::ScriptedResponder responder_;
  // The scope takes responder_, which is declared above it and so is constructed first. Reordering
  // these members would bind the scope to a responder that has not been constructed yet.
  platform::ResponderScope scope_{responder_};
  test::TickFixture f_;
};

// The heading is the name, two spaces, the date with dots, two spaces, the time with an unpadded
// hour, the place and the ARMC. The ARMC seconds are cut off, not rounded: 7.83 gives 7.
TEST(PrintHeadingTest, TheWorkedExamples) {
  ChartState chart;
  chart.chartPlaceName = "Budapest";
  chart.chartTime = {1975, 3, 7, 8, 5, 9};
  chart.siderealHour = 19;
  chart.siderealMinute = 4;
  chart.siderealSecond = 7.83;
  EXPECT_EQ(QStringLiteral("Teszt,  1975.03.07.  8:05:09  Budapest,  ARMC: 19:04:7"),
            MakePrintHeading(QStringLiteral("Teszt"), chart));

  // The second case shows that a blank name of three spaces is kept as typed, that 0.5 ARMC
  // seconds shows as 0, and that minutes stay padded ("0:00").
  chart.chartTime = {2001, 12, 25, 14, 30, 0};
  chart.siderealHour = 0;
  chart.siderealMinute = 0;
  chart.siderealSecond = 0.5;
  EXPECT_EQ(QStringLiteral("   ,  2001.12.25.  14:30:00  Budapest,  ARMC: 0:00:0"),
            MakePrintHeading(QStringLiteral("   "), chart));
}

TEST_F(PrintChartTest, PageLayoutTable) {
  // Each row gives a page size and the layout expected from it. All rows fit radius = 3/8 of the
  // shorter side, centre x = width / 2, centre y = shorter side / 2, heading top = 3% of the
  // height and footer top = 95% of the height. For example, 7016 × 0.95 = 6665.2 gives 6665.
  struct Case {
    int width, height;
    int cx, cy, radius;
    int headingTop, footerTop;
    bool sideWheels;
  };
  const Case cases[] = {
      {4800, 6800, 2400, 2400, 1800, 204, 6460, true},
      {6800, 4800, 3400, 2400, 1800, 144, 4560, false},
      {4812, 7016, 2406, 2406, 1804, 210, 6665, true},  // 1804.5 rounds to even
      {4804, 6800, 2402, 2402, 1802, 204, 6460, true},  // 1801.5 rounds to even
      {4801, 6800, 2400, 2400, 1800, 204, 6460, true},
  };
  for (const Case& c : cases) {
    // A fresh fixture for each row keeps one row's geometry and window state from carrying into
    // the next row.
    test::TickFixture f;
    f.state.chartView = kDecanView;
    FakePrinter printer(c.width, c.height);
    // The queued answer fills the name prompt. Without it the print counts as cancelled and
    // nothing reaches the page.
    responder_.inputAnswers = {QStringLiteral("Teszt")};
    PrintChart(f.state, f.window, printer);

    const std::vector<CanvasOperation>& ops = printer.canvas.Operations();
    EXPECT_EQ(1, printer.begun);
    EXPECT_EQ(1, printer.ended);
    EXPECT_EQ(c.cx, f.state.geometry.wheelCentreX) << c.width;
    EXPECT_EQ(c.cy, f.state.geometry.wheelCentreY) << c.width;
    EXPECT_EQ(c.radius, f.state.geometry.wheelRadius) << c.width;

    // The Radix wheel large: its outer circle around the page centre.
    const auto circles = test::Circles(ops);
    ASSERT_FALSE(circles.empty());
    // The first circle recorded is the main wheel's outer circle, so its centre and radius are the
    // layout's values.
    EXPECT_EQ(QPoint(c.cx, c.cy), test::Centre(*circles.front()));
    EXPECT_EQ(c.radius, test::Radius(*circles.front()));
    bool below = false;
    for (const CanvasOperation* circle : circles) {
      // Any circle centred below the main wheel's bottom edge counts as a side wheel. For the
      // first row that edge is 2400 + 1800 = 4200. Only the portrait rows expect side wheels
      // below.
      below = below || test::Centre(*circle).y() > c.cy + c.radius;
    }
    EXPECT_EQ(c.sideWheels, below) << c.width << " x " << c.height;

    const QString heading = MakePrintHeading(QStringLiteral("Teszt"), f.state.chart);
    const CanvasOperation* head = FindTextOp(ops, heading);
    ASSERT_NE(nullptr, head);
    EXPECT_EQ(QStringLiteral("Ariel"), head->font.name);
    EXPECT_EQ(60, head->font.height);
    EXPECT_EQ(c.headingTop, head->to.y());
    // Both texts are centred: the left edge is half of the width left over beside the measured
    // text box.
    EXPECT_EQ(Div(c.width - head->box.width(), 2), head->to.x());
    const CanvasOperation* foot = FindTextOp(ops, texts::kPrintFooterText);
    ASSERT_NE(nullptr, foot);
    EXPECT_EQ(QStringLiteral("Ariel"), foot->font.name);
    EXPECT_EQ(36, foot->font.height);
    EXPECT_EQ(c.footerTop, foot->to.y());
    EXPECT_EQ(Div(c.width - foot->box.width(), 2), foot->to.x());
    EXPECT_EQ(&ops.back(), foot);  // the last thing on the page
  }
}

TEST_F(PrintChartTest, AfterPrintingTheWindowStaysInRadixWithTheClockStopped) {
  f_.state.chartView = kDecanView;
  f_.window.viewButton = QStringLiteral("Radix");
  FakePrinter printer(4800, 6800);
  bool printingDuringPrompt = false;
  // The prompt's caption, prompt text and empty default are checked. The test also records that
  // the printing flag is already set while the user is asked.
  responder_.onInput = [&](const platform::InputRequest& request) {
    EXPECT_EQ(QStringLiteral("Nyomtatás"), request.caption);
    EXPECT_EQ(QStringLiteral("Kérek egy megnevezést:"), request.prompt);
    EXPECT_EQ(QString(), request.defaultText);
    printingDuringPrompt = f_.state.printing;
    // An answer of only spaces is still an answer, not a cancel: it appears in the heading and in
    // the name panel.
    return std::optional<QString>(QStringLiteral("   "));
  };
  // Set beforehand so the test can show that PrintChart clears it again.
  f_.state.paintSuppressed = true;
  PrintChart(f_.state, f_.window, printer);

  EXPECT_TRUE(printingDuringPrompt);
  EXPECT_EQ(1, printer.ended);
  EXPECT_NE(nullptr, FindTextOp(printer.canvas.Operations(),
                                MakePrintHeading(QStringLiteral("   "), f_.state.chart)));
  EXPECT_EQ(kRadixView, f_.state.chartView);
  EXPECT_EQ(QStringLiteral("Mundán"), f_.window.viewButton);
  EXPECT_EQ(QStringLiteral("Radix"), f_.window.panels[kKindPanel]);
  EXPECT_EQ(QStringLiteral("   "), f_.window.panels[kNamePanel]);
  EXPECT_EQ(QStringLiteral("Most"), f_.window.clockButton);
  EXPECT_FALSE(f_.state.clockRunning);
  EXPECT_FALSE(f_.state.printing);
  EXPECT_FALSE(f_.state.paintSuppressed);
  // The screen redrawn at once, in the screen layout.
  EXPECT_EQ(std::vector<bool>{false}, f_.window.printingAtDraw);
  EXPECT_TRUE(f_.window.refreshes.empty());  // nothing recomputed
}

TEST_F(PrintChartTest, CancelPrintsNothingAndRestoresTheScreen) {
  f_.state.chartView = kMundaneView;
  f_.window.viewButton = QStringLiteral("Dekád");
  f_.window.panels[kKindPanel] = QStringLiteral("Mundán");
  FakePrinter printer(4800, 6800);
  // No answer is queued, so the responder gives none and PrintChart stops after the prompt.
  PrintChart(f_.state, f_.window, printer);  // no answer: cancelled
  EXPECT_EQ(1u, responder_.inputs.size());
  EXPECT_EQ(0, printer.begun);
  // A cancel leaves the view and its labels as they were. The clock is still stopped, as after a
  // completed print.
  EXPECT_EQ(kMundaneView, f_.state.chartView);
  EXPECT_EQ(QStringLiteral("Dekád"), f_.window.viewButton);
  EXPECT_EQ(QStringLiteral("Mundán"), f_.window.panels[kKindPanel]);
  EXPECT_EQ(QStringLiteral("Most"), f_.window.clockButton);
  EXPECT_FALSE(f_.state.clockRunning);
  EXPECT_FALSE(f_.state.printing);
  EXPECT_EQ(std::vector<bool>{false}, f_.window.printingAtDraw);
  EXPECT_TRUE(responder_.messages.empty());
}

// Wherever the printer fails, the job is abandoned, the window is back in
// its screen state and drawn, and the error is shown once by the handler.
TEST_F(PrintChartTest, APrinterFailureLeavesTheScreenClean) {
  // Each step gets its own fixture, printer and responder, so each loop pass sees exactly one
  // message.
  for (const std::string failAt : {"begin", "canvas", "end"}) {
    test::TickFixture f;
    FakePrinter printer(4800, 6800);
    printer.failAt = failAt;
    platform::ScriptedResponder responder;
    platform::ResponderScope scope(responder);
    responder.inputAnswers = {QStringLiteral("Teszt")};
    f.state.paintSuppressed = true;

    // RunGuarded returns false because PrintChart lets the exception through; the single Error
    // message checked below comes from that handler.
    EXPECT_FALSE(platform::RunGuarded([&] { PrintChart(f.state, f.window, printer); }));
    EXPECT_FALSE(f.state.printing) << failAt;
    EXPECT_FALSE(f.state.paintSuppressed) << failAt;
    EXPECT_FALSE(printer.open) << failAt;
    // Only the "canvas" and "end" failures happen after the job has started, so only they need an
    // Abort.
    EXPECT_EQ(failAt == "begin" ? 0 : 1, printer.aborted) << failAt;
    EXPECT_EQ(std::vector<bool>{false}, f.window.printingAtDraw) << failAt;
    ASSERT_EQ(1u, responder.messages.size()) << failAt;
    EXPECT_EQ(platform::MessageIcon::Error, responder.messages[0].icon);
  }
}

TEST_F(PrintChartTest, RealPrinterThatCannotStartItsJob) {
  platform::Printer& printer = platform::ThePrinter();
  // A folder that does not exist makes the real printer fail when it tries to start the job.
  printer.SetPdfOutputPath(QStringLiteral("/nonexistent-folder/kelmora/x.pdf"));
  PlatformPrintTarget target(printer);
  responder_.inputAnswers = {QStringLiteral("Teszt")};
  EXPECT_FALSE(platform::RunGuarded([&] { PrintChart(f_.state, f_.window, target); }));
  // ThePrinter() returns a shared printer, so its output path is reset before any assertion can
  // end the test early.
  printer.SetPdfOutputPath(QString());
  EXPECT_FALSE(printer.Printing());
  EXPECT_FALSE(f_.state.printing);
  EXPECT_EQ(1u, f_.window.printingAtDraw.size());
  ASSERT_EQ(1u, responder_.messages.size());
  EXPECT_EQ(QStringLiteral("A nyomtatás nem indult el.\nA PDF-fájl nem hozható létre:\n"
                           "/nonexistent-folder/kelmora/x.pdf\nOka: a mappa nem létezik."),
            responder_.messages[0].text);
  EXPECT_TRUE(responder_.printedFiles.empty());
}

// Returns an empty string if the tool cannot run, takes longer than 30 seconds or exits non-zero,
// so a missing tool shows up as failed text checks.
QString RunTool(const QString& program, const QStringList& arguments) {
  QProcess process;
  process.start(program, arguments);
  if (!process.waitForFinished(30000) || process.exitCode() != 0) return QString();
  return QString::fromUtf8(process.readAllStandardOutput());
}

// One page to a PDF file, with the heading and the footer in it. With
// KELMORA_RENDER_DIR set the PDF is kept there to look at.
TEST_F(PrintChartTest, OnePageToAPdf) {
  // Registers the fonts shipped beside the test binary so the PDF can be rendered with them.
  platform::RegisterFontFolder(QCoreApplication::applicationDirPath() + "/drives/C/WINDOWS/Fonts");
  f_.state.chart.chartTime = {1990, 5, 15, 14, 30, 0};
  test::CastChart(f_.state);
  // Printing starts from a screen layout, as it does from the window.
  ComputeScreenGeometry(f_.state.geometry, f_.state.shown.shownHouseCusps[1], 987, 663);

  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QByteArray keep = qgetenv("KELMORA_RENDER_DIR");
  const QString path = QDir(keep.isEmpty() ? dir.path() : QString::fromLocal8Bit(keep))
                           .filePath(QStringLiteral("kelmora-print.pdf"));
  // Deleting any older file makes the exists check prove that this run wrote the PDF.
  QFile::remove(path);
  platform::Printer& printer = platform::ThePrinter();
  printer.SetPdfOutputPath(path);
  PlatformPrintTarget target(printer);
  responder_.inputAnswers = {QStringLiteral("Próba Éva")};
  PrintChart(f_.state, f_.window, target);
  printer.SetPdfOutputPath(QString());

  ASSERT_TRUE(QFile::exists(path));
  // The responder records each finished PDF; exactly this path is expected once.
  EXPECT_EQ(std::vector<QString>{path}, responder_.printedFiles);
  EXPECT_TRUE(responder_.messages.empty());
  EXPECT_FALSE(f_.state.printing);

  const QString info = RunTool(QStringLiteral("pdfinfo"), {path});
  EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n"))))
      << info.toStdString();
  const QString text =
      RunTool(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
  EXPECT_TRUE(text.contains(QStringLiteral("Próba Éva,"))) << text.toStdString();
  EXPECT_TRUE(text.contains(QStringLiteral("1990.05.15."))) << text.toStdString();
  EXPECT_TRUE(text.contains(QStringLiteral("14:30:00"))) << text.toStdString();
  EXPECT_TRUE(text.contains(QStringLiteral("Budapest,"))) << text.toStdString();
  EXPECT_TRUE(text.contains(QStringLiteral("ARMC:"))) << text.toStdString();
  EXPECT_TRUE(text.contains(texts::kPrintFooterText)) << text.toStdString();
}

TEST_F(PrintChartTest, PrinterSetUpStopsTheClockOnly) {
  // The outcome of the dialog makes no difference: in both cases the clock stops and only the
  // clock button is touched.
  for (const bool ok : {false, true}) {
    test::TickFixture f;
    platform::ScriptedResponder responder;
    platform::ResponderScope scope(responder);
    responder.onPrinterSetup = [&](platform::Printer&) { return ok; };
    PlatformPrintTarget target(platform::ThePrinter());
    SetUpPrinter(f.state, f.window, target);
    EXPECT_EQ(1, responder.printerSetups);
    EXPECT_FALSE(f.state.clockRunning);
    EXPECT_EQ(QStringLiteral("Most"), f.window.clockButton);
    // The window log names the clock button only, so set-up redraws and recomputes nothing.
    EXPECT_EQ((std::vector<QString>{"clock button"}), f.window.log);
  }
}

}  // namespace
}  // namespace kelmora
