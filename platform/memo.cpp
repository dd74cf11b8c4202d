#include "platform/memo.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPlainTextEdit>

namespace kelmora::platform {
namespace {

QPlainTextEdit* Editor(QWidget* widget) { return static_cast<QPlainTextEdit*>(widget); }

class ClickFilter : public QObject {
 public:
  explicit ClickFilter(Memo* memo) : QObject(memo), memo_(memo) {}
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
      memo_->Click();
    }
    return false;
  }

 private:
  Memo* memo_;
};

}  // namespace

Memo::Memo(Form* owner) : Control(owner) {
  auto* editor = new QPlainTextEdit();
  editor->resize(185, 89);
  editor->setTabChangesFocus(true);
  SetWidget(editor);
  SetScrollBars(ScrollBars::None);
  editor->viewport()->installEventFilter(new ClickFilter(this));
  QObject::connect(editor, &QPlainTextEdit::textChanged, this, [this] {
    if (!programChange_) Fire(OnChange);
  });
}

Memo::Memo(Form* owner, ParentRef parent) : Memo(owner) { SetParent(parent); }

QString Memo::Text() const { return Editor(Widget())->toPlainText(); }

void Memo::ReplaceText(const std::function<void()>& change) {
  programChange_ = true;
  change();
  programChange_ = false;
  Fire(OnChange);
}

void Memo::SetText(const QString& text) {
  if (text == Text()) return;
  ReplaceText([&] { Editor(Widget())->setPlainText(text); });
}

void Memo::AppendLine(const QString& line) {
  ReplaceText([&] { Editor(Widget())->appendPlainText(line); });
}

QStringList Memo::Lines() const {
  const QString text = Text();
  if (text.isEmpty()) return {};
  return text.split(QLatin1Char('\n'));
}

int Memo::LineCount() const { return static_cast<int>(Lines().size()); }

QString Memo::Line(int index) const { return Lines().value(index); }

void Memo::SetScrollBars(ScrollBars bars) {
  scrollBars_ = bars;
  auto* editor = Editor(Widget());
  const bool horizontal = bars == ScrollBars::Horizontal || bars == ScrollBars::Both;
  const bool vertical = bars == ScrollBars::Vertical || bars == ScrollBars::Both;
  editor->setHorizontalScrollBarPolicy(horizontal ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
  editor->setVerticalScrollBarPolicy(vertical ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
  // A horizontal scroll bar means long lines run on instead of wrapping.
  editor->setLineWrapMode(wordWrap_ && !horizontal ? QPlainTextEdit::WidgetWidth
                                                   : QPlainTextEdit::NoWrap);
}

void Memo::SetWordWrap(bool wrap) {
  wordWrap_ = wrap;
  SetScrollBars(scrollBars_);
}

void Memo::SetReadOnly(bool readOnly) { Editor(Widget())->setReadOnly(readOnly); }

}  // namespace kelmora::platform
