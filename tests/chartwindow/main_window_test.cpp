// The main window built offscreen on temporary drives with a fixed clock:
// start-up, the chart refresh in its forms, painting and resizing, the side
// memo, the close query and the menus.

#include "chartwindow/main_window.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QImage>
#include <algorithm>
#include <memory>

#include "chartwindow/chart_drawing.h"
#include "chartwindow/font_probe.h"
#include "chartwindow/main_window_texts.h"
#include "chartwindow/ruler_state.h"
#include "chartwindow/status_display.h"
#include "chartwindow/text_tables.h"
#include "engine/day_numbers.h"
#include "engine/recompute.h"
#include "platform/clock.h"
#include "platform/drives.h"
#include "platform/image_canvas.h"
#include "platform/recording_canvas.h"
#include "platform/scripted_responder.h"
#include "platform/windows1250.h"
#include "tables/tables.h"
#include "tests/support/temp_drives.h"

namespace kelmora {
namespace {

using platform::DialogResult;

QDateTime Moment(int year, int month, int day, int hour, int minute, int second) {
  return QDateTime(QDate(year, month, day), QTime(hour, minute, second));
}

// Element by element, through nested tables.
template <typename T>
bool Same(const T& a, const T& b) {
  return a == b;
}
template <typename T, int Low, int High>
bool Same(const IndexedArray<T, Low, High>& a, const IndexedArray<T, Low, High>& b) {
  for (int i = Low; i <= High; ++i) {
    if (!Same(a[i], b[i])) return false;
  }
  return true;
}

int32_t DayNumber(int32_t year, int32_t month, int32_t day) {
  return DayNumberOfDate(year, month, day);
}

// The chart of a moment at a place, computed step by step on the engine with
// the derived texts at their points: what a refresh has to give.
struct ReferenceChart {
  ProgramState state;
  explicit ReferenceChart(const ClockTime& time, const char* place = "Budapest") {
    state.chart.chartTime = time;
    state.chart.chartPlaceName = place;
    Run(kDayNumberStep);
  }
  // The steps from `first` on, over the chart of another.
  ReferenceChart(const ProgramState& base, int first) {
    state.chart = base.chart;
    state.shown = base.shown;
    Run(first);
  }
  void Run(int first) {
    RunRecomputeSteps(state.chart, state.shown, first, kConjunctionStep);
    PrepareRulership(state.chart, state.shown, state.rulers);
    RunRecomputeSteps(state.chart, state.shown, kAspectDirectionStep, kPlanetHouseStep);
    BuildRulerSentences(state.chart, state.shown, state.rulers);
    BuildDecanLists(state.shown, state.decans);
  }
};

void ExpectSameChart(const ProgramState& expected, const ProgramState& actual) {
  EXPECT_TRUE(Same(expected.shown.shownHouseCusps, actual.shown.shownHouseCusps));
  EXPECT_TRUE(Same(expected.shown.shownPlanetLongitudes, actual.shown.shownPlanetLongitudes));
  EXPECT_TRUE(Same(expected.shown.shownSeparations, actual.shown.shownSeparations));
  EXPECT_TRUE(Same(expected.shown.aspectGlyphs, actual.shown.aspectGlyphs));
  EXPECT_TRUE(Same(expected.shown.conjunctionGroups, actual.shown.conjunctionGroups));
  EXPECT_TRUE(Same(expected.shown.aspectDirections, actual.shown.aspectDirections));
  EXPECT_TRUE(Same(expected.chart.planetHouses, actual.chart.planetHouses));
  EXPECT_TRUE(Same(expected.rulers.rulershipTable, actual.rulers.rulershipTable));
  EXPECT_EQ(expected.rulers.houseRulerText, actual.rulers.houseRulerText);
  EXPECT_EQ(expected.rulers.mundaneRulerText, actual.rulers.mundaneRulerText);
  EXPECT_TRUE(Same(expected.decans.decanGlyphs, actual.decans.decanGlyphs));
  // The work matrix ends as the direction marks.
  EXPECT_TRUE(Same(actual.shown.aspectDirections, actual.chart.aspectMatrix));
}

bool AllWhite(const QImage& image) {
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (image.pixel(x, y) != qRgb(255, 255, 255)) return false;
    }
  }
  return true;
}

// Any dark pixel within two pixels of (x, y).
bool DarkNear(const QImage& image, int x, int y) {
  for (int dy = -2; dy <= 2; ++dy) {
    for (int dx = -2; dx <= 2; ++dx) {
      if (qGray(image.pixel(x + dx, y + dy)) < 128) return true;
    }
  }
  return false;
}

