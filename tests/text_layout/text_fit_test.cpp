// Every window's texts in the fonts the program draws them with: each
// label, button caption, radio item, spin edit and status panel fits the
// room its control gives it, but for the few listed below, which no legible
// stand-in for the dialog face fits.
#include "tests/text_layout/text_fit.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QFile>
#include <QFontMetrics>
#include <QLabel>
#include <QRegularExpression>
#include <algorithm>
#include <memory>

#include "chartdata/life_event.h"
#include "chartdata/life_events_dialog.h"
#include "chartdata/media_window.h"
#include "chartdata/orb_window.h"
#include "chartdata/personal_data_dialog.h"
#include "chartdata/stepper_window.h"
#include "chartdata/symbol_font_window.h"
#include "chartwindow/main_window.h"
#include "chartwindow/main_window_texts.h"
#include "chartwindow/status_display.h"
#include "chartwindow/text_tables.h"
#include "platform/button.h"
#include "platform/clock.h"
#include "platform/responder.h"
#include "platform/scripted_responder.h"
#include "platform/status_bar.h"
#include "tables/tables.h"
#include "techniques/direction_date_dialog.h"
#include "techniques/mundane_state.h"
#include "techniques/mundane_window.h"
#include "techniques/mundane_window_texts.h"
#include "techniques/primary_direction_window.h"
#include "techniques/rectification_window.h"
#include "techniques/return_dialog.h"
#include "techniques/technique_state.h"
#include "techniques/transit_dialog.h"
#include "tests/chartwindow/tick_test_support.h"
#include "tests/support/cast_chart.h"
#include "tests/support/temp_drives.h"
#include "tests/text_layout/symbol_font_setup.h"
#include "tests/text_layout/twenty_events.h"
#include "tools/ephemconv/form_x.h"

namespace kelmora {
namespace {

using test::Misfit;

// Texts that no legible stand-in fits in the room their window gives them.
struct Exception {
  const char* window;
  const char* text;  // a pattern of the whole text
  const char* why;
};
constexpr Exception kExceptions[] = {
    {"TForm6", R"(\d\d\.\d)",
     "an orb of 10 or more with a half degree in a cell clicked since the dialog opened: four "
     "characters at 16 points (21 pixels) in a 30-pixel button"},
    {"TForm3", R"(( [A-J]M[A-J]){6,})",
     "the solar-ingress pairs of a day with six or more of them: each pair is three glyphs of "
     "the 13-pixel symbol font, and the 219-pixel dialog holds five after the label's left edge "
     "(the main window's line shows them whole)"},
};

bool Excepted(const Misfit& misfit) {
  for (const Exception& e : kExceptions) {
    const QRegularExpression pattern(
        QRegularExpression::anchoredPattern(QString::fromUtf8(e.text)));
    if (misfit.window == QString::fromUtf8(e.window) && pattern.match(misfit.text).hasMatch()) {
      return true;
    }
  }
  return false;
}

class TextFitTest : public platform::TempDrivesTest {
 protected:
  void SetUp() override {
    platform::TempDrivesTest::SetUp();
    test::RegisterBuiltSymbolFont();
    orbTable = defaultOrbTable;
    MakeFolder(QStringLiteral("C/Kelmora"));
    MakeFolder(QStringLiteral("C/WINDOWS/Fonts"));
    const QString built = QCoreApplication::applicationDirPath() +
                          QStringLiteral("/drives/C/WINDOWS/Fonts/Astro Symbols.ttf");
    ASSERT_TRUE(QFile::copy(built, Native(QStringLiteral("C/WINDOWS/Fonts/Astro Symbols.ttf"))));
    ASSERT_TRUE(platform::SetCurrentFolder(QStringLiteral("C:\\Kelmora")));
  }

  void Walk(platform::Form& form, const QString& name) {
    form.Show();
    for (const Misfit& m : test::TextsThatDoNotFit(form, name)) {
      if (!Excepted(m) && std::find(misfits_.begin(), misfits_.end(), m) == misfits_.end()) {
        misfits_.push_back(m);
      }
    }
  }

