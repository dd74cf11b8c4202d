#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QSet>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>

#include "platform/font_registry.h"
#include "platform/image_canvas.h"
#include "platform/recording_canvas.h"

namespace kelmora::platform {
namespace {

const QColor kBackground(200, 200, 200);

// A line across a circle, the circle, a red line and a text cell over it.
void DrawSample(Canvas& canvas) {
  canvas.pen.color = Qt::black;
  canvas.pen.width = 1;
  canvas.MoveTo(10, 100);
  canvas.LineTo(190, 100);
  canvas.Ellipse(50, 20, 150, 120);
  canvas.pen.color = Qt::red;
  canvas.MoveTo(10, 160);
  canvas.LineTo(190, 160);
  canvas.font.name = QStringLiteral("Times New Roman");
  canvas.font.height = 20;
  canvas.TextOut(30, 152, QStringLiteral("MÁW"));
}

TEST(CanvasTest, RecordingAndImageCanvasAgree) {
  RecordingCanvas recording;
  DrawSample(recording);
  QImage image(200, 200, QImage::Format_RGB32);
  image.fill(kBackground);
  ImageCanvas canvas(&image);
  DrawSample(canvas);

  const auto& ops = recording.Operations();
  ASSERT_EQ(ops.size(), 6u);
  using Kind = CanvasOperation::Kind;
  EXPECT_EQ(ops[1].kind, Kind::LineTo);
  EXPECT_EQ(ops[1].from, QPoint(10, 100));
  EXPECT_EQ(ops[1].to, QPoint(190, 100));
  EXPECT_EQ(ops[1].pen.color, QColor(Qt::black));
  EXPECT_EQ(ops[4].pen.color, QColor(Qt::red));  // the pen persists
  EXPECT_EQ(ops[5].font.name, QStringLiteral("Times New Roman"));
  EXPECT_EQ(recording.PenPos(), canvas.PenPos());

  // The line: drawn where recorded, left of the circle.
  EXPECT_EQ(image.pixelColor(ops[1].from.x() + 5, 100), QColor(Qt::black));
  // The circle: outline on its box, white inside over the line, nothing
  // outside.
  const QRect box = ops[2].box;
  EXPECT_EQ(ops[2].kind, Kind::Ellipse);
  const int cx = (box.left() + box.right()) / 2;
  const int cy = (box.top() + box.bottom()) / 2;
  EXPECT_EQ(image.pixelColor(cx, box.top()), QColor(Qt::black));
  EXPECT_EQ(image.pixelColor(box.left(), cy), QColor(Qt::black));
  EXPECT_EQ(image.pixelColor(box.right() - 1, cy), QColor(Qt::black));
  EXPECT_EQ(image.pixelColor(cx, box.bottom() - 1), QColor(Qt::black));
  EXPECT_EQ(image.pixelColor(cx, box.bottom() + 1), kBackground);
  EXPECT_EQ(image.pixelColor(cx, cy), QColor(Qt::white));
  EXPECT_EQ(image.pixelColor(cx, 100), QColor(Qt::white));
  // The text cell is opaque: no red inside it, red right after it.
  const QRect cell = ops[5].box;
  EXPECT_EQ(cell.topLeft(), QPoint(30, 152));
  EXPECT_EQ(cell.height(), 20);
  EXPECT_EQ(cell.width(), canvas.TextWidth(QStringLiteral("MÁW")));
  for (int x = cell.left(); x <= cell.right(); ++x) {
    EXPECT_NE(image.pixelColor(x, 160), QColor(Qt::red)) << x;
  }
  EXPECT_EQ(image.pixelColor(cell.right() + 2, 160), QColor(Qt::red));
  EXPECT_EQ(image.pixelColor(cell.left() - 2, 160), QColor(Qt::red));

  // No antialiasing: only the colours drawn appear.
  QSet<QRgb> colours;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) colours.insert(image.pixel(x, y));
  }
  const QSet<QRgb> drawn{kBackground.rgb(), QColor(Qt::black).rgb(), QColor(Qt::white).rgb(),
                         QColor(Qt::red).rgb()};
  EXPECT_TRUE(colours.subtract(drawn).isEmpty());
}

