/*
 * Measures each text a form's shown controls display against the width its control leaves for it,
 * in that control's own font. TextsThatDoNotFit walks the form's direct children, picks a room by
 * control kind (label, button, radio group, spin edit, status bar) from the helpers above it, and
 * records a Misfit for each non-empty text wider than its room. Children that are not platform
 * controls, or not shown, are skipped.
 */
#include "tests/text_layout/text_fit.h"

#include <QAbstractSpinBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionFrame>
#include <QStyleOptionGroupBox>
#include <algorithm>

#include "platform/button.h"
#include "platform/label.h"
#include "platform/radio_group.h"
#include "platform/spin_edit.h"
#include "platform/status_bar.h"

namespace kelmora::test {
namespace {

// A multi-line text counts as wide as its widest line; an empty text measures 0.
int TextWidth(const QWidget* widget, const QString& text) {
  const QFontMetrics metrics(widget->font());
  int width = 0;
  for (const QString& line : text.split(QLatin1Char('\n'))) {
    width = std::max(width, metrics.horizontalAdvance(line));
  }
  return width;
}

// A control counts as shown only when it has a parent and is visible up to its window, which also
// guarantees LabelRoom a parent.
bool Shown(const platform::Control& control) {
  const QWidget* widget = control.Widget();
  return control.Visible() && widget && widget->parentWidget() &&
         widget->isVisibleTo(widget->window());
}

// An auto-sized label may grow up to the next control that starts right of
// it on its row, or its parent's right edge.
int LabelRoom(const QWidget* label) {
  const QWidget* parent = label->parentWidget();
  const QRect own = label->geometry();
  int limit = parent->width();
  for (const QObject* object : parent->children()) {
    const auto* sibling = qobject_cast<const QWidget*>(object);
    if (!sibling || sibling == label || !sibling->isVisibleTo(parent)) continue;
    const QRect other = sibling->geometry();
    // Siblings whose vertical extent overlaps the label's share its row; e.g. a label at left 8
    // with a sibling at left 120 on its row and a parent 400 wide gets 112 pixels.
    const bool sameRow = other.top() < own.top() + own.height() && own.top() < other.bottom();
    if (sameRow && other.left() > own.left()) limit = std::min(limit, other.left());
  }
  return limit - own.left();
}

int ButtonRoom(const QPushButton* button) {
  QStyleOptionButton option;
  option.initFrom(button);
  option.rect = button->rect();
  // Features are cleared so the contents rect is measured as for a plain push button.
  option.features = QStyleOptionButton::None;
  return button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button).width();
}

int RadioRoom(const QRadioButton* radio) {
  QStyleOptionButton option;
  option.initFrom(radio);
  option.rect = radio->rect();
  // The text is set so the style lays the item out with its text beside the indicator; the
  // contents rect is the part right of the indicator.
  option.text = radio->text();
  return radio->style()->subElementRect(QStyle::SE_RadioButtonContents, &option, radio).width();
}

int LineEditRoom(const QLineEdit* edit) {
  QStyleOptionFrame option;
  option.initFrom(edit);
  option.rect = edit->rect();
  // The frame width counts only when the edit draws a frame.
  option.lineWidth = edit->hasFrame()
                         ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit)
                         : 0;
  const QRect contents = edit->style()->subElementRect(QStyle::SE_LineEditContents, &option, edit);
  const QMargins margins = edit->textMargins();
  constexpr int kLineEditSideMargin = 2;  // QLineEdit's own, each side
  // From the style's contents rect the text margins and the edit's 2-pixel inner margin on each
  // side are taken off; a 60-pixel contents rect with no text margins leaves 56.
  return contents.width() - margins.left() - margins.right() - 2 * kLineEditSideMargin;
}

}  // namespace

std::vector<Misfit> TextsThatDoNotFit(const platform::Form& form, const QString& window) {
  std::vector<Misfit> misfits;
  // Empty texts never misfit, and a text exactly as wide as its room fits.
  auto check = [&](const QString& text, int width, int room) {
    if (!text.isEmpty() && width > room) misfits.push_back({window, text, width, room});
  };
  for (QObject* child : form.children()) {
    auto* control = dynamic_cast<platform::Control*>(child);
    if (!control || !Shown(*control)) continue;
    QWidget* widget = control->Widget();
    if (auto* label = dynamic_cast<platform::Label*>(control)) {
      const QString text = label->Caption();
      // An auto-sized label may grow toward its neighbour; any other label has only its own width.
      check(text, TextWidth(widget, text), label->AutoSize() ? LabelRoom(widget) : widget->width());
    } else if (dynamic_cast<platform::Button*>(control)) {
      auto* button = static_cast<QPushButton*>(widget);
      check(button->text(), TextWidth(button, button->text()), ButtonRoom(button));
    } else if (auto* group = dynamic_cast<platform::RadioGroup*>(control)) {
      auto* box = static_cast<QGroupBox*>(widget);
      for (const QRadioButton* radio : box->findChildren<QRadioButton*>()) {
        if (radio->isVisibleTo(box)) {
          check(radio->text(), TextWidth(radio, radio->text()), RadioRoom(radio));
        }
      }
      // The caption sits in the frame's top edge, between its corners.
      check(group->Caption(), TextWidth(box, group->Caption()), box->width() - 16);
    } else if (auto* spin = dynamic_cast<platform::SpinEdit*>(control)) {
      // The bounds and the current text are all measured in the inner line edit's font against the
      // one room that edit gives.
      const QLineEdit* edit = widget->findChild<QLineEdit*>();
      const int room = LineEditRoom(edit);
      for (const QString& text :
           {QString::number(spin->MinValue()), QString::number(spin->MaxValue()), spin->Text()}) {
        check(text, TextWidth(edit, text), room);
      }
    } else if (auto* bar = dynamic_cast<platform::StatusBar*>(control)) {
      // The last panel reaches to the window's edge.
      for (int i = 0; i + 1 < bar->PanelCount(); ++i) {
        check(bar->PanelText(i), TextWidth(widget, bar->PanelText(i)), bar->PanelTextRoom(i));
      }
    }
  }
  // Misfits come back in the order the children were walked.
  return misfits;
}

}  // namespace kelmora::test