class MainWindowTest : public platform::TempDrivesTest {
 protected:
  void SetUp() override {
    platform::TempDrivesTest::SetUp();
    orbTable = defaultOrbTable;
    MakeFolder(QStringLiteral("C/Kelmora"));
    ASSERT_TRUE(platform::SetCurrentFolder(QStringLiteral("C:\\Kelmora")));
  }
  void TearDown() override {
    form_.reset();
    platform::TempDrivesTest::TearDown();
  }

  // Puts the bundled symbol font into the temporary drive C's font folder.
  void InstallSymbolFont() {
    const QString built = QCoreApplication::applicationDirPath() +
                          QStringLiteral("/drives/C/WINDOWS/Fonts/Astro Symbols.ttf");
    MakeFolder(QStringLiteral("C/WINDOWS/Fonts"));
    ASSERT_TRUE(QFile::copy(built, Native(QStringLiteral("C/WINDOWS/Fonts/Astro Symbols.ttf"))));
  }

  // Creates the main window with the clock standing at `moment`.
  TForm1& Start(const QDateTime& moment = Moment(2024, 5, 7, 9, 5, 3)) {
    form_.reset();
    state_ = std::make_unique<ProgramState>();
    platform::ClockScope clock([moment] { return moment; });
    form_ = std::make_unique<TForm1>(*state_);
    form_->Create();
    return *form_;
  }

  platform::ScriptedResponder responder_;
  platform::ResponderScope responderScope_{responder_};
  std::unique_ptr<ProgramState> state_;
  std::unique_ptr<TForm1> form_;
};

TEST_F(MainWindowTest, StartUpShowsTheChartOfTheMomentAtBudapest) {
  TForm1& form = Start();
  const ProgramState& s = *state_;
  const ClockTime start{2024, 5, 7, 9, 5, 3};

  EXPECT_EQ(start, s.chart.chartTime);
  EXPECT_EQ(start, s.chart.radixTime);
  EXPECT_EQ(start, s.stoppedChartTime);
  EXPECT_EQ(2024, s.enteredDate.year);
  EXPECT_EQ(7, s.enteredDate.day);
  EXPECT_EQ(9, s.enteredTime.hour);
  EXPECT_EQ(3, s.enteredTime.second);
  EXPECT_EQ(5, s.directionTargetDate.month);
  EXPECT_EQ(7, s.queryDate.day);
  EXPECT_EQ("Budapest", s.chart.chartPlaceName);
  EXPECT_EQ(1, s.chart.chartTimeZone);
  EXPECT_EQ(1, s.chart.chartDaylightSaving);
  EXPECT_EQ(171000, s.chart.chartLatitude);
  EXPECT_EQ(68640, s.chart.chartLongitude);
  EXPECT_EQ('N', s.chart.chartLatitudeLetter);
  EXPECT_EQ('E', s.chart.chartLongitudeLetter);
  EXPECT_EQ(DayNumber(2024, 5, 7), s.chart.chartDayNumber);  // UT 07:05, the same day
  ExpectSameChart(ReferenceChart(start).state, s);
  EXPECT_FALSE(s.rulers.houseRulerText.isEmpty());

  // The status bar as the start-up example reads, the ARMC from the chart.
  const platform::StatusBar& bar = *form.StatusBar1;
  ASSERT_EQ(7, bar.PanelCount());
  const int widths[] = {49, 90, 150, 135, 150, 90, 750};
  for (int i = 0; i < 7; ++i) EXPECT_EQ(widths[i], bar.PanelWidth(i)) << i;
  EXPECT_EQ("Radix", bar.PanelText(kKindPanel));
  EXPECT_EQ("Most", bar.PanelText(kNamePanel));
  EXPECT_EQ("2024.05.07. 09:05:03 ZN", bar.PanelText(kDateTimePanel));
  EXPECT_EQ("Budapest", bar.PanelText(kPlacePanel));
  EXPECT_EQ(QStringLiteral("19°4'K  47°30'É"), bar.PanelText(kCoordinatesPanel));
  EXPECT_EQ(MakeChartStatusTexts(start, "ZN", false, s.chart).armc, bar.PanelText(kArmcPanel));
  EXPECT_EQ(QString(), bar.PanelText(kSpacerPanel));

  EXPECT_EQ("Kelmora", form.Caption());
  EXPECT_EQ(QStringLiteral("Állj"), form.PanelButton2_Most->Caption());
  EXPECT_EQ(QStringLiteral("Mundán"), form.PanelButton3_Valt->Caption());
  EXPECT_EQ(QString(), form.Memo1->Text());
  EXPECT_EQ(QString(), s.chartName);
  EXPECT_EQ("ZN", s.timeStandardLabel);
  EXPECT_EQ(0, s.timeStandardIndex);
  EXPECT_EQ(250, form.Timer1->Interval());
  EXPECT_TRUE(form.Timer1->Enabled());

  // The start values.
  EXPECT_TRUE(s.clockRunning);
  EXPECT_EQ(0, s.clockTicks);
  EXPECT_EQ(kRadixView, s.chartView);
  EXPECT_FALSE(s.printing);
  EXPECT_FALSE(s.paintSuppressed);  // cleared by the first drawing
  EXPECT_TRUE(s.memoAtBottom);
  EXPECT_EQ(400, s.banner.marqueeTicks);
  EXPECT_EQ(0, s.banner.bannerIndex);
  EXPECT_TRUE(s.personalDataCancelled && s.directionDialogCancelled && s.transitDialogCancelled);
  EXPECT_FALSE(s.chartStepped || s.derivedChartShown || s.recalcPending || s.mundaneSearchDone ||
               s.mundaneWindowOpen || s.mediaMarqueeOn || s.primaryDirectionsActive ||
               s.rectificationActive);

  // Laid out for the default client area and drawn, the panel filled.
  EXPECT_EQ(987, form.ClientWidth());
  EXPECT_EQ(680, form.ClientHeight());
  EXPECT_EQ(360, s.geometry.wheelCentreX);
  EXPECT_EQ(340, s.geometry.wheelCentreY);
  EXPECT_EQ(272, s.geometry.wheelRadius);
  EXPECT_TRUE(DarkNear(form.BackingImage(), 360, 340 - 272));
  const double sun = s.shown.shownPlanetLongitudes[kSun];
  EXPECT_EQ("A", form.Labels[1]->Caption());
  EXPECT_EQ(QString(QLatin1Char(signGlyphLetters[SignOfLongitude(sun)])),
            form.Labels[2]->Caption());
  EXPECT_EQ(SignPositionText(sun), form.Labels[3]->Caption());
  EXPECT_EQ("I", form.Labels[31]->Caption());
  EXPECT_EQ(SignPositionText(s.shown.shownHouseCusps[1]), form.Labels[33]->Caption());
  EXPECT_EQ(0, responder_.messages.size());  // nothing went wrong on the way
}

