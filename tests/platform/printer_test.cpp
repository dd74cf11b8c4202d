#include "platform/printer.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "platform/qt_responder.h"
#include "platform/scripted_responder.h"
#include "tests/support/dialog_answers.h"
#include "tests/support/home_scope.h"

namespace kelmora::platform {
namespace {

QString RunTool(const QString& program, const QStringList& arguments) {
  QProcess process;
  process.start(program, arguments);
  process.waitForFinished(20000);
  return QString::fromUtf8(process.readAllStandardOutput());
}

TEST(PrinterTest, PrintsOnePageToAPdfFile) {
  if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()) {
    GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
  }
  ScriptedResponder responder;
  ResponderScope scope(responder);
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString path = dir.filePath(QStringLiteral("nyomat.pdf"));
  Printer printer;
  printer.SetPdfOutputPath(path);
  EXPECT_TRUE(printer.PrintsToPdf());
  const int pageWidth = printer.PageWidth();
  const int pageHeight = printer.PageHeight();
  EXPECT_GT(pageWidth, 1000);
  EXPECT_GT(pageHeight, pageWidth);

  printer.BeginDoc();
  EXPECT_TRUE(printer.Printing());
  // The page a caller lays out before the document is the page it prints on.
  EXPECT_EQ(printer.PageWidth(), pageWidth);
  EXPECT_EQ(printer.PageHeight(), pageHeight);
  Canvas& canvas = printer.GetCanvas();
  canvas.font.name = QStringLiteral("Times New Roman");
  canvas.font.height = 60;
  EXPECT_EQ(canvas.TextHeight(QStringLiteral("A")), 60);
  const QString title = QStringLiteral("Kelmora próbanyomat Ő");
  const int width = canvas.TextWidth(title);
  EXPECT_GT(width, 300);
  canvas.TextOut((printer.PageWidth() - width) / 2, 100, title);
  canvas.pen.width = 3;
  canvas.MoveTo(100, 300);
  canvas.LineTo(printer.PageWidth() - 100, 300);
  canvas.Ellipse(500, 500, 1500, 1500);
  printer.EndDoc();
  EXPECT_FALSE(printer.Printing());