// Lines of three pen kinds, a filled and a hollow circle and texts in two
// faces, each operation changing what the one before set.
void DrawMixed(Canvas& canvas) {
  canvas.pen.width = 3;
  canvas.pen.color = Qt::blue;
  canvas.MoveTo(5, 5);
  canvas.LineTo(150, 60);
  canvas.brush.style = BrushStyle::Solid;
  canvas.brush.color = Qt::yellow;
  canvas.Ellipse(20, 20, 90, 90);
  canvas.font.name = QStringLiteral("Ariel");
  canvas.font.height = 15;
  canvas.font.color = Qt::darkGreen;
  canvas.TextOut(40, 50, QStringLiteral("Nap 12°"));
  canvas.pen.width = 1;
  canvas.pen.style = PenStyle::Dot;
  canvas.pen.color = Qt::black;
  canvas.LineTo(10, 150);
  canvas.brush.style = BrushStyle::Clear;
  canvas.Ellipse(100, 100, 190, 190);
  canvas.font.name = QStringLiteral("Times New Roman");
  canvas.font.height = 22;
  canvas.TextOut(110, 130, QStringLiteral("Hold"));
}

TEST(CanvasTest, AHeldCanvasDrawsWhatOnePainterPerOperationDraws) {
  QImage single(200, 200, QImage::Format_RGB32);
  single.fill(Qt::white);
  ImageCanvas singleCanvas(&single);
  DrawMixed(singleCanvas);

  QImage shared(200, 200, QImage::Format_RGB32);
  shared.fill(Qt::white);
  ImageCanvas sharedCanvas(&shared);
  sharedCanvas.Hold();
  sharedCanvas.Hold();
  DrawMixed(sharedCanvas);
  sharedCanvas.Release();
  // Still held once: the shared painter's drawing is on the image already.
  EXPECT_EQ(shared, single);
  sharedCanvas.Release();
  EXPECT_EQ(shared, single);
}

TEST(CanvasTest, PenWidthsAndStyles) {
  QImage image(100, 100, QImage::Format_RGB32);
  image.fill(Qt::white);
  ImageCanvas canvas(&image);
  struct Case {
    int width;
    PenStyle style;
    int y;
    int rowsDrawn;  // rows around y with black pixels
    bool gaps;      // white pixels along the line
  };
  const Case cases[] = {{0, PenStyle::Solid, 10, 1, false},
                        {1, PenStyle::Solid, 20, 1, false},
                        {5, PenStyle::Solid, 40, 5, false},
                        {1, PenStyle::Dash, 60, 1, true},
                        {1, PenStyle::Dot, 70, 1, true},
                        {3, PenStyle::Dash, 85, 3, false}};  // wide pens draw solid
  for (const Case& c : cases) {
    canvas.pen.width = c.width;
    canvas.pen.style = c.style;
    canvas.MoveTo(10, c.y);
    canvas.LineTo(90, c.y);
    int rows = 0;
    for (int y = c.y - 4; y <= c.y + 4; ++y) {
      if (image.pixelColor(50, y) == QColor(Qt::black) ||
          image.pixelColor(52, y) == QColor(Qt::black)) {
        ++rows;
      }
    }
    bool gaps = false;
    for (int x = 12; x < 88; ++x) gaps |= image.pixelColor(x, c.y) == QColor(Qt::white);
    EXPECT_EQ(rows, c.rowsDrawn) << "width " << c.width << " y " << c.y;
    EXPECT_EQ(gaps, c.gaps) << "width " << c.width << " y " << c.y;
  }
}

TEST(CanvasTest, FontHeightIsTheCellHeight) {
  RecordingCanvas recording;
  QImage image(10, 10, QImage::Format_RGB32);
  ImageCanvas canvas(&image);
  for (const char* face : {"Times New Roman", "Ariel", "MS Sans Serif"}) {
    for (int height : {11, 12, 14, 20, 26, 33, 41}) {
      for (Canvas* c : {static_cast<Canvas*>(&recording), static_cast<Canvas*>(&canvas)}) {
        c->font.name = QString::fromLatin1(face);
        c->font.height = height;
        EXPECT_EQ(c->TextHeight(QStringLiteral("Ág")), height) << face << " " << height;
      }
      // The glyphs are scaled to the cell: the face's design ascent plus
      // descent at the chosen pixel size is within half a pixel's worth.
      QFont qfont = ToQFont(Font{QString::fromLatin1(face), height});
      qfont.setHintingPreference(QFont::PreferNoHinting);
      const QFontMetricsF metrics(qfont);
      EXPECT_NEAR(metrics.ascent() + metrics.descent(), height, 0.7) << face << " " << height;
    }
  }
  // A negative height is the character height: the cell is taller.
  recording.font.height = -20;
  EXPECT_GT(recording.TextHeight(QStringLiteral("A")), 20);
}

