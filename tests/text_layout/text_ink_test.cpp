// The results the dialogs show are copied down by hand: drawn in their
// control's font, every character of them keeps its ink and every blank its
// gap, so "08:08:42" never reads "0808:42" nor "42 GMT" "42GMT".
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QTextLayout>
#include <QWidget>
#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "chartdata/life_event.h"
#include "platform/edit.h"
#include "platform/list_box.h"
#include "platform/memo.h"
#include "platform/spin_edit.h"
#include "techniques/rectification_window.h"
#include "techniques/return_dialog.h"
#include "techniques/technique_state.h"
#include "techniques/transit_dialog.h"
#include "tests/support/cast_chart.h"
#include "tests/text_layout/symbol_font_setup.h"

namespace kelmora {
namespace {

constexpr int kMargin = 4;
// A pixel at least this dark is ink; lighter ones are the soft edges of
// smoothed glyphs, or paper.
constexpr int kInk = 160;

// A first and a last column, both included.
using Columns = std::pair<int, int>;

// One line of text drawn black on white as its control draws it: in the
// control's font, by a painter with the defaults a widget paints with; and
// each of its characters drawn alone where the line puts it, to tell whose
// ink is whose.
class DrawnLine {
 public:
  DrawnLine(const QFont& font, const QString& text) : font_(font), text_(text) {
    const QFontMetrics metrics(font);
    size_ = QSize(metrics.horizontalAdvance(text) + 2 * kMargin, metrics.height() + 2 * kMargin);
    baseline_ = kMargin + metrics.ascent();
    layout_.setText(text);
    layout_.setFont(font);
    layout_.beginLayout();
    layout_.createLine();
    layout_.endLayout();
    line_ = Draw([&](QPainter& p) { p.drawText(kMargin, baseline_, text); });
  }

  // The first and last column of the character's own ink; empty when it
  // has none.
  std::optional<Columns> InkColumns(int index) const {
    const QImage alone =
        Draw([&](QPainter& p) { p.drawText(QPointF(X(index), baseline_), QString(text_[index])); });
    std::optional<Columns> columns;
    for (int col = 0; col < alone.width(); ++col) {
      for (int y = 0; y < alone.height(); ++y) {
        if (qGray(alone.pixel(col, y)) < kInk) {
          if (!columns) columns = std::pair(col, col);
          columns->second = col;
          break;
        }
      }
    }
    return columns;
  }

  // The columns whose middle lies within the character's advance.
  Columns Band(int index) const {
    return {static_cast<int>(std::ceil(X(index) - 0.5)),
            static_cast<int>(std::ceil(X(index + 1) - 0.5)) - 1};
  }

  // Whether every pixel is black or white, as in the chart's drawing.
  bool BlackAndWhite() const {
    for (int y = 0; y < line_.height(); ++y) {
      for (int x = 0; x < line_.width(); ++x) {
        const int gray = qGray(line_.pixel(x, y));
        if (gray != 0 && gray != 255) return false;
      }
    }
    return true;
  }

  // The drawing as rows of darkness digits (0 black), '.' for paper.
  std::string Picture() const {
    std::string picture;
    for (int y = 0; y < line_.height(); ++y) {
      for (int x = 0; x < line_.width(); ++x) {
        const int gray = qGray(line_.pixel(x, y));
        picture += gray >= 240 ? '.' : char('0' + gray * 10 / 256);
      }
      picture += '\n';
    }
    return picture;
  }

 private:
  qreal X(int index) const { return kMargin + layout_.lineAt(0).cursorToX(index); }