TEST_F(MainWindowTest, StartUpDatesAroundMidnightSummerTimeAndTheEphemerisEnd) {
  struct Case {
    QDateTime moment;
    ClockTime chartTime;
    int32_t stoppedYear;
    int32_t dayNumber;
    int32_t daylightSaving;
  };
  const Case cases[] = {
      // 10:00 summer time is 08:00 UT, the same day.
      {Moment(2024, 7, 1, 10, 0, 0), {2024, 7, 1, 10, 0, 0}, 2024, DayNumber(2024, 7, 1), 1},
      // 00:30 zone time is 23:30 UT of the day before.
      {Moment(2024, 1, 15, 0, 30, 0), {2024, 1, 15, 0, 30, 0}, 2024, DayNumber(2024, 1, 14), 0},
      // After the ephemeris the chart is clamped to 2078; the copies keep the date as read.
      {Moment(2081, 3, 5, 12, 0, 0), {2078, 3, 5, 12, 0, 0}, 2081, DayNumber(2078, 3, 5), 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.moment.toString(Qt::ISODate).toStdString());
    Start(c.moment);
    EXPECT_EQ(c.chartTime, state_->chart.chartTime);
    EXPECT_EQ(c.chartTime, state_->chart.radixTime);
    EXPECT_EQ(c.chartTime.year, state_->enteredDate.year);
    EXPECT_EQ(c.stoppedYear, state_->stoppedChartTime.year);
    EXPECT_EQ(c.stoppedYear, state_->directionTargetDate.year);
    EXPECT_EQ(c.stoppedYear, state_->queryDate.year);
    EXPECT_EQ(c.dayNumber, state_->chart.chartDayNumber);
    EXPECT_EQ(c.daylightSaving, state_->chart.chartDaylightSaving);
    ExpectSameChart(ReferenceChart(c.chartTime).state, *state_);
  }
}

