// The primary-direction list as the memo lays it out: each column's hits
// stand under their heading, whatever the house glyph before them.
#include <gtest/gtest.h>

#include <QAbstractTextDocumentLayout>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextLayout>
#include <QTextLine>

#include "techniques/primary_direction_window.h"
#include "tests/support/cast_chart.h"
#include "tests/text_layout/symbol_font_setup.h"

namespace kelmora {
namespace {

struct ListCase {
  const char* place;
  ClockTime birth;
  int startYear;
};

// A Szeged morning chart, a Budapest noon chart and a Budapest chart listed
// from 1900, whose first line comes before any solar return: no house glyph.
constexpr ListCase kCharts[] = {
    {"Szeged", {1961, 4, 12, 9, 7, 0}, 1975},
    {"Budapest", {1990, 2, 10, 12, 0, 0}, 1989},
    {"Budapest", {1985, 2, 13, 6, 0, 0}, 1900},
};

// The column a line writes in, from its blanks after the house glyph.
int ColumnOf(const QString& line, int* hitsStart) {
  int i = 14;  // "YYYY.MM.DD.   "
  while (i < line.size() && line[i] != u' ') ++i;
  int blanks = 0;
  while (i + blanks < line.size() && line[i + blanks] == u' ') ++blanks;
  *hitsStart = i + blanks;
  switch (blanks) {
    case 5:
      return 0;
    case 20:
      return 1;
    case 32:
      return 2;
    case 46:
      return 3;
    default:
      return -1;
  }
}

TEST(PrimaryDirectionColumnsTest, HitsStandUnderTheirHeadings) {
  test::RegisterBuiltSymbolFont();
  for (const ListCase& c : kCharts) {
    SCOPED_TRACE(c.place + QStringLiteral(" %1").arg(c.birth.year).toStdString());
    ProgramState state = test::CastChartAt(c.place, c.birth);
    TForm12 window(state);
    window.Show();
    window.SpinEditEv1->SetValue(c.startYear);
    window.SpinEditHo1->SetValue(1);
    window.SpinEditNap1->SetValue(1);
    window.RebuildPrimaryDirectionList();
    const QStringList lines = window.Memo1->Lines();
    ASSERT_FALSE(lines.isEmpty());

    const platform::Label* headings[] = {window.Label2, window.Label3, window.Label4,
                                         window.Label5};
    auto* editor = static_cast<QPlainTextEdit*>(window.Memo1->Widget());
    const int rightEdge = window.Memo1->Left() + window.Memo1->Width();
    QTextBlock block = editor->document()->firstBlock();
    for (const QString& line : lines) {
      SCOPED_TRACE(line.toStdString());
      ASSERT_TRUE(block.isValid());
      int hitsStart = 0;
      const int column = ColumnOf(line, &hitsStart);
      ASSERT_GE(column, 0);
      const QTextLayout* layout = block.layout();
      const QTextLine first = layout->lineForTextPosition(hitsStart);
      const QTextLine last = layout->lineForTextPosition(static_cast<int>(line.size()));
      ASSERT_EQ(first.lineNumber(), last.lineNumber()) << "the hits wrap";
      // Client x of a text position of the line.
      auto clientX = [&](int position) {
        QTextCursor cursor(block);
        cursor.setPosition(block.position() + position);
        const QPoint inViewport = editor->cursorRect(cursor).topLeft();
        return window.Memo1->Left() + editor->viewport()->mapTo(editor, inViewport).x();
      };
      const int start = clientX(hitsStart);
      const int end = clientX(static_cast<int>(line.size()));
      const int heading = headings[column]->Left();
      const int next = column < 3 ? headings[column + 1]->Left() : rightEdge;
      EXPECT_GE(start, heading - 6) << "column " << column + 1;
      EXPECT_LT(end, next) << "column " << column + 1;
      block = block.next();
    }
  }
}

}  // namespace
}  // namespace kelmora