// A cell height gives the pixel size and the ascent that the face's design
// gives, as measured on the face loaded 1000 pixels tall without hinting:
// for every face of the system and of the program's font folder, in each
// style.
TEST(CanvasTest, ACellFollowsTheDesignOfEveryFace) {
  RegisterFontFolder(QCoreApplication::applicationDirPath() +
                     QStringLiteral("/drives/C/WINDOWS/Fonts"));
  int compared = 0;
  for (const QString& family : QFontDatabase::families()) {
    for (const int style :
         {int{kFontRegular}, int{kFontBold}, int{kFontItalic}, kFontBold | kFontItalic}) {
      QFont large(family);
      large.setBold(style & kFontBold);
      large.setItalic(style & kFontItalic);
      large.setStyleStrategy(QFont::NoAntialias);
      large.setKerning(false);
      large.setPixelSize(1000);
      large.setHintingPreference(QFont::PreferNoHinting);
      const QFontMetricsF metrics(large);
      const double ascent = metrics.ascent() / 1000.0;
      const double perPixel = ascent + metrics.descent() / 1000.0;
      for (int height : {11, 20, 33}) {
        const CellFont cell = ResolveFont(Font{family, height, style});
        ASSERT_EQ(cell.font.pixelSize(), std::max(1L, std::lround(height / perPixel)))
            << family.toStdString() << " style " << style << " height " << height;
        ASSERT_EQ(cell.ascent, std::lround(height * ascent / perPixel))
            << family.toStdString() << " style " << style << " height " << height;
      }
      ++compared;
    }
  }
  EXPECT_GT(compared, 0);
}

// The canvas draws and measures a text as Qt's own text drawing does in the
// same font: the same pixels and the same width, whatever the desktop's font
// settings (the suite runs again under autohinting and under settings that
// change with the size), for the faces and texts the chart and its print use,
// in every style, and for texts that shaping changes: a soft hyphen (which a
// chart name can hold) shows nothing, a tab moves to its stop, a decomposed
// accent sits on its letter, and a face with ligatures joins "ffi" and "fl".
TEST(CanvasTest, TextIsWhatQtsTextDrawingGives) {
  RegisterFontFolder(QCoreApplication::applicationDirPath() +
                     QStringLiteral("/drives/C/WINDOWS/Fonts"));
  struct Case {
    const char* face;
    int height;
    const char* text;
  };
  const QColor kBackground(200, 220, 240);
  const Case cases[] = {
      {"Astro Symbols", 25, "ABCDEFGHIJ"},
      {"Astro Symbols", 13, "abcdefghijkl MNOPRSTVW"},
      {"Astro Symbols", 11, "wvx Q"},
      {"Ariel", 14, "24 30 59"},
      {"Ariel", 17, "Kelmora asztrológiai program"},
      {"Times New Roman", 13, "R S"},
      {"Times New Roman", 20, "Telepített próba,  2026.12.17.  23:05:03  Budapest,  ARMC: 5:07:30"},
      {"Times New Roman", 33, "ŐŰőű ÁÉÍÓÖÚÜ"},
      {"Times New Roman", 20, "Kiss\u00ADné Szabó"},
      {"Times New Roman", 20, "Go\u030Bz Bo\u030Bze"},
      {"Ariel", 14, "Nap\t12° 30'"},
      {"DejaVu Sans", 13, "office fl"},
      {"DejaVu Sans", 25, "office fl"},
  };
  for (const Case& c : cases) {
    for (const int style : {int{kFontRegular}, int{kFontBold}, int{kFontItalic}}) {
      const Font font{QString::fromUtf8(c.face), c.height, style};
      const QString text = QString::fromUtf8(c.text);
      const CellFont cell = ResolveFont(font);
      // The images start in a colour of their own, so that the canvas's
      // white text cell shows where it lies.
      QImage drawn(900, 60, QImage::Format_RGB32);
      drawn.fill(kBackground);
      ImageCanvas canvas(&drawn);
      canvas.font = font;
      canvas.TextOut(5, 10, text);
      const int width = canvas.TextWidth(text);

      QImage shaped(drawn.size(), QImage::Format_RGB32);
      shaped.fill(kBackground);
      QPainter painter(&shaped);
      painter.setRenderHint(QPainter::TextAntialiasing, false);
      const int shapedWidth = QFontMetrics(cell.font, &shaped).horizontalAdvance(text);
      painter.fillRect(QRect(5, 10, shapedWidth, cell.cell), Qt::white);
      painter.setFont(cell.font);
      painter.drawText(QPoint(5, 10 + cell.ascent), text);
      painter.end();

      EXPECT_EQ(width, shapedWidth) << c.face << " " << c.height << " style " << style;
      EXPECT_EQ(canvas.PenPos(), QPoint(5 + shapedWidth, 10))
          << c.face << " " << c.height << " style " << style;
      EXPECT_TRUE(drawn == shaped) << c.face << " " << c.height << " style " << style;
    }
  }
}