TEST_F(MainWindowTest, SymbolFaceFromTheFontFolderAndTheLabelFaces) {
  Start();
  EXPECT_EQ('C', state_->fontDrive);
  EXPECT_EQ("AstroMidget Bold", state_->symbolFontName);

  InstallSymbolFont();
  TForm1& form = Start();
  EXPECT_EQ("Astro Symbols", state_->symbolFontName);
  for (int n = 1; n <= 48; ++n) {
    EXPECT_EQ(SidePanelLabelFace(n, "Astro Symbols"), form.Labels[n]->GetFont().name) << n;
  }
  EXPECT_EQ("Astro Symbols", form.Labels[1]->GetFont().name);
  EXPECT_EQ("Ariel", form.Labels[3]->GetFont().name);
  EXPECT_EQ("Ariel", form.Labels[31]->GetFont().name);
  EXPECT_EQ("Astro Symbols", form.Labels[32]->GetFont().name);
  // Only the face differs from the window's font.
  EXPECT_EQ(-11, form.Labels[1]->GetFont().height);
}

TEST_F(MainWindowTest, BannerFileReadSkippedOrMissing) {
  // Two lines, then an empty one that ends the banner.
  MakeFile(QStringLiteral("C/Kelmora/Kelmora.txt"),
           platform::ToWindows1250(QStringLiteral("Üdvözlet\r\nMásodik sor\r\n\r\nHarmadik\r\n")));
  Start();
  EXPECT_EQ(QStringLiteral("Üdvözlet ").repeated(23), state_->banner.bannerLines[1]);
  EXPECT_EQ(QStringLiteral("Második sor ").repeated(17), state_->banner.bannerLines[2]);
  EXPECT_EQ(QString(), state_->banner.bannerLines[3]);
  EXPECT_EQ(QString(), state_->banner.bannerText);

  // A banner that cannot be read (a folder of that name) and a missing one:
  // the slots stay empty and start-up goes on to the drawn chart.
  for (bool folder : {true, false}) {
    NewDrivesRoot();
    MakeFolder(folder ? QStringLiteral("C/Kelmora/Kelmora.txt") : QStringLiteral("C/Kelmora"));
    ASSERT_TRUE(platform::SetCurrentFolder(QStringLiteral("C:\\Kelmora")));
    TForm1& form = Start();
    for (int i = 1; i <= kBannerSlots; ++i) EXPECT_EQ(QString(), state_->banner.bannerLines[i]);
    EXPECT_FALSE(state_->paintSuppressed) << folder;
    EXPECT_EQ("Radix", form.StatusBar1->PanelText(kKindPanel)) << folder;
    EXPECT_EQ(0, responder_.messages.size()) << folder;
  }
}

TEST_F(MainWindowTest, RefreshFormsRecastTheChartOfTheirOwnSteps) {
  TForm1& form = Start();
  ProgramState& s = *state_;
  const QString startDateText = form.StatusBar1->PanelText(kDateTimePanel);

  // The clock form: 30 February is normalised into chartTime, the status bar
  // shows it, and everything is recast; a stale day number is not a start.
  s.chart.chartTime = {2023, 2, 30, 14, 30, 0};
  s.chart.chartDayNumber = 0;
  s.chart.chartTimeZone = 5;
  s.paintSuppressed = true;
  form.RefreshChart(RefreshOptions::ClockForm());
  const ClockTime march2{2023, 3, 2, 14, 30, 0};
  EXPECT_EQ(march2, s.chart.chartTime);
  EXPECT_EQ(1, s.chart.chartTimeZone);
  EXPECT_EQ("2023.03.02. 14:30:00 ZN", form.StatusBar1->PanelText(kDateTimePanel));
  ExpectSameChart(ReferenceChart(march2).state, s);
  EXPECT_FALSE(s.paintSuppressed);

  // The full view form: the day number of the date as it stands, which is
  // not written back; no status text.
  form.StatusBar1->SetPanelText(kDateTimePanel, startDateText);
  s.chart.chartTime = {2023, 2, 30, 14, 30, 0};
  form.RefreshChart(RefreshOptions::FullViewForm());
  EXPECT_EQ((ClockTime{2023, 2, 30, 14, 30, 0}), s.chart.chartTime);
  EXPECT_EQ(startDateText, form.StatusBar1->PanelText(kDateTimePanel));
  ExpectSameChart(ReferenceChart(march2).state, s);

  // The short view form keeps the ruler texts of the last whole refresh and
  // rebuilds the decans; an unknown place casts for Budapest's values.
  const RulerState rulers = s.rulers;
  const ClockTime later{2030, 11, 20, 6, 0, 0};
  s.chart.chartTime = later;
  s.chart.chartPlaceName = "Sehol";
  form.RefreshChart(RefreshOptions::ShortViewForm());
  const ReferenceChart expected(later, "Sehol");
  EXPECT_EQ("Sehol", s.chart.chartPlaceName);
  EXPECT_EQ(171000, s.chart.chartLatitude);
  EXPECT_TRUE(Same(expected.state.shown.shownPlanetLongitudes, s.shown.shownPlanetLongitudes));
  EXPECT_TRUE(Same(expected.state.decans.decanGlyphs, s.decans.decanGlyphs));
  EXPECT_TRUE(Same(expected.state.shown.aspectDirections, s.chart.aspectMatrix));
  EXPECT_EQ(rulers.houseRulerText, s.rulers.houseRulerText);
  EXPECT_EQ(rulers.mundaneRulerText, s.rulers.mundaneRulerText);
  EXPECT_TRUE(Same(rulers.rulershipTable, s.rulers.rulershipTable));
  EXPECT_NE(expected.state.rulers.houseRulerText, s.rulers.houseRulerText);
}