  std::vector<Misfit> misfits_;
  platform::ScriptedResponder responder_;
  platform::ResponderScope responderScope_{responder_};
};

TEST_F(TextFitTest, EveryTextFitsItsControl) {
  // The main window at start-up, then with each title its kind panel shows.
  ProgramState mainState;
  {
    const QDateTime moment(QDate(2024, 11, 27), QTime(23, 55, 58));
    platform::ClockScope clock([moment] { return moment; });
    TForm1 main(mainState);
    main.Create();
    main.SetBounds(0, 0, 1024, 740);
    Walk(main, QStringLiteral("TForm1"));
    QStringList titles = {QStringLiteral("Radix"), QStringLiteral("Mundán"),
                          QStringLiteral("Dekád"), QStringLiteral("Most")};
    for (int i = 1; i <= 11; ++i) titles << personarShortTitles[i];
    for (int i = 1; i <= 7; ++i) titles << returnShortTitles[i];
    for (const QString& title : titles) {
      main.StatusBar1->SetPanelText(kKindPanel, title);
      Walk(main, QStringLiteral("TForm1"));
    }
    // The side buttons' other captions.
    main.PanelButton2_Most->SetCaption(texts::kNow);
    for (const QString& view : {texts::kRadix, texts::kMundane, texts::kDecan}) {
      main.PanelButton3_Valt->SetCaption(view);
      Walk(main, QStringLiteral("TForm1"));
    }
  }

  ProgramState state = test::CastChartAt("Budapest", {1985, 2, 13, 6, 0, 0});
  TechniqueState techniques;
  MundaneState mundane;
  LifeEventTable events;
  test::FakeChartWindow port(state);
  TickHooks hooks;
  platform::Form mainForm;
  mainForm.SetBounds(100, 50, 900, 700);

  TForm2 personal(state);
  Walk(personal, QStringLiteral("TForm2"));
  TForm3 date(state, techniques);
  Walk(date, QStringLiteral("TForm3"));
  // Its verdicts and result glyphs: a tertiary direction, then solar-ingress
  // days with one to ten pairs.
  state.tertiaryMode = true;
  date.ShowResult(QStringLiteral("aBMaAQbCRbD"));
  Walk(date, QStringLiteral("TForm3"));
  state.tertiaryMode = false;
  QString pairs;
  for (const char* pair :
       {" AMB", " CMD", " EMF", " GMH", " IMJ", " BMC", " DME", " FMG", " HMI", " JMA"}) {
    pairs += QString::fromLatin1(pair);
    date.ShowResult(pairs);
    Walk(date, QStringLiteral("TForm3"));
  }
  TForm4 returns(state, techniques);
  Walk(returns, QStringLiteral("TForm4"));
  TForm5 media;
  Walk(media, QStringLiteral("TForm5"));
  TForm6 orbs;
  orbs.BuildGrid(orbTable, QStringLiteral("Astro Symbols"));
  Walk(orbs, QStringLiteral("TForm6"));
  // Every cell once clicked: the larger size that marks a changed orb.
  for (int r = 0; r < kOrbGridRows; ++r) {
    for (int c = 0; c < kOrbGridColumns; ++c) {
      if (orbs.orbButtons[r][c]) orbs.BOrbisClick(orbs.orbButtons[r][c]);
    }
  }
  // The step buttons, each once at the larger size that marks the chosen step.
  orbs.Button_minusz2Click(nullptr);
  Walk(orbs, QStringLiteral("TForm6"));
  orbs.Button_plusz1Click(nullptr);
  Walk(orbs, QStringLiteral("TForm6"));
  TForm7 stepper(state);
  Walk(stepper, QStringLiteral("TForm7"));
  TForm8 mundaneWindow(state, mundane, port, hooks);
  mundaneWindow.Open(mainForm);
  Walk(mundaneWindow, QStringLiteral("TForm8"));
  // Every verdict, and the houses' heading and confirmation at their widest.
  for (const QString& second : {texts::kVerdictDiffer, texts::kVerdictMatch}) {
    mundaneWindow.Label3szoveg1->SetCaption(texts::kVerdictFirstLine);
    mundaneWindow.Label4szoveg2->SetCaption(second);
    Walk(mundaneWindow, QStringLiteral("TForm8"));
  }
  mundaneWindow.Label3szoveg1->SetCaption(texts::kVerdictNoAxis);
  mundaneWindow.Label4szoveg2->SetCaption(QString());
  mundaneWindow.Label1Haz->SetCaption(QStringLiteral("VII") + texts::kHousesHeading);
  mundaneWindow.Label2Rendben->SetCaption(texts::kHouseMatches);
  Walk(mundaneWindow, QStringLiteral("TForm8"));
  TForm9 symbols(state);
  Walk(symbols, QStringLiteral("TForm9"));
  TForm10 lifeEvents(events);
  Walk(lifeEvents, QStringLiteral("TForm10"));
  TForm12 primary(state);
  primary.Show();
  primary.SpinEditEv1->SetValue(1900);
  primary.RebuildPrimaryDirectionList();
  Walk(primary, QStringLiteral("TForm12"));
  test::FillTwentyEvents(events);
  TForm13 rectification(state, events);
  rectification.Show();
  rectification.BuildListing(99);
  Walk(rectification, QStringLiteral("TForm13"));
  TForm14 transit(state);
  Walk(transit, QStringLiteral("TForm14"));
  ephemconv::TFormX converter;
  Walk(converter, QStringLiteral("TFormX"));

  EXPECT_EQ(std::vector<Misfit>{}, misfits_);
}

// The rectification window's orb label ends with "0," and the spin after it
// gives the hundredths: the two read as one number only when the label's
// text ends where the spin begins.
TEST_F(TextFitTest, OrbLabelReadsOnIntoTheSpin) {
  ProgramState state;
  LifeEventTable events;
  TForm13 window(state, events);
  window.Show();
  const QWidget* label = window.Label1->Widget();
  const int textWidth = QFontMetrics(label->font()).horizontalAdvance(window.Label1->Caption());
  const bool right = static_cast<const QLabel*>(label)->alignment() & Qt::AlignRight;
  const int textEnd = right ? label->x() + label->width() : label->x() + textWidth;
  EXPECT_LE(textWidth, label->width());
  EXPECT_LE(textEnd, window.SpinEdit1->Left());
  EXPECT_GE(textEnd, window.SpinEdit1->Left() - 2);
}

}  // namespace
}  // namespace kelmora