  QImage Draw(const std::function<void(QPainter&)>& draw) const {
    QImage image(size_, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(font_);
    painter.setPen(Qt::black);
    draw(painter);
    return image;
  }

  QFont font_;
  QString text_;
  QSize size_;
  int baseline_ = 0;
  QTextLayout layout_;
  QImage line_;
};

struct InkCase {
  const char* where;
  const QWidget* control;
  QString text;
};

TEST(TextInkTest, EveryCharacterKeepsItsInkAndEveryBlankItsGap) {
  test::RegisterBuiltSymbolFont();
  ProgramState state = test::CastChartAt("Budapest", {1961, 3, 5, 8, 8, 42});
  TechniqueState techniques;
  LifeEventTable events;
  TForm4 returns(state, techniques);
  TForm13 rectification(state, events);
  TForm14 transit(state);

  const InkCase cases[] = {
      {"return list (TForm4.ListBox1)", returns.ListBox1->Widget(),
       QStringLiteral("1993.06.18. 08:08:42 GMT")},
      {"personar list (TForm14.ListBox1)", transit.ListBox1->Widget(),
       QStringLiteral("1994.10.03. 19:41:15 GMT")},
      {"rectification events (TForm13.Memo1)", rectification.Memo1->Widget(),
       QStringLiteral("1. 1979.06.01. Érettségi")},
      {"date in an edit (TForm14.Edit1)", transit.Edit1->Widget(), QStringLiteral("1994.10.03.")},
      {"year in a spin edit (TForm4.SpinEditEv1)", returns.SpinEditEv1->Widget(),
       QStringLiteral("1994")},
  };
  for (const InkCase& c : cases) {
    SCOPED_TRACE(c.where);
    const DrawnLine line(c.control->font(), c.text);
    const int length = static_cast<int>(c.text.size());
    std::vector<std::optional<Columns>> inks;
    for (int i = 0; i < length; ++i) inks.push_back(line.InkColumns(i));
    for (int i = 0; i < length; ++i) {
      const QChar ch = c.text[i];
      const std::string what = "'" + QString(ch).toStdString() + "' at " + std::to_string(i);
      const bool blank = ch == QLatin1Char(' ');
      const bool point = ch == QLatin1Char(':') || ch == QLatin1Char('.');
      if (!blank) {
        EXPECT_TRUE(inks[i]) << what << " has no ink\n" << line.Picture();
      }
      if (!blank && !point) continue;
      // Its column band: the columns whose middle lies in its advance.
      const Columns band = line.Band(i);
      for (int j = 0; j < length; ++j) {
        if (j == i || !inks[j]) continue;
        const bool enters = inks[j]->first <= band.second && inks[j]->second >= band.first;
        EXPECT_FALSE(enters) << "the ink of '" << QString(c.text[j]).toStdString() << "' at " << j
                             << " enters the band of " << what << " (columns " << band.first << ".."
                             << band.second << ")\n"
                             << line.Picture();
      }
      // The glyph after a colon or period keeps a column off its ink, so
      // "06.01" never reads "06J01".
      if (point && inks[i] && i + 1 < length && inks[i + 1]) {
        EXPECT_GE(inks[i + 1]->first - inks[i]->second, 2)
            << "the glyph after " << what << " touches it\n"
            << line.Picture();
      }
    }
  }
}

// The symbol-font memos lose nothing in black and white: they keep the
// glyphs the chart wheel draws, beside the smoothed texts of the dialog face.
TEST(TextInkTest, SymbolFontMemosKeepTheChartsGlyphs) {
  test::RegisterBuiltSymbolFont();
  ProgramState state;
  LifeEventTable events;
  TForm13 rectification(state, events);
  const QString hits = QStringLiteral("3. SH(08:07:52) MA(08:08:33)");
  for (const platform::Memo* memo : {rectification.Memo2, rectification.Memo3}) {
    EXPECT_TRUE(DrawnLine(memo->Widget()->font(), hits).BlackAndWhite());
  }
  EXPECT_FALSE(DrawnLine(rectification.Memo1->Widget()->font(), QStringLiteral("1. 1979.06.01."))
                   .BlackAndWhite());
}

}  // namespace
}  // namespace kelmora