TEST_F(MainWindowTest, RefreshFromTheCuspsAndFromTheSeparations) {
  TForm1& form = Start();
  ProgramState& s = *state_;
  const ReferenceChart start(s.chart.chartTime);

  // From the separations: new orbs, the same cusps and longitudes whatever
  // the chart time says now.
  s.chart.chartTime = {1990, 1, 1, 0, 0, 0};
  for (int row = 1; row <= 12; ++row) {
    for (int aspect = 1; aspect <= 9; ++aspect) orbTable[row][aspect] = 0;
  }
  form.RefreshChart(RefreshOptions::FromSeparations());
  EXPECT_TRUE(Same(start.state.shown.shownHouseCusps, s.shown.shownHouseCusps));
  EXPECT_TRUE(Same(start.state.shown.shownPlanetLongitudes, s.shown.shownPlanetLongitudes));
  ExpectSameChart(ReferenceChart(start.state, kSeparationStep).state, s);
  EXPECT_FALSE(Same(start.state.shown.aspectGlyphs, s.shown.aspectGlyphs));

  // From the cusps with a latitude of the recast chart's own: the cusps are
  // for that latitude, chartLatitude stays.
  orbTable = defaultOrbTable;
  const ClockTime moment{2001, 8, 12, 20, 15, 0};
  s.chart.chartTime = moment;
  RunChartTimeSteps(s.chart, true);
  RefreshOptions options = RefreshOptions::FromHouseCusps(true);
  options.houseLatitude = 180000;
  form.RefreshChart(options);
  EXPECT_EQ(171000, s.chart.chartLatitude);
  ChartState own;
  own.chartTime = moment;
  own.chartPlaceName = "Budapest";
  ShownChart ownShown;
  RunRecomputeSteps(own, ownShown, kDayNumberStep, kSiderealTimeStep);
  own.chartLatitude = 180000;
  RunHouseCuspStep(own, ownShown);
  EXPECT_TRUE(Same(ownShown.shownHouseCusps, s.shown.shownHouseCusps));
  EXPECT_FALSE(Same(ReferenceChart(moment).state.shown.shownHouseCusps, s.shown.shownHouseCusps));
}