  ASSERT_TRUE(QFile::exists(path));
  EXPECT_EQ(printer.LastPdfPath(), path);
  ASSERT_EQ(responder.printedFiles.size(), 1u);
  EXPECT_EQ(responder.printedFiles[0], path);
  const QString info = RunTool(QStringLiteral("pdfinfo"), {path});
  EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\b"))))
      << info.toStdString();
  const QString text = RunTool(QStringLiteral("pdftotext"), {path, QStringLiteral("-")});
  EXPECT_TRUE(text.contains(title)) << text.toStdString();
}

TEST(PrinterTest, DefaultPdfNameIsFoundByItsProgramName) {
  const QString path = Printer::DefaultPdfPath();
  EXPECT_TRUE(path.contains(QRegularExpression(QStringLiteral("Kelmora-\\d{8}-\\d{6}\\.pdf$"))))
      << path.toStdString();
}

void PrintOnePage(Printer& printer) {
  printer.BeginDoc();
  printer.GetCanvas().TextOut(100, 100, QStringLiteral("Kelmora"));
  printer.EndDoc();
}

// Where no printer is installed every print gets a file of its own, also
// two in one second and also after the set-up was confirmed.
TEST(PrinterTest, EveryPdfPrintGetsANewFile) {
  if (!QPrinterInfo::availablePrinters().isEmpty()) GTEST_SKIP() << "a printer is installed";
  QTemporaryDir home;
  ASSERT_TRUE(home.isValid());
  ASSERT_TRUE(QDir(home.path()).mkpath(QStringLiteral("Documents")));
  HomeScope scope(home.path());
  ScriptedResponder responder;
  ResponderScope responderScope(responder);
  // A file name of the test's own, so that no other program's file decides
  // the answer.
  const QString chosenFile = home.filePath(QStringLiteral("print.pdf"));
  responder.onPrinterSetup = [&chosenFile](Printer& p) {
    // What the dialog leaves when its PDF entry was confirmed.
    p.QtPrinter().setOutputFileName(chosenFile);
    p.PrinterChosen(true);
    return true;
  };
  Printer printer;
  EXPECT_TRUE(printer.ExecuteSetup());
  EXPECT_EQ(QString(), printer.QtPrinter().outputFileName());
  PrintOnePage(printer);
  PrintOnePage(printer);
  PrintOnePage(printer);
  ASSERT_EQ(3u, responder.printedFiles.size());
  const QStringList files =
      QDir(home.filePath(QStringLiteral("Documents"))).entryList(QDir::Files, QDir::Name);
  EXPECT_EQ(3, files.size()) << files.join(' ').toStdString();
  for (const QString& path : responder.printedFiles) {
    EXPECT_TRUE(path.startsWith(home.filePath(QStringLiteral("Documents")))) << path.toStdString();
    EXPECT_GT(QFileInfo(path).size(), 0) << path.toStdString();
  }
  EXPECT_NE(responder.printedFiles[0], responder.printedFiles[1]);
  EXPECT_NE(responder.printedFiles[1], responder.printedFiles[2]);
  EXPECT_FALSE(QFile::exists(chosenFile));
}

// A job that cannot start names the file and the cause, in Hungarian.
TEST(PrinterTest, APdfThatCannotBeCreatedIsReportedWithItsPathAndCause) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("foglalt.pdf")));
  struct Case {
    QString path;
    QString cause;
  };
  const Case cases[] = {
      {dir.filePath(QStringLiteral("nincs/x.pdf")), QStringLiteral("a mappa nem létezik")},
      {dir.filePath(QStringLiteral("foglalt.pdf")),
       QStringLiteral("ilyen nevű mappa van a helyén")},
  };
  for (const Case& c : cases) {
    Printer printer;
    printer.SetPdfOutputPath(c.path);
    try {
      printer.BeginDoc();
      ADD_FAILURE() << "started: " << c.path.toStdString();
    } catch (const std::exception& e) {
      const QString text = QString::fromUtf8(e.what());
      EXPECT_TRUE(text.startsWith(QStringLiteral("A nyomtatás nem indult el."))) << e.what();
      EXPECT_TRUE(text.contains(c.path)) << e.what();
      EXPECT_TRUE(text.contains(c.cause)) << e.what();
    }
    EXPECT_FALSE(printer.Printing());
  }
}

// The real set-up dialog: its own title, no "Print" button, no output file,
// and a confirmed PDF entry fixes no file for later prints.
TEST(PrinterTest, SetUpDialogNamesNoFileAndPrintsNothing) {
  QTemporaryDir home;
  ASSERT_TRUE(home.isValid());
  HomeScope scope(home.path());
  Printer printer;
  QString title, okText;
  bool fileShown = false;
  bool shown = false;
  // The dialog is looked at inside its own modal loop, whatever the time the
  // print module takes to load and the dialog to build.
  DialogAnswers answers({[&](QDialog& shownDialog) {
    auto* dialog = qobject_cast<QPrintDialog*>(&shownDialog);
    ASSERT_NE(nullptr, dialog);
    shown = true;
    title = dialog->windowTitle();
    if (auto* box = dialog->findChild<QDialogButtonBox*>()) {
      okText = box->button(QDialogButtonBox::Ok)->text();
    }
    if (auto* file = dialog->findChild<QWidget*>(QStringLiteral("filename"))) {
      fileShown = file->isVisible();
    }
    dialog->accept();
  }});
  QtResponder responder;
  EXPECT_TRUE(responder.PrinterSetup(printer));
  EXPECT_TRUE(shown);
  EXPECT_EQ(QStringLiteral("Nyomtatóbeállítás"), title);
  EXPECT_EQ(QStringLiteral("OK"), okText);
  EXPECT_FALSE(fileShown);
  EXPECT_EQ(QString(), printer.QtPrinter().outputFileName());
  EXPECT_FALSE(QFile::exists(home.filePath(QStringLiteral("print.pdf"))));
}

}  // namespace
}  // namespace kelmora::platform
