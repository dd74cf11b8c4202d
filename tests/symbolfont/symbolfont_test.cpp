// The built symbol font: it is where the program looks for it, Qt registers
// it as "Astro Symbols", and each letter the chart windows use draws the
// astrological glyph meant for it.
#include <gtest/gtest.h>

#include <QFile>
#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRawFont>
#include <cmath>
#include <memory>

namespace {

const QString kFontPath = QStringLiteral(KELMORA_SYMBOL_FONT);
const QString kSourcePath = QStringLiteral(KELMORA_SYMBOL_SOURCE_FONT);
const QString kFamily = QStringLiteral("Astro Symbols");

struct Letter {
  char letter;
  char32_t source;  // code point of the glyph in the source font
};

// Bodies, signs, aspects, Roman-numeral strokes, the separator and the
// characters used as they are (the lists' dates, times and punctuation).
constexpr Letter kLetters[] = {
    {'A', 0x2609}, {'B', 0x263D}, {'C', 0x263F}, {'D', 0x2640}, {'E', 0x2642}, {'F', 0x2643},
    {'G', 0x2644}, {'H', 0x2645}, {'I', 0x2646}, {'J', 0x2647}, {'a', 0x2648}, {'b', 0x2649},
    {'c', 0x264A}, {'d', 0x264B}, {'e', 0x264C}, {'f', 0x264D}, {'g', 0x264E}, {'h', 0x264F},
    {'i', 0x2650}, {'j', 0x2651}, {'k', 0x2652}, {'l', 0x2653}, {'M', 0x260C}, {'N', 0x26BA},
    {'O', 0x2220}, {'P', 0x26B9}, {'R', 0x25A1}, {'S', 0x25B3}, {'T', 0x26BC}, {'V', 0x26BB},
    {'W', 0x260D}, {'w', 'I'},    {'v', 'V'},    {'x', 'X'},    {'Q', '|'},    {'0', '0'},
    {'1', '1'},    {'2', '2'},    {'3', '3'},    {'4', '4'},    {'5', '5'},    {'6', '6'},
    {'7', '7'},    {'8', '8'},    {'9', '9'},    {'+', '+'},    {'.', '.'},    {' ', ' '},
    {'-', '-'},    {';', ';'},    {':', ':'},    {'(', '('},    {')', ')'},    {'|', '|'},
};

// Advances the font sets itself, in units of its 2048-unit em; 0: the
// source's.
int AdvanceUnits(char letter) {
  if (letter == ' ') return 605;
  if (letter >= '0' && letter <= '9') return 1350;
  return 0;
}

class SymbolFontTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    if (QGuiApplication::instance() == nullptr) {
      static int argc = 1;
      static char name[] = "symbolfont_test";
      static char* argv[] = {name, nullptr};
      app_ = std::make_unique<QGuiApplication>(argc, argv);
    }
    font_id_ = QFontDatabase::addApplicationFont(kFontPath);
  }
  static void TearDownTestSuite() {
    if (font_id_ != -1) QFontDatabase::removeApplicationFont(font_id_);
    font_id_ = -1;
    // Qt must be shut down before static destruction.
    app_.reset();
  }

  static quint32 glyphOf(const QRawFont& font, char32_t code) {
    const QString text = QString::fromUcs4(&code, 1);
    const QList<quint32> glyphs = font.glyphIndexesForString(text);
    return glyphs.size() == 1 ? glyphs[0] : 0;
  }

  static QImage render(const QFont& font, const QString& text) {
    QImage image(64, 64, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::TextAntialiasing, false);
    painter.setPen(Qt::black);
    painter.setFont(font);
    painter.drawText(image.rect(), Qt::AlignCenter, text);
    return image;
  }

  static QFont pixelFont(const QString& family) {
    QFont font(family);
    font.setPixelSize(40);
    font.setStyleStrategy(QFont::NoAntialias);
    return font;
  }

  static inline std::unique_ptr<QGuiApplication> app_;
  static inline int font_id_ = -1;
};