TEST_F(MainWindowTest, PaintDrawsNothingWhileSuppressedAndResizeDraws) {
  TForm1& form = Start();
  ProgramState& s = *state_;

  s.paintSuppressed = true;
  const WheelGeometry stale{1.0, 1, 2, 3, 4, 5};
  s.geometry = stale;
  form.Refresh();
  EXPECT_TRUE(AllWhite(form.BackingImage()));
  EXPECT_EQ(stale, s.geometry);

  s.paintSuppressed = false;
  form.Refresh();
  EXPECT_FALSE(AllWhite(form.BackingImage()));
  EXPECT_EQ(360, s.geometry.wheelCentreX);
  EXPECT_EQ(272, s.geometry.wheelRadius);

  // A paint after a drawing in the mundane view lays the wheel out anew.
  s.chartView = kMundaneView;
  form.Refresh();
  EXPECT_EQ(340, s.geometry.wheelCentreY);
  EXPECT_EQ(272, s.geometry.wheelRadius);
  s.chartView = kRadixView;

  // A resize draws at the new size whatever the flag, and clears it.
  s.paintSuppressed = true;
  form.SetClientWidth(801);
  form.SetClientHeight(601);
  EXPECT_FALSE(s.paintSuppressed);
  EXPECT_EQ(320, s.geometry.wheelCentreX);
  EXPECT_EQ(300, s.geometry.wheelCentreY);
  EXPECT_EQ(240, s.geometry.wheelRadius);
  EXPECT_DOUBLE_EQ(static_cast<double>(s.shown.shownHouseCusps[1] * kPi / 180),
                   s.geometry.wheelRotation);
  EXPECT_EQ(801, form.BackingImage().width());
  EXPECT_TRUE(DarkNear(form.BackingImage(), 320, 300 - 240));

  // Not wider than high: centred, no side wheels.
  form.SetClientWidth(600);
  form.SetClientHeight(800);
  EXPECT_EQ(300, s.geometry.wheelCentreX);
  EXPECT_EQ(400, s.geometry.wheelCentreY);
  EXPECT_EQ(240, s.geometry.wheelRadius);
}

// The first show brings start-up's drawing to the screen without drawing the
// chart again (a drawing lays the wheel out anew, so a stale layout stays),
// and it shows what a repaint would: the symbol font and the side-panel
// faces included.
TEST_F(MainWindowTest, FirstShowShowsStartUpsDrawingAsARepaintWould) {
  InstallSymbolFont();
  TForm1& form = Start();
  ProgramState& s = *state_;
  const WheelGeometry drawn = s.geometry;
  const WheelGeometry stale{1.0, 1, 2, 3, 4, 5};
  s.geometry = stale;
  form.Show();
  EXPECT_EQ(stale, s.geometry);
  const QImage shown = form.BackingImage().copy();
  ASSERT_FALSE(AllWhite(shown));

  form.Invalidate();
  form.Refresh();
  EXPECT_EQ(drawn, s.geometry);
  EXPECT_TRUE(shown == form.BackingImage());
}

// A resize leaves the same picture and the same geometry whether its inner
// paint drew the chart or paints were held, in every view.
TEST_F(MainWindowTest, AResizeDrawsTheSameWhetherOrNotItsPaintDrew) {
  TForm1& form = Start();
  ProgramState& s = *state_;
  int width = 801;
  for (const int32_t view : {kRadixView, kMundaneView, kDecanView}) {
    s.chartView = view;
    QImage images[2];
    WheelGeometry geometries[2];
    for (const bool held : {false, true}) {
      form.SetClientWidth(++width);
      form.SetClientHeight(601);
      s.paintSuppressed = held;
      form.SetClientWidth(801);  // the one resize under test
      EXPECT_FALSE(s.paintSuppressed);
      images[held] = form.BackingImage().copy();
      geometries[held] = s.geometry;
    }
    EXPECT_TRUE(images[0] == images[1]) << view;
    EXPECT_EQ(geometries[0], geometries[1]) << view;
    form.Refresh();
    EXPECT_TRUE(images[0] == form.BackingImage()) << view;
  }
}

// The window's drawings share one painter; the picture is the one that a
// painter for each line and text gives, in every view.
TEST_F(MainWindowTest, TheWindowShowsWhatTheDrawingGivesOnAPlainImage) {
  InstallSymbolFont();
  TForm1& form = Start();
  ProgramState& s = *state_;
  for (const int32_t view : {kRadixView, kMundaneView, kDecanView}) {
    s.chartView = view;
    form.Refresh();
    QImage plain(form.BackingImage().size(), QImage::Format_RGB32);
    plain.fill(Qt::white);
    platform::ImageCanvas canvas(&plain);
    DrawChart(canvas, s);
    EXPECT_TRUE(plain == form.BackingImage()) << view;
  }
}

