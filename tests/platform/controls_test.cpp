/*
 * Tests the platform controls through the Qt widgets they expose and through their own methods:
 * spin edits, the combo box, memo, radio group, list box, panel, labels, menu items, tab order and
 * the control makers. Input arrives as key, focus and mouse events sent straight to those widgets,
 * or as calls such as SetValue, Pick or Click. Each handler appends to a list or bumps a counter,
 * so a test can check which changes fire an event, how many fire and in what order. Every test
 * builds its controls on a fresh form from the fixture.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTest>
#include <memory>

#include "platform/button.h"
#include "platform/combo_box.h"
#include "platform/control_makers.h"
#include "platform/form.h"
#include "platform/label.h"
#include "platform/list_box.h"
#include "platform/main_menu.h"
#include "platform/memo.h"
#include "platform/panel.h"
#include "platform/radio_group.h"
#include "platform/spin_edit.h"
#include "platform/tab_order.h"

namespace kelmora::platform {
namespace {

// Types text as key presses carrying the characters (accented letters too).
void Type(QWidget* widget, const QString& text) {
  for (const QChar c : text) {
    // Qt key codes for letters and digits equal their upper-case ASCII code, so 'b' is sent as
    // Qt::Key_B. Any character past ASCII, such as 'ö', gets key 0 and travels only in the event's
    // text, which is what the line edit inserts.
    const int key = c.unicode() < 128 ? QChar(c).toUpper().unicode() : 0;
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(c));
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, QString(c));
    // sendEvent delivers synchronously, so the control's handlers have run by the time Type
    // returns and the next character is sent.
    QApplication::sendEvent(widget, &press);
    QApplication::sendEvent(widget, &release);
  }
}

class ControlsTest : public ::testing::Test {
 protected:
  // Made anew for each test and destroyed with the fixture, so the controls of one test never meet
  // those of another.
  std::unique_ptr<Form> form = std::make_unique<Form>();
};

// --- spin edit -------------------------------------------------------------

struct SpinFixture {
  SpinEdit* spin;
  QStringList texts;  // the text at each change event
};

// Sets the minimum before the maximum, so MakeSpin(form, 10, 5) leaves the bounds the wrong way
// round, as the test with those bounds needs. The seven-argument call further down resolves to the
// control makers' MakeSpin, not to this one.
SpinFixture MakeSpin(Form* form, int min, int max) {
  SpinFixture f{new SpinEdit(form, form), {}};
  f.spin->SetMinValue(min);
  f.spin->SetMaxValue(max);
  return f;
}

TEST_F(ControlsTest, SpinValueIsTheTextAsTypedOrTheMinimum) {
  SpinFixture f = MakeSpin(form.get(), 1, 12);
  QLineEdit* edit = f.spin->LineEdit();
  struct Case {
    const char* text;
    int value;
  };
  // Value parses the whole text as an integer without clamping, so 99 and -5 read as typed. Text
  // that is not a whole number ("", a lone sign, "1.5") reads as the minimum, 1.
  const Case cases[] = {{"7", 7}, {"99", 99}, {"-5", -5}, {"", 1}, {"-", 1}, {"+", 1}, {"1.5", 1}};
  for (const Case& c : cases) {
    edit->setText(QString::fromLatin1(c.text));
    EXPECT_EQ(f.spin->Value(), c.value) << c.text;
  }
  // Typing reads as typed, even beyond the bounds.
  edit->clear();
  // keyClicks goes through the line edit's own input handling, unlike setText, which is why the
  // letter typed next is refused.
  QTest::keyClicks(edit, QStringLiteral("345"));
  EXPECT_EQ(f.spin->Value(), 345);
  // Letters cannot be typed.
  QTest::keyClicks(edit, QStringLiteral("x"));
  EXPECT_EQ(f.spin->Text(), QStringLiteral("345"));
}

TEST_F(ControlsTest, SpinHeldValueKeepsTheTypedValueInsideTheBounds) {
  SpinFixture f = MakeSpin(form.get(), 1, 12);
  QLineEdit* edit = f.spin->LineEdit();
  const struct {
    const char* text;
    int held;
  } cases[] = {{"7", 7}, {"99", 12}, {"-5", 1}, {"", 1}, {"-", 1}};
  for (const auto& c : cases) {
    edit->setText(QString::fromLatin1(c.text));
    EXPECT_EQ(f.spin->HeldValue(), c.held) << c.text;
  }
  // The last case set "-": reading HeldValue left the text as it was.
  EXPECT_EQ(f.spin->Text(), QStringLiteral("-"));  // reading changes nothing
}

TEST_F(ControlsTest, SpinHeldValueIsTheValueHeldToTheBoundsTextUntouched) {
  SpinFixture f = MakeSpin(form.get(), -12, 12);
  QLineEdit* edit = f.spin->LineEdit();
  struct Case {
    const char* text;
    int held;
  };
  const Case cases[] = {{"7", 7},  {"99", 12},         {"-99", -12},
                        {"", -12}, {"2147483647", 12}, {"-2147483648", -12}};
  for (const Case& c : cases) {
    edit->setText(QString::fromLatin1(c.text));
    EXPECT_EQ(f.spin->HeldValue(), c.held) << c.text;
    EXPECT_EQ(f.spin->Text(), QString::fromLatin1(c.text));
  }
}

TEST_F(ControlsTest, SpinValueSetByCodeIsClampedUnlessTheBoundsAreEqual) {
  SpinFixture f = MakeSpin(form.get(), 1, 12);
  f.spin->SetValue(40);
  EXPECT_EQ(f.spin->Text(), QStringLiteral("12"));
  f.spin->SetValue(-3);
  EXPECT_EQ(f.spin->Text(), QStringLiteral("1"));
  // With both bounds at 1, SetValue writes 40 as given instead of clamping it.
  f.spin->SetMaxValue(1);
  f.spin->SetValue(40);
  EXPECT_EQ(f.spin->Text(), QStringLiteral("40"));
}

TEST_F(ControlsTest, SpinChangeEventsCountEveryChangeOfTheTextOnly) {
  SpinFixture f = MakeSpin(form.get(), 0, 59);
  f.spin->OnChange = [&](QObject* sender) {
    EXPECT_EQ(sender, f.spin);
    f.texts.append(f.spin->Text());
  };
  f.spin->SetValue(5);  // code
  f.spin->SetValue(5);  // same text: nothing
  EXPECT_EQ(f.texts, QStringList({"5"}));

  f.texts.clear();
  QLineEdit* edit = f.spin->LineEdit();
  // End puts the cursor after the "5" set by code, so the typed "3" makes "53", one event.
  QTest::keyClick(edit, Qt::Key_End);
  QTest::keyClicks(edit, QStringLiteral("3"));  // typing: "53"
  QTest::keyClick(edit, Qt::Key_Up);            // arrow key: 54
  f.spin->StepDown();                           // arrow button: 53
  EXPECT_EQ(f.texts, QStringList({"53", "54", "53"}));

  f.texts.clear();
  f.spin->SetValue(59);
  // SetValue(59) fires the only event here; Up at the maximum leaves the text unchanged, so it
  // fires none.
  QTest::keyClick(edit, Qt::Key_Up);  // clamped at 59: no change, no event
  EXPECT_EQ(f.texts, QStringList({"59"}));
}

TEST_F(ControlsTest, SpinFocusOutClampsAWholeNumberOnly) {
  SpinFixture f = MakeSpin(form.get(), 1, 31);
  f.spin->OnChange = [&](QObject*) { f.texts.append(f.spin->Text()); };
  QLineEdit* edit = f.spin->LineEdit();
  edit->setText(QStringLiteral("45"));
  // A focus-out built by hand, since the edit never had focus; it clamps 45 to 31, and that write
  // is a second change event.
  QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
  QApplication::sendEvent(edit, &out);
  EXPECT_EQ(f.spin->Text(), QStringLiteral("31"));
  EXPECT_EQ(f.texts, QStringList({"45", "31"}));
  edit->setText(QStringLiteral("-"));
  QApplication::sendEvent(edit, &out);
  EXPECT_EQ(f.spin->Text(), QStringLiteral("-"));
}

TEST_F(ControlsTest, SpinBoundsTheWrongWayRoundStillClampToADefinedValue) {
  SpinFixture f = MakeSpin(form.get(), 10, 5);
  // The expected values pin the clamp order: a value below the minimum becomes 10, and any other
  // value above the maximum becomes 5. So 7 gives 10, and both 12 and 10 give 5.
  const int cases[][2] = {{7, 10}, {3, 10}, {12, 5}, {10, 5}};
  for (const auto& c : cases) {
    f.spin->SetValue(c[0]);
    EXPECT_EQ(f.spin->Text(), QString::number(c[1])) << c[0];
  }
}

TEST_F(ControlsTest, SpinHandlersMayReenter) {
  SpinFixture f = MakeSpin(form.get(), 0, 100);
  auto* other = new SpinEdit(form.get(), form.get());
  other->SetMaxValue(1000);
  QStringList log;
  // The handler evens its own value and doubles it into the other spin: the
  // runs nest, each before the write that caused it returns.
  f.spin->OnChange = [&](QObject*) {
    const int v = f.spin->Value();
    log.append(QStringLiteral("a%1").arg(v));
    if (v % 2 != 0) f.spin->SetValue(v + 1);
    other->SetValue(f.spin->Value() * 2);
  };
  other->OnChange = [&](QObject*) { log.append(QStringLiteral("b%1").arg(other->Value())); };
  // Trace: SetValue(31) runs the handler (a31); 31 is odd, so a nested SetValue(32) runs it again
  // (a32), which writes 64 into the other spin (b64). Back in the outer run, writing 32*2=64 again
  // changes no text, so no fourth entry.
  f.spin->SetValue(31);
  EXPECT_EQ(log, QStringList({"a31", "a32", "b64"}));
  EXPECT_EQ(f.spin->Value(), 32);
}

// --- combo box -------------------------------------------------------------

TEST_F(ControlsTest, ComboCompletesCaseInsensitivelyToTheFirstItemInListOrder) {
  auto* combo = new ComboBox(form.get(), form.get());
  combo->SetItems({"Budapest", "Baja", "Budaörs", "Eger"});
  int events = 0;
  combo->OnChange = [&](QObject*) { ++events; };
  QLineEdit* edit = combo->LineEdit();

  // 'b' completes to Budapest, the first item in list order, though Baja also starts with b. The
  // typed "b" keeps its case and the completed rest is selected, so the next key replaces it.
  Type(edit, QStringLiteral("b"));
  EXPECT_EQ(combo->Text(), QStringLiteral("budapest"));  // typed letters kept
  EXPECT_EQ(edit->selectedText(), QStringLiteral("udapest"));
  EXPECT_EQ(combo->ItemIndex(), 0);
  EXPECT_EQ(events, 1);

  // Only the case of a typed letter changed and the matched item is still Budapest, so the counter
  // stays at 1.
  Type(edit, QStringLiteral("U"));  // still Budapest: no event
  EXPECT_EQ(combo->Text(), QStringLiteral("bUdapest"));
  EXPECT_EQ(edit->selectedText(), QStringLiteral("dapest"));
  EXPECT_EQ(events, 1);

  // "d" and "a" still match Budapest; "ö" moves the match to Budaörs at index 2, the single new
  // event.
  Type(edit, QStringLiteral("daö"));  // Budaörs, later in the list
  EXPECT_EQ(combo->Text(), QStringLiteral("bUdaörs"));
  EXPECT_EQ(edit->selectedText(), QStringLiteral("rs"));
  EXPECT_EQ(combo->ItemIndex(), 2);
  EXPECT_EQ(events, 2);

  // Backspace deletes the selected completion "rs" and counts as a change.
  QTest::keyClick(edit, Qt::Key_Backspace);  // removes the completion
  EXPECT_EQ(combo->Text(), QStringLiteral("bUdaö"));
  EXPECT_EQ(events, 3);

  Type(edit, QStringLiteral("z"));  // fits no item
  EXPECT_EQ(combo->Text(), QStringLiteral("bUdaöz"));
  EXPECT_EQ(combo->ItemIndex(), -1);
  EXPECT_EQ(events, 4);
}

TEST_F(ControlsTest, ComboClearListKeepsTheTextClearItemsDoesNot) {
  auto* combo = new ComboBox(form.get(), form.get());
  int events = 0;
  combo->OnChange = [&](QObject*) { ++events; };
  combo->SetItems({"Astro Symbols", "AstroMidget Bold"});
  combo->Pick(1);
  events = 0;
  // ClearList empties the items but keeps the picked text, drops ItemIndex to -1 and fires
  // nothing.
  combo->ClearList();
  EXPECT_EQ(0, combo->Count());
  EXPECT_EQ(QStringLiteral("AstroMidget Bold"), combo->Text());
  EXPECT_EQ(-1, combo->ItemIndex());
  // A typed text that no item has stays as well.
  combo->SetText(QStringLiteral("   "));
  combo->AddItem(QStringLiteral("Astro Symbols"));
  combo->ClearList();
  EXPECT_EQ(QStringLiteral("   "), combo->Text());
  EXPECT_EQ(0, events);

  combo->AddItem(QStringLiteral("Astro Symbols"));
  // ClearItems, unlike ClearList, also empties the text.
  combo->ClearItems();
  EXPECT_EQ(0, combo->Count());
  EXPECT_TRUE(combo->Text().isEmpty());
}

TEST_F(ControlsTest, ComboKeepsListOrderAndFiresNothingForCodeButOnPicks) {
  auto* combo = new ComboBox(form.get(), form.get());
  // Text set before the items exist stays; SetItems does not replace it with an item.
  combo->SetText(QStringLiteral("Zalaegerszeg"));
  combo->SetItems({"Pécs", "Ajka", "Miskolc"});
  int events = 0;
  combo->OnChange = [&](QObject*) { ++events; };
  EXPECT_EQ(combo->Item(0), QStringLiteral("Pécs"));
  EXPECT_EQ(combo->Item(1), QStringLiteral("Ajka"));
  // Setting text equal to an item selects that item's index, still without an event.
  combo->SetText(QStringLiteral("Ajka"));
  EXPECT_EQ(combo->ItemIndex(), 1);
  combo->AddItem(QStringLiteral("Vác"));
  EXPECT_EQ(combo->Text(), QStringLiteral("Ajka"));
  EXPECT_EQ(events, 0);

  // Pick is the only call here that counts as a change.
  combo->Pick(2);
  EXPECT_EQ(combo->Text(), QStringLiteral("Miskolc"));
  EXPECT_EQ(events, 1);
}

// --- memo, radio group, list box, panel ---------------------------------

TEST_F(ControlsTest, MemoChangesOnlyOnADifferentText) {
  auto* memo = new Memo(form.get(), form.get());
  int events = 0;
  memo->OnChange = [&](QObject*) { ++events; };
  memo->SetText(QStringLiteral("egy"));
  // The same text twice fires once; the two Clear calls below likewise fire once, leaving the
  // count at 3 before typing.
  memo->SetText(QStringLiteral("egy"));
  EXPECT_EQ(events, 1);
  memo->AppendLine(QStringLiteral("kettő"));
  EXPECT_EQ(events, 2);
  EXPECT_EQ(memo->Lines(), QStringList({"egy", "kettő"}));
  memo->Clear();
  memo->Clear();
  EXPECT_EQ(events, 3);
  EXPECT_EQ(memo->LineCount(), 0);
  auto* editor = static_cast<QPlainTextEdit*>(memo->Widget());
  // Each of the two keystrokes changes the text, so the count goes from 3 to 5.
  QTest::keyClicks(editor, QStringLiteral("ab"));
  EXPECT_EQ(events, 5);
  EXPECT_EQ(memo->Text(), QStringLiteral("ab"));
}

TEST_F(ControlsTest, RadioGroupClicksWhenAnItemBecomesSelected) {
  auto* group = new RadioGroup(form.get(), form.get());
  group->SetItems({"Születés", "Esemény", "Most"});
  QList<int> clicks;
  group->OnClick = [&](QObject*) { clicks.append(group->ItemIndex()); };
  EXPECT_EQ(group->ItemIndex(), -1);
  group->SetItemIndex(1);   // code, another item: event
  group->SetItemIndex(1);   // same item: nothing
  group->ClickItem(2);      // user: event
  group->ClickItem(2);      // already selected: nothing
  group->SetItemIndex(-1);  // clearing: nothing
  EXPECT_EQ(group->ItemIndex(), -1);
  group->SetItemIndex(0);
  EXPECT_EQ(clicks, QList<int>({1, 2, 0}));
}

TEST_F(ControlsTest, ListBoxHasNoSelectionAsMinusOne) {
  auto* list = new ListBox(form.get(), form.get());
  int clicks = 0;
  list->OnClick = [&](QObject*) { ++clicks; };
  EXPECT_EQ(list->ItemIndex(), -1);
  list->AddItem(QStringLiteral("első"));
  list->AddItem(QStringLiteral("második"));
  EXPECT_EQ(list->ItemIndex(), -1);
  // Selecting by code fires no click; Select counts as a click.
  list->SetItemIndex(1);
  EXPECT_EQ(list->ItemIndex(), 1);
  EXPECT_EQ(clicks, 0);
  list->Select(0);
  EXPECT_EQ(list->ItemIndex(), 0);
  EXPECT_EQ(clicks, 1);
  list->SetItemIndex(-1);
  EXPECT_EQ(list->ItemIndex(), -1);
  list->SetItemIndex(0);
  list->Clear();
  EXPECT_EQ(list->ItemIndex(), -1);
  EXPECT_EQ(list->Count(), 0);
}

TEST_F(ControlsTest, PanelClicksOnlyOnItsBareSurface) {
  // Shown first, so that the mouse clicks below reach the widgets.
  form->Show();
  auto* panel = new Panel(form.get(), form.get());
  panel->SetBounds(0, 0, 100, 100);
  auto* label = new Label(form.get(), panel);
  // Width and height 0: the label sizes itself to its caption.
  label->SetBounds(10, 10, 0, 0);
  label->SetCaption(QStringLiteral("Szöveg"));
  int panelClicks = 0;
  int labelClicks = 0;
  panel->OnClick = [&](QObject*) { ++panelClicks; };
  label->OnClick = [&](QObject*) { ++labelClicks; };
  // (80, 80) lies on the panel away from the label at (10, 10), so only the panel counts this
  // click, and only the label counts the next.
  QTest::mouseClick(panel->Widget(), Qt::LeftButton, {}, QPoint(80, 80));
  QTest::mouseClick(label->Widget(), Qt::LeftButton, {}, QPoint(2, 2));
  EXPECT_EQ(panelClicks, 1);
  EXPECT_EQ(labelClicks, 1);
}

TEST_F(ControlsTest, LabelSizesToItsTextAndRunTimeControlsTakeTheParentFont) {
  Font formFont;
  formFont.name = QStringLiteral("Times New Roman");
  formFont.height = -11;
  form->SetFont(formFont);
  auto* label = new Label(form.get());
  label->SetParent(form.get());
  // The 500 by 500 size does not stand: the caption sets the width, while the left edge of 20 is
  // kept.
  label->SetBounds(20, 30, 500, 500);
  label->SetCaption(QStringLiteral("Ház ura:"));
  EXPECT_EQ(label->Left(), 20);
  EXPECT_LT(label->Width(), 100);
  const int narrow = label->Width();
  label->SetFontSize(16);  // only the size is its own
  EXPECT_GT(label->Width(), narrow);
  EXPECT_EQ(label->GetFont().name, QStringLiteral("Times New Roman"));
  EXPECT_EQ(label->GetFont().Size(), 16);
  // The size is in points; the widget's font holds it converted to pixels.
  EXPECT_EQ(label->Widget()->font().pixelSize(), PointsToPixels(16));

  // A click handler bound at run time knows its sender.
  auto* buttons = new Button(form.get(), form.get());
  auto* second = new Button(form.get(), form.get());
  QObject* clicked = nullptr;
  // One handler shared by two buttons tells them apart by the sender it receives.
  NotifyEvent handler = [&](QObject* sender) { clicked = sender; };
  buttons->OnClick = handler;
  second->OnClick = handler;
  second->Click();
  EXPECT_EQ(clicked, second);
}

// A label of a window not yet shown is sized when its size is first read or
// set, or when it shows; once shown, at every change. Either way the size is
// the one its latest text and font give, and a size set after the text
// stands until the text or font changes again.
TEST_F(ControlsTest, LabelOfAHiddenWindowIsSizedWhenItsSizeIsNeeded) {
  // Measured with the widget's own font, the one the label sizes itself by.
  auto textWidth = [](Label* label) {
    return QFontMetrics(label->Widget()->font()).horizontalAdvance(label->Caption());
  };
  auto* read = new Label(form.get(), form.get());
  read->SetCaption(QStringLiteral("a"));
  read->SetCaption(QStringLiteral("Ház ura:"));
  // Reading Width sizes the hidden label from its latest caption, not from "a".
  EXPECT_EQ(read->Width(), textWidth(read));
  // Set after the caption, this width must outlast showing the form.
  read->SetWidth(300);
  auto* shown = new Label(form.get(), form.get());
  shown->SetCaption(QStringLiteral("Uránusz"));

  form->Show();
  EXPECT_EQ(read->Widget()->width(), 300);
  EXPECT_EQ(shown->Widget()->width(), textWidth(shown));
  EXPECT_GT(shown->Widget()->height(), 0);
  // Once shown, a new caption resizes at once.
  shown->SetCaption(QStringLiteral("Uránusz és Neptunusz"));
  EXPECT_EQ(shown->Widget()->width(), textWidth(shown));
}

TEST_F(ControlsTest, MenuItemsClickWithTheirSenderAndKeepTheirCheckMark) {
  auto* menu = new MainMenu(form.get());
  MenuItem* chart = menu->AddItem(QStringLiteral("Horoszkóp"));
  QObject* sender = nullptr;
  MenuItem* open = chart->AddItem(QStringLiteral("Megnyitás"), [&](QObject* s) { sender = s; });
  MenuItem* radix = chart->AddItem(QStringLiteral("Radix"), [&](QObject*) {});
  radix->SetChecked(true);
  EXPECT_EQ(chart->Count(), 2);
  open->Click();
  EXPECT_EQ(sender, open);
  // Clicking an item that is checked leaves the check mark in place.
  radix->Click();
  EXPECT_TRUE(radix->Checked());
  open->SetEnabled(false);
  sender = nullptr;
  // A disabled item's click does not reach its handler, so sender stays null.
  open->Click();
  EXPECT_EQ(sender, nullptr);
}

// --- tab order ---------------------------------------------------------------

TEST_F(ControlsTest, TabOrderFollowsTheListNotTheCreationOrder) {
  Button* third = new Button(form.get(), form.get());
  Button* second = new Button(form.get(), form.get());
  Button* first = new Button(form.get(), form.get());
  // Created in reverse, so the order asserted below can only come from this list.
  SetTabOrder({first, second, third});
  // Tab from each button reaches the next one first (the chain may hold the
  // form's own widgets between the last and the first).
  auto nextButton = [&](QWidget* from) {
    // Walks the focus chain from one button until it comes back to it, skipping any widget that is
    // not one of the three buttons.
    for (QWidget* w = from->nextInFocusChain(); w != from; w = w->nextInFocusChain()) {
      if (w == first->Widget() || w == second->Widget() || w == third->Widget()) return w;
    }
    return from;
  };
  EXPECT_EQ(nextButton(first->Widget()), second->Widget());
  EXPECT_EQ(nextButton(second->Widget()), third->Widget());
  EXPECT_EQ(nextButton(third->Widget()), first->Widget());
}

// --- control makers -------------------------------------------------------

TEST_F(ControlsTest, MakersSetOnlyTheirOwnFontPartsAndHoldTheValueToTheBounds) {
  form->SetFont(Font{QStringLiteral("MS Sans Serif"), -11, kFontRegular, Qt::black});
  Label* plain = MakeLabel(form.get(), 8, 16, QStringLiteral("Év"));
  EXPECT_EQ(plain->Left(), 8);
  EXPECT_EQ(plain->Top(), 16);
  EXPECT_EQ(plain->GetFont().height, -11);
  EXPECT_EQ(plain->GetFont().style, kFontRegular);
  // {-13, true} gives this label its own height and bold; the form's -11 and regular apply only
  // where the maker is given no font parts.
  Label* bold = MakeLabel(form.get(), 8, 40, QStringLiteral("Nap"), {-13, true});
  EXPECT_EQ(bold->GetFont().height, -13);
  EXPECT_EQ(bold->GetFont().style, kFontBold);

  // 75 lies beyond the upper bound 59 and is held to it; the spin keeps the form's height -11 but
  // is bold and 22 pixels tall.
  SpinEdit* spin = MakeSpin(form.get(), 32, 48, 41, 0, 59, 75);
  EXPECT_EQ(spin->Value(), 59);
  EXPECT_EQ(spin->Height(), 22);
  EXPECT_EQ(spin->GetFont().height, -11);
  EXPECT_EQ(spin->GetFont().style, kFontBold);

  // The explicit width 81 stands, and the {-13} part leaves the style regular.
  Button* button = MakeButton(form.get(), 192, 216, 81, 25, QStringLiteral("Rendben"), {-13});
  EXPECT_EQ(button->Caption(), QStringLiteral("Rendben"));
  EXPECT_EQ(button->Width(), 81);
  EXPECT_EQ(button->GetFont().style, kFontRegular);
}

}  // namespace
}  // namespace kelmora::platform
