// The orb dialog through its command: the grid it is given, the cells'
// steps, the reloads, "Rendben" all or nothing, the grid freed at every
// closing, and the chart on screen recomputed after every closing.
#include <gtest/gtest.h>

#include <cmath>

#include "chartwindow/chart_refresh.h"
#include "chartwindow/window_placement.h"
#include "platform/button.h"
#include "platform/label.h"
#include "platform/number_text.h"
#include "tables/tables.h"
#include "tests/chartdata/settings_test_support.h"

namespace kelmora {
namespace {

using platform::Button;
using platform::Form;

class OrbDialogTest : public test::SettingsWindowsTest {
 protected:
  // Opens the dialog from the menu and runs `script` while it is shown; the
  // script must close it.
  void Open(const std::function<void(TForm6&)>& script) {
    responder_.onModalShown = [this, script](Form& shown) {
      ASSERT_EQ(orbs_.get(), &shown);
      script(*orbs_);
    };
    form_->Orbisok1->Click();
    responder_.onModalShown = nullptr;
  }
  static Button* Cell(TForm6& dialog, int row, int column) {
    return dialog.orbButtons[row][column];
  }
  static QString CaptionOf(TForm6& dialog, int row, int column) {
    return Cell(dialog, row, column)->Caption();
  }
  static int SizeOf(const platform::Control* control) { return control->GetFont().Size(); }
};

TEST_F(OrbDialogTest, FirstOpeningShowsTheGridAndStepsTheCells) {
  TForm1& form = Start();
  EXPECT_TRUE(form.Orbisok1->Enabled());
  EXPECT_TRUE(form.PanelButton5Orbis->Enabled());
  orbTable[1][1] = 0.5;  // Ascendant, 0 degrees
  orbTable[3][2] = 0;    // Sun, 30 degrees
  const OrbTable stored = orbTable;

  // Placed with its size before the showing.
  const WindowPosition centred = CentreOn({100, 50, 995, 717}, orbs_->Width(), orbs_->Height());
  Open([&](TForm6& d) {
    EXPECT_EQ(QStringLiteral("Orbis beállítása"), d.Caption());
    EXPECT_EQ(353, d.ClientWidth());
    EXPECT_EQ(426, d.ClientHeight());
    EXPECT_EQ(d.Button_Rendben1, d.DefaultButton());
    // Centred on the main window.
    EXPECT_EQ(centred.left, d.Left());
    EXPECT_EQ(centred.top, d.Top());

    int cells = 0;
    for (int r = 0; r < kOrbGridRows; ++r) {
      for (int c = 0; c < kOrbGridColumns; ++c) {
        Button* cell = Cell(d, r, c);
        EXPECT_EQ(OrbGridHasCell(r, c), cell != nullptr) << r << "," << c;
        if (!cell) continue;
        ++cells;
        EXPECT_EQ(platform::FloatToStr(orbTable[r + 1][c + 1]), cell->Caption());
        EXPECT_EQ(39 + 32 * c, cell->Left());
        EXPECT_EQ(62 + 26 * r, cell->Top());
        EXPECT_EQ(10, SizeOf(cell));
      }
    }
    EXPECT_EQ(100, cells);
    EXPECT_EQ(QStringLiteral("15"), CaptionOf(d, 2, 0));
    EXPECT_EQ(QStringLiteral("Asc"), d.orbLabels[0]->Caption());
    EXPECT_EQ(QStringLiteral("Ariel"), d.orbLabels[1]->GetFont().name);
    EXPECT_EQ(QStringLiteral("A"), d.orbLabels[2]->Caption());
    EXPECT_EQ(QStringLiteral("J"), d.orbLabels[11]->Caption());
    EXPECT_EQ(state_->symbolFontName, d.orbLabels[11]->GetFont().name);
    EXPECT_EQ(QStringLiteral("M"), d.orbLabels[12]->Caption());
    EXPECT_EQ(QStringLiteral("W"), d.orbLabels[20]->Caption());
    EXPECT_EQ(45 + 32 * 8, d.orbLabels[20]->Left());
    EXPECT_EQ(42, d.orbLabels[20]->Top());
    EXPECT_EQ(65 + 26 * 11, d.orbLabels[11]->Top());

    // Both step buttons at the form's size, the step +0.5 all the same.
    EXPECT_EQ(8, SizeOf(d.Button_plusz1));
    EXPECT_EQ(8, SizeOf(d.Button_minusz2));
    Cell(d, 0, 3)->Click();  // 5
    EXPECT_EQ(QStringLiteral("5.5"), CaptionOf(d, 0, 3));
    EXPECT_EQ(16, SizeOf(Cell(d, 0, 3)));
    Cell(d, 0, 3)->Click();
    d.Button_minusz2->Click();
    EXPECT_EQ(8, SizeOf(d.Button_plusz1));
    EXPECT_EQ(16, SizeOf(d.Button_minusz2));
    Cell(d, 0, 3)->Click();
    EXPECT_EQ(QStringLiteral("5.5"), CaptionOf(d, 0, 3));
    // Never below 0.
    Cell(d, 0, 0)->Click();
    EXPECT_EQ(QStringLiteral("0"), CaptionOf(d, 0, 0));
    Cell(d, 2, 1)->Click();
    EXPECT_EQ(QStringLiteral("0"), CaptionOf(d, 2, 1));
    EXPECT_EQ(16, SizeOf(Cell(d, 2, 1)));
    Cell(d, 2, 1)->Click();
    EXPECT_EQ(QStringLiteral("0"), CaptionOf(d, 2, 1));

    // "Előzö beállítás": the stored orbs again, at the built size.
    d.Button_vissza3->Click();
    EXPECT_EQ(QStringLiteral("5"), CaptionOf(d, 0, 3));
    EXPECT_EQ(QStringLiteral("0.5"), CaptionOf(d, 0, 0));
    EXPECT_EQ(10, SizeOf(Cell(d, 0, 3)));
    Cell(d, 4, 4)->Click();
    d.Button_Megsem1->Click();
  });
  EXPECT_FALSE(orbs_->Visible());
  for (int row = 1; row <= 12; ++row) {
    for (int aspect = 1; aspect <= 9; ++aspect) {
      EXPECT_EQ(stored[row][aspect], orbTable[row][aspect]);
    }
  }

  // The step and the step buttons' sizes outlive the closing; the edits do
  // not.
  Open([&](TForm6& d) {
    EXPECT_EQ(16, SizeOf(d.Button_minusz2));
    EXPECT_EQ(QStringLiteral("5"), CaptionOf(d, 4, 4));
    EXPECT_EQ(10, SizeOf(Cell(d, 4, 4)));
    Cell(d, 0, 3)->Click();
    EXPECT_EQ(QStringLiteral("4.5"), CaptionOf(d, 0, 3));
    d.Button_plusz1->Click();
    EXPECT_EQ(16, SizeOf(d.Button_plusz1));
    EXPECT_EQ(8, SizeOf(d.Button_minusz2));
    d.Close();  // the close box
  });
  EXPECT_EQ(stored[1][4], orbTable[1][4]);
}

TEST_F(OrbDialogTest, DefaultsThenRendbenStoreAllAndTheChartFollows) {
  Start();
  for (int row = 1; row <= 12; ++row) {
    for (int aspect = 1; aspect <= 9; ++aspect) {
      if (OrbGridHasCell(row - 1, aspect - 1)) orbTable[row][aspect] = 1;
    }
  }
  // "Rendben" without a change stores the same values again.
  Open([](TForm6& d) { d.Button_Rendben1->Click(); });
  EXPECT_EQ(1, orbTable[12][9]);
  EXPECT_EQ(0, orbTable[1][2]);

  Open([](TForm6& d) {
    d.Button_vissza4->Click();
    EXPECT_EQ(QStringLiteral("15"), d.orbButtons[2][0]->Caption());
    d.Button_Rendben1->Click();
  });
  for (int row = 1; row <= 12; ++row) {
    for (int aspect = 1; aspect <= 9; ++aspect) {
      EXPECT_EQ(defaultOrbTable[row][aspect], orbTable[row][aspect]) << row << "," << aspect;
    }
  }
  // The aspects on screen are those of the built-in orbs.
  ProgramState expected;
  expected.chart = state_->chart;
  expected.shown = state_->shown;
  RunChartSteps(expected, RefreshStart::kSeparations, RefreshTexts::kWhole);
  for (int i = 1; i <= kBodyCount; ++i) {
    for (int j = 1; j <= kBodyCount; ++j) {
      EXPECT_EQ(expected.shown.aspectGlyphs[i][j], state_->shown.aspectGlyphs[i][j]);
    }
  }
  // Next opening shows what was stored.
  Open([](TForm6& d) {
    EXPECT_EQ(QStringLiteral("15"), d.orbButtons[2][0]->Caption());
    d.Button_Megsem1->Click();
  });
}

TEST_F(OrbDialogTest, ACaptionThatIsNoNumberStoresNothingAndKeepsTheDialogOpen) {
  Start();
  const OrbTable stored = orbTable;
  Open([&](TForm6& d) {
    d.orbButtons[2][0]->Click();                            // 15.5, before the bad cell
    d.orbButtons[5][5]->SetCaption(QStringLiteral("5,5"));  // another separator
    d.Button_Rendben1->Click();
    EXPECT_TRUE(d.Visible());
    EXPECT_EQ(stored[3][1], orbTable[3][1]);
    ASSERT_FALSE(responder_.messages.empty());
    EXPECT_TRUE(responder_.messages.back().text.contains(QStringLiteral("5,5")));
    // A reload writes every caption anew; then "Rendben" reads them all.
    d.Button_vissza3->Click();
    d.orbButtons[2][0]->Click();
    d.Button_Rendben1->Click();
  });
  EXPECT_EQ(15.5, orbTable[3][1]);
  EXPECT_EQ(stored[6][6], orbTable[6][6]);
}

TEST_F(OrbDialogTest, EveryClosingFreesTheGridAndRefreshesTheChart) {
  TForm1& form = Start();
  const int fixedButtons = CountOf<Button>(*orbs_);
  EXPECT_EQ(6, fixedButtons);
  EXPECT_EQ(0, CountOf<platform::Label>(*orbs_));
  for (int opening = 0; opening < 6; ++opening) {
    state_->paintSuppressed = true;
    Open([&](TForm6& d) {
      EXPECT_EQ(fixedButtons + 100, CountOf<Button>(d));
      EXPECT_EQ(21, CountOf<platform::Label>(d));
      switch (opening % 3) {
        case 0:
          d.Button_Megsem1->Click();
          break;
        case 1:
          d.Close();
          break;
        default:
          d.Button_Rendben1->Click();
          break;
      }
    });
    EXPECT_EQ(fixedButtons, CountOf<Button>(*orbs_));
    EXPECT_EQ(0, CountOf<platform::Label>(*orbs_));
    for (int r = 0; r < kOrbGridRows; ++r) {
      for (int c = 0; c < kOrbGridColumns; ++c) EXPECT_EQ(nullptr, orbs_->orbButtons[r][c]);
    }
    EXPECT_EQ(nullptr, orbs_->orbLabels[20]);
    // The refresh ran, whichever way the dialog closed.
    EXPECT_FALSE(state_->paintSuppressed) << opening;
  }
  // "Orbis" on the side panel runs the same command.
  responder_.modalForms.clear();
  state_->paintSuppressed = true;
  form.PanelButton5Orbis->Click();
  ASSERT_EQ(1u, responder_.modalForms.size());
  EXPECT_EQ(orbs_.get(), responder_.modalForms[0]);
  EXPECT_FALSE(state_->paintSuppressed);
  EXPECT_EQ(0, CountOf<platform::Label>(*orbs_));
}

TEST_F(OrbDialogTest, RefreshRecomputesTheChartOnScreenNotAsideCastsLeftovers) {
  Start(QDateTime(QDate(1987, 6, 21), QTime(14, 30, 0)));
  // The chart on screen is stopped and its texts are those of a whole refresh.
  state_->clockRunning = false;
  const RulerState rulers = state_->rulers;
  const ShownChart shown = state_->shown;
  const BodyHouses houses = state_->chart.planetHouses;
  ASSERT_FALSE(rulers.houseRulerText.isEmpty());

  // A side cast (a solar return for a life event, a listing) leaves its own
  // cusps and longitudes in the work variables.
  for (int h = 1; h <= kCuspCount; ++h) {
    state_->chart.houseCusps[h] = std::fmod(state_->chart.houseCusps[h] + 97.0, 360.0);
  }
  for (int b = 1; b <= kBodyCount; ++b) {
    state_->chart.planetLongitudes[b] =
        std::fmod(state_->chart.planetLongitudes[b] + 41.0 * b, 360.0);
  }
  Open([](TForm6& d) { d.Button_Megsem1->Click(); });

  EXPECT_EQ(rulers.houseRulerText, state_->rulers.houseRulerText);
  EXPECT_EQ(rulers.mundaneRulerText, state_->rulers.mundaneRulerText);
  for (int b = 1; b <= kBodyCount; ++b) {
    EXPECT_EQ(shown.shownPlanetLongitudes[b], state_->shown.shownPlanetLongitudes[b]);
    EXPECT_EQ(houses[b], state_->chart.planetHouses[b]);
    for (int j = 1; j <= kBodyCount; ++j) {
      EXPECT_EQ(shown.aspectGlyphs[b][j], state_->shown.aspectGlyphs[b][j]);
    }
  }
  for (int h = 1; h <= kCuspCount; ++h) {
    EXPECT_EQ(shown.shownHouseCusps[h], state_->shown.shownHouseCusps[h]);
  }
}

}  // namespace
}  // namespace kelmora