TEST_F(MainWindowTest, SideMemoTogglesBetweenItsTwoLayouts) {
  TForm1& form = Start();
  platform::Memo& memo = *form.Memo1;
  auto expectLayout = [&](bool bottom) {
    EXPECT_EQ(bottom, state_->memoAtBottom);
    EXPECT_EQ(bottom ? 600 : 144, memo.Top());
    EXPECT_EQ(bottom ? 281 : 737, memo.Height());
    EXPECT_EQ(0, memo.Left());
    EXPECT_EQ(49, memo.Width());
  };
  expectLayout(true);
  form.Panel1->OnClick(form.Panel1);  // a click on the panel's bare surface
  expectLayout(false);
  memo.Click();
  expectLayout(true);
  memo.SetText(QStringLiteral("jegyzet"));  // a change of the text
  expectLayout(false);
  memo.SetText(QStringLiteral("jegyzet"));  // the same text: no change
  expectLayout(false);
  memo.Clear();
  expectLayout(true);
  // The buttons and labels stay where they are.
  EXPECT_EQ(120, form.PanelButton7Tercier->Top());
  EXPECT_EQ(148, form.Labels[1]->Top());
  EXPECT_EQ(162, form.Labels[3]->Top());
  EXPECT_EQ(568, form.Labels[46]->Top());
  EXPECT_EQ(7, form.Labels[46]->Left());
  EXPECT_EQ(31, form.Labels[47]->Left());
}

TEST_F(MainWindowTest, ClosingAsksAndOnlyYesCloses) {
  TForm1& form = Start();
  struct Case {
    bool stepped;
    DialogResult answer;
    bool closes;
    const char* title;
  };
  const Case cases[] = {
      {false, DialogResult::No, false, "Kilépés"},
      {false, DialogResult::Yes, true, "Kilépés"},
      {true, DialogResult::No, false, "Kilépés és adatok mentése"},
      {true, DialogResult::Yes, true, "Kilépés és adatok mentése"},
  };
  for (const Case& c : cases) {
    responder_.messages.clear();
    state_->chartStepped = c.stepped;
    responder_.messageAnswers = {c.answer};
    bool canClose = !c.closes;
    form.FormCloseQuery(canClose);
    EXPECT_EQ(c.closes, canClose);
    ASSERT_EQ(1, responder_.messages.size());
    EXPECT_EQ(QStringLiteral("Valóban ki akar lépni?"), responder_.messages[0].text);
    EXPECT_EQ(QString::fromUtf8(c.title), responder_.messages[0].caption);
    EXPECT_EQ(platform::MessageButtons::YesNo, responder_.messages[0].buttons);
    EXPECT_EQ(platform::MessageIcon::Question, responder_.messages[0].icon);
  }

  // The menu command "Kilépés": No keeps the window, Yes closes it.
  state_->chartStepped = false;
  form.Show();
  const ClockTime before = state_->chart.chartTime;
  responder_.messageAnswers = {DialogResult::No};
  form.Kilepes1->Click();
  EXPECT_TRUE(form.Visible());
  EXPECT_EQ(before, state_->chart.chartTime);
  responder_.messageAnswers = {DialogResult::Yes};
  form.Kilepes1->Click();
  EXPECT_FALSE(form.Visible());
}