TEST(CanvasTest, FontFilesRegisterUnderTheirFileNames) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString source = QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSerif.ttf");
  if (!QFile::exists(source)) GTEST_SKIP() << "no DejaVu font";
  ASSERT_TRUE(QFile::copy(source, dir.filePath(QStringLiteral("Astro Próba.TTF"))));
  QFile(dir.filePath(QStringLiteral("readme.txt"))).open(QIODevice::WriteOnly);
  EXPECT_EQ(RegisterFontFolder(dir.path()), QStringList({"Astro Próba"}));
  EXPECT_EQ(ResolveFaceName(QStringLiteral("astro próba")), QStringLiteral("DejaVu Serif"));
  EXPECT_EQ(ResolveFaceName(QStringLiteral("Nonexistent Face")),
            QStringLiteral("Nonexistent Face"));
  EXPECT_TRUE(RegisterFontFolder(dir.filePath(QStringLiteral("missing"))).isEmpty());
  // The same folder again installs nothing, so the fonts resolved so far stay.
  const int generation = FontGeneration();
  EXPECT_EQ(RegisterFontFolder(dir.path()), QStringList({"Astro Próba"}));
  EXPECT_EQ(FontGeneration(), generation);
  EXPECT_EQ(ResolveFaceName(QStringLiteral("Astro Próba")), QStringLiteral("DejaVu Serif"));
}

// "Times New Roman" is drawn in the face fontconfig substitutes for it,
// asked for by name where the system lacks the face.
TEST(CanvasTest, TimesNewRomanIsTheFaceFontconfigSubstitutes) {
  QFont direct(QStringLiteral("Times New Roman"));
  direct.setPixelSize(12);
  const QFontInfo substituted(direct);
  const QFontInfo resolved(ToQFont(Font{QStringLiteral("Times New Roman"), 13}));
  EXPECT_EQ(resolved.family(), substituted.family());
  EXPECT_EQ(resolved.pixelSize(), 12);
}

// The dialog faces no Linux system has come from their stand-ins, which the
// system must have itself: fontconfig would otherwise give its default face,
// whose texts no longer fit their boxes.
TEST(CanvasTest, DialogFacesHaveInstalledStandIns) {
  const struct {
    const char* face;
    const char* standIn;
  } cases[] = {{"MS Sans Serif", "Liberation Sans Narrow"},
               {"ms sans serif", "Liberation Sans Narrow"},
               {"Ariel", "Liberation Sans"}};
  for (const auto& c : cases) {
    const QString standIn = QString::fromLatin1(c.standIn);
    EXPECT_EQ(ResolveFaceName(QString::fromLatin1(c.face)), standIn) << c.face;
    for (int style : {kFontRegular, kFontBold}) {
      const QFontInfo info(ToQFont(Font{QString::fromLatin1(c.face), -11, style}));
      EXPECT_EQ(info.family(), standIn) << c.face << " " << style;
      EXPECT_EQ(info.bold(), style == kFontBold) << c.face;
    }
  }
}

}  // namespace
}  // namespace kelmora::platform
