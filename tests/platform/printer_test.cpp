#include "printer.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "scripted_responder.h"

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

}  // namespace
}  // namespace kelmora::platform