TEST_F(MainWindowTest, MenusAndPanelButtons) {
  TForm1& form = Start();
  struct Entry {
    platform::MenuItem* item;
    const char* caption;
    bool enabled;
  };
  const Entry entries[] = {
      {form.Horoszkop1, "Horoszkóp", true},
      {form.Szemely_adatok1, "Személyi adatok", false},
      {form.Uj1, "Új", false},
      {form.Megnyitas1, "Megnyitás", false},
      {form.Mentes1, "Mentés", false},
      {form.Nyomtat1, "Nyomtat", true},
      {form.Nyomtato_beallitas1, "Nyomtatóbeállítás", true},
      {form.Kilepes1, "Kilépés", true},
      {form.Nezet1, "Nézet", true},
      {form.Horizont1, "Horizont", true},
      {form.Mundan1, "Mundán", true},
      {form.Dekad1, "Dekád", true},
      {form.Progressziok1, "Progressziók", true},
      {form.Revolucio1, "Revolúció", true},
      {form.returnItems[1], "Szolár", false},
      {form.returnItems[7], "Szaturnusz Rev", false},
      {form.Personar1, "Personar", true},
      {form.personarItems[1], "Asc Pers", false},
      {form.personarItems[11], "Plutó Pers", false},
      {form.Primer1, "Primer direkció", false},
      {form.Tercier1, "Tercier direkció", false},
      {form.Szolaringresszio11, "Szolár ingresszió", false},
      {form.Beallitasok1, "Beállítások", true},
      {form.Orbisok1, "Orbisok", false},
      {form.Radixlepteto1, "Léptet", false},
      {form.Mundnhzaspontosts1, "Mundánházas pontosítás", false},
      {form.Szimbolumok1, "Szimbólumok", false},
  };
  for (const Entry& e : entries) {
    ASSERT_NE(nullptr, e.item) << e.caption;
    EXPECT_EQ(QString::fromUtf8(e.caption), e.item->Caption());
    EXPECT_EQ(e.enabled, e.item->Enabled()) << e.caption;
  }
  // The order of the menus and of their items.
  ASSERT_EQ(4, form.MainMenu1->Count());
  EXPECT_EQ(form.Horoszkop1, form.MainMenu1->Item(0));
  EXPECT_EQ(form.Beallitasok1, form.MainMenu1->Item(3));
  ASSERT_EQ(7, form.Horoszkop1->Count());
  EXPECT_EQ(form.Szemely_adatok1, form.Horoszkop1->Item(0));
  EXPECT_EQ(form.Kilepes1, form.Horoszkop1->Item(6));
  ASSERT_EQ(5, form.Progressziok1->Count());
  EXPECT_EQ(7, form.Revolucio1->Count());
  EXPECT_EQ(11, form.Personar1->Count());
  EXPECT_EQ(form.Szolaringresszio11, form.Progressziok1->Item(4));
  EXPECT_EQ(4, form.Beallitasok1->Count());

  struct ButtonEntry {
    platform::Button* button;
    const char* caption;
    int top;
    bool enabled;
  };
  const ButtonEntry buttons[] = {
      {form.PanelButton2_Most, "Állj", 0, true},
      {form.PanelButton3_Valt, "Mundán", 24, true},
      {form.PanelButton4Leptet, "Léptet", 48, true},
      {form.PanelButton5Orbis, "Orbis", 72, true},
      {form.PanelButton6MHP, "MHP", 96, true},
      {form.PanelButton7Tercier, "Tercier", 120, true},
  };
  for (const ButtonEntry& b : buttons) {
    EXPECT_EQ(QString::fromUtf8(b.caption), b.button->Caption());
    EXPECT_EQ(b.top, b.button->Top()) << b.caption;
    EXPECT_EQ(49, b.button->Width()) << b.caption;
    EXPECT_EQ(25, b.button->Height()) << b.caption;
    EXPECT_EQ(b.enabled, b.button->Enabled()) << b.caption;
    EXPECT_EQ(platform::kFontBold, b.button->GetFont().style) << b.caption;
  }
  // The side panel along the left edge above the status bar.
  EXPECT_EQ(0, form.Panel1->Left());
  EXPECT_EQ(49, form.Panel1->Width());
  EXPECT_EQ(661, form.Panel1->Height());
  EXPECT_EQ(19, form.StatusBar1->Height());
}

// At the default size nothing that any view draws reaches under the status
// bar: not the small decan wheel's glyphs at six o'clock either.
TEST_F(MainWindowTest, AtTheDefaultSizeTheStatusBarHidesNothingOfTheWheels) {
  InstallSymbolFont();
  for (const QDateTime& moment : {Moment(2024, 5, 7, 9, 5, 3), Moment(1975, 3, 7, 20, 5, 9),
                                  Moment(2001, 12, 25, 14, 30, 0)}) {
    TForm1& form = Start(moment);
    const int statusTop = form.ClientHeight() - form.StatusBar1->Height();
    EXPECT_EQ(statusTop, form.StatusBar1->Top());
    for (const int32_t view : {kRadixView, kMundaneView, kDecanView}) {
      state_->chartView = view;
      form.ComputeWheelGeometry();
      platform::RecordingCanvas canvas;
      DrawChart(canvas, *state_);
      int lowest = 0;
      for (const platform::CanvasOperation& op : canvas.Operations()) {
        switch (op.kind) {
          case platform::CanvasOperation::Kind::TextOut:
            lowest = std::max(lowest, op.box.bottom() + 1);
            break;
          case platform::CanvasOperation::Kind::Ellipse:
            lowest = std::max({lowest, op.box.top(), op.box.bottom()});
            break;
          default:
            lowest = std::max(lowest, op.to.y());
        }
      }
      EXPECT_LE(lowest, statusTop) << "view " << view << " " << moment.toString().toStdString();
    }
  }
}

TEST_F(MainWindowTest, TimerTickRunsTheHook) {
  TForm1& form = Start();
  int ticks = 0;
  form.OnTimerTick = [&](TForm1& f) {
    EXPECT_EQ(&form, &f);
    ++ticks;
  };
  form.Timer1->Tick();
  form.Timer1->Tick();
  EXPECT_EQ(2, ticks);
}

}  // namespace
}  // namespace kelmora
