// The rectification window with a full table of events: its three memos
// keep one line pitch, so each event's row stands at one height in all
// three, whatever characters the symbol-font memos write.
#include <gtest/gtest.h>

#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextCursor>

#include "chartdata/life_event.h"
#include "techniques/rectification_window.h"
#include "tests/support/cast_chart.h"
#include "tests/text_layout/symbol_font_setup.h"
#include "tests/text_layout/twenty_events.h"

namespace kelmora {
namespace {

// Client y of the top of each line of a memo.
std::vector<int> RowTops(const platform::Memo& memo) {
  auto* editor = static_cast<QPlainTextEdit*>(memo.Widget());
  std::vector<int> tops;
  for (QTextBlock block = editor->document()->firstBlock(); block.isValid(); block = block.next()) {
    const QPoint inViewport = editor->cursorRect(QTextCursor(block)).topLeft();
    tops.push_back(memo.Top() + editor->viewport()->mapTo(editor, inViewport).y());
  }
  return tops;
}

TEST(RectificationRowsTest, TwentyEventsStandInLine) {
  test::RegisterBuiltSymbolFont();
  ProgramState state = test::CastChartAt("Budapest", {1980, 2, 10, 7, 45, 0});
  LifeEventTable events;
  test::FillTwentyEvents(events);
  TForm13 window(state, events);
  window.Show();
  window.BuildListing(99);

  const platform::Memo* memos[] = {window.Memo1, window.Memo2, window.Memo3};
  // The symbol-font memos write the characters a fallback face would
  // otherwise draw on a taller line.
  EXPECT_TRUE(window.Memo2->Text().contains(u';'));
  EXPECT_TRUE(window.Memo3->Text().contains(u'('));
  std::vector<int> tops[3];
  for (int m = 0; m < 3; ++m) {
    tops[m] = RowTops(*memos[m]);
    ASSERT_EQ(static_cast<size_t>(kMaxLifeEvents), tops[m].size()) << "memo " << m + 1;
  }
  const int pitch = tops[0][1] - tops[0][0];
  for (int m = 0; m < 3; ++m) {
    for (int row = 1; row < kMaxLifeEvents; ++row) {
      EXPECT_EQ(pitch, tops[m][row] - tops[m][row - 1]) << "memo " << m + 1 << " row " << row;
    }
    EXPECT_NEAR(tops[0][kMaxLifeEvents - 1], tops[m][kMaxLifeEvents - 1], 1) << "memo " << m + 1;
  }
}

}  // namespace
}  // namespace kelmora