TEST_F(SymbolFontTest, IsBuiltIntoTheFontsFolderAndRegistersAsAstroSymbols) {
  ASSERT_TRUE(QFile::exists(kFontPath)) << kFontPath.toStdString();
  EXPECT_TRUE(kFontPath.endsWith(QStringLiteral("/drives/C/WINDOWS/Fonts/Astro Symbols.ttf")));
  ASSERT_NE(font_id_, -1);
  EXPECT_EQ(QFontDatabase::applicationFontFamilies(font_id_), QStringList{kFamily});
  EXPECT_EQ(QFontInfo(pixelFont(kFamily)).family(), kFamily);
}

TEST_F(SymbolFontTest, SunGlyphDiffersFromTheFallbackFontsLetter) {
  ASSERT_NE(font_id_, -1);
  const QImage symbol = render(pixelFont(kFamily), QStringLiteral("A"));
  const QImage plain = render(pixelFont(QStringLiteral("DejaVu Sans")), QStringLiteral("A"));
  QImage blank(symbol.size(), symbol.format());
  blank.fill(Qt::white);
  EXPECT_NE(symbol, blank);
  EXPECT_NE(plain, blank);
  EXPECT_NE(symbol, plain);
}

TEST_F(SymbolFontTest, EveryLetterDrawsTheSourceGlyphMeantForIt) {
  ASSERT_NE(font_id_, -1);
  const QRawFont font(kFontPath, 64, QFont::PreferNoHinting);
  const QRawFont source(kSourcePath, 64, QFont::PreferNoHinting);
  ASSERT_TRUE(font.isValid());
  ASSERT_TRUE(source.isValid());
  const QFontMetrics metrics(pixelFont(kFamily));

  for (const Letter& l : kLetters) {
    SCOPED_TRACE(std::string("letter '") + l.letter + "'");
    EXPECT_TRUE(font.supportsCharacter(QChar(l.letter)));
    EXPECT_TRUE(metrics.inFont(QChar(l.letter)));
    const quint32 glyph = glyphOf(font, static_cast<char32_t>(l.letter));
    const quint32 expected = glyphOf(source, l.source);
    ASSERT_NE(glyph, 0u);
    ASSERT_NE(expected, 0u);
    const QPainterPath path = font.pathForGlyph(glyph);
    const QPainterPath sourcePath = source.pathForGlyph(expected);
    EXPECT_EQ(path.isEmpty(), l.letter == ' ');
    const QPointF sourceAdvance = source.advancesForGlyphIndexes(QList<quint32>{expected})[0];
    const QPointF advance = font.advancesForGlyphIndexes(QList<quint32>{glyph})[0];
    const int units = AdvanceUnits(l.letter);
    if (units == 0) {
      EXPECT_TRUE(path == sourcePath);  // same outline, point by point
      EXPECT_EQ(advance, sourceAdvance);
    } else {
      // The list's blank and digits: their own advance, the source's outline
      // centred in it (64 px to 2048 units: exact in binary).
      const qreal wanted = units * 64.0 / 2048;
      EXPECT_EQ(advance, QPointF(wanted, 0));
      const qreal shift = std::floor((units - sourceAdvance.x() * 32) / 2) / 32;
      EXPECT_TRUE(path == sourcePath.translated(shift, 0));
    }
  }
}

// Every text the program writes in the font comes out on one line pitch: no
// glyph reaches beyond the ascent or the descent.
TEST_F(SymbolFontTest, EveryGlyphWithinOneLine) {
  ASSERT_NE(font_id_, -1);
  const QRawFont font(kFontPath, 2048, QFont::PreferNoHinting);
  for (const Letter& l : kLetters) {
    SCOPED_TRACE(std::string("letter '") + l.letter + "'");
    const QRectF box =
        font.pathForGlyph(glyphOf(font, static_cast<char32_t>(l.letter))).boundingRect();
    EXPECT_LE(-box.top(), font.ascent());
    EXPECT_LE(box.bottom(), font.descent());
  }
}

}  // namespace
