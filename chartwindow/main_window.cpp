#include "chartwindow/main_window.h"

#include <QPalette>
#include <QWidget>

#include "chartwindow/chart_drawing.h"
#include "chartwindow/font_probe.h"
#include "chartwindow/main_window_texts.h"
#include "chartwindow/print_chart.h"
#include "chartwindow/status_display.h"
#include "chartwindow/text_tables.h"
#include "chartwindow/view_commands.h"
#include "engine/recompute.h"
#include "platform/clock.h"
#include "platform/dialogs.h"
#include "platform/drives.h"
#include "platform/font_registry.h"
#include "platform/printer.h"

namespace kelmora {

using platform::Button;
using platform::Label;
using platform::MenuItem;

TForm1* Form1 = nullptr;

namespace {

// Client size of the window at start: room for the side panel, the wheel
// with its two side wheels and the status bar. The designed 663 pixels below
// the menu bar leave the small decan wheel's lowest glyphs half under the
// status bar; from 675 on all of every view stays above it.
constexpr int kDefaultClientWidth = 987;
constexpr int kDefaultClientHeight = 680;

constexpr int kPanelWidth = 49;
constexpr int kPanelButtonHeight = 25;
constexpr int kPanelButtonStep = 24;  // neighbouring buttons share one pixel row

// The side-panel label grid: row r (1..16) has its upper line at
// 148 + 28 (r - 1) and its lower line 14 pixels further down.
constexpr int kFirstLabelTop = 148;
constexpr int kLabelRowStep = 28;
constexpr int kLowerLineOffset = 14;

void InstallFontFolder(QChar drive) {
  platform::RegisterFontFolder(
      platform::MapPath(QString(drive) + QStringLiteral(":\\WINDOWS\\Fonts")));
}

}  // namespace

TForm1::TForm1(ProgramState& programState) : state(programState) {
  SetCaption(texts::kMainCaption);
  SetColor(Qt::white);

  BuildMenu();
  BuildStatusBar();
  BuildSidePanel();
  // Installing a font makes Qt drop every face it has loaded, so the font
  // folder is found and installed before the first control that lays its
  // text out as it is made, the memo (the labels and buttons before it
  // measure theirs when the window first shows); start-up then takes the
  // drive found here and finds its fonts installed.
  state.fontDrive = ProbeFontFolderDrive(state.foundFiles);
  InstallFontFolder(state.fontDrive);
  BuildMemo();

  Timer1 = new platform::Timer(this, 250, true);
  Timer1->OnTimer = [this](QObject* sender) { Timer1Timer(sender); };

  SetClientWidth(kDefaultClientWidth);
  SetClientHeight(kDefaultClientHeight);

  OnCreate = [this] { FormCreate(); };
  OnPaint = [this] { FormPaint(); };
  OnResize = [this] { FormResize(); };
  OnCloseQuery = [this](bool& canClose) { FormCloseQuery(canClose); };
}

void TForm1::BuildMenu() {
  MainMenu1 = new platform::MainMenu(this);
  auto bind = [this](void (TForm1::*handler)(QObject*)) {
    return [this, handler](QObject* sender) { (this->*handler)(sender); };
  };
  // The commands whose windows come later stand in the menu, disabled.
  auto later = [](MenuItem* item) {
    item->SetEnabled(false);
    return item;
  };

  Horoszkop1 = MainMenu1->AddItem(texts::kChartMenu);
  Szemely_adatok1 = later(Horoszkop1->AddItem(texts::kPersonalData));
  Uj1 = later(Horoszkop1->AddItem(texts::kNewChart));
  Megnyitas1 = later(Horoszkop1->AddItem(texts::kOpen));
  Mentes1 = later(Horoszkop1->AddItem(texts::kSave, bind(&TForm1::Mentes1Click)));
  Nyomtat1 = Horoszkop1->AddItem(texts::kPrint, bind(&TForm1::Nyomtat1Click));
  Nyomtato_beallitas1 =
      Horoszkop1->AddItem(texts::kPrinterSetup, bind(&TForm1::Nyomtato_beallitas1Click));
  Kilepes1 = Horoszkop1->AddItem(texts::kExit, bind(&TForm1::Kilepes1Click));

  Nezet1 = MainMenu1->AddItem(texts::kViewMenu);
  Horizont1 = Nezet1->AddItem(texts::kHorizon, bind(&TForm1::Horizont1Click));
  Mundan1 = Nezet1->AddItem(texts::kMundane, bind(&TForm1::Mundan1Click));
  Dekad1 = Nezet1->AddItem(texts::kDecan, bind(&TForm1::Dekad1Click));

  Progressziok1 = MainMenu1->AddItem(texts::kProgressionsMenu);
  Revolucio1 = Progressziok1->AddItem(texts::kReturnsMenu);
  for (int i = 1; i <= 7; ++i)
    returnItems[i] = later(Revolucio1->AddItem(texts::kReturnItems[i - 1]));
  Personar1 = Progressziok1->AddItem(texts::kPersonarMenu);
  for (int i = 1; i <= 11; ++i) {
    personarItems[i] = later(Personar1->AddItem(texts::kPersonarItems[i - 1]));
  }
  Primer1 = later(Progressziok1->AddItem(texts::kPrimaryDirection));
  Tercier1 = later(Progressziok1->AddItem(texts::kTertiaryDirection));
  Szolaringresszio11 = later(Progressziok1->AddItem(texts::kSolarIngress));

  Beallitasok1 = MainMenu1->AddItem(texts::kSettingsMenu);
  Orbisok1 = later(Beallitasok1->AddItem(texts::kOrbs));
  Radixlepteto1 = later(Beallitasok1->AddItem(texts::kStepper));
  Mundnhzaspontosts1 = later(Beallitasok1->AddItem(texts::kMundaneHouseRectification));
  Szimbolumok1 = later(Beallitasok1->AddItem(texts::kSymbols));
}

void TForm1::BuildStatusBar() {
  StatusBar1 = new platform::StatusBar(this, this);
  for (const StatusPanelDesign& panel : StatusPanelDesigns()) {
    StatusBar1->AddPanel(panel.width, panel.text);
  }
}

void TForm1::BuildSidePanel() {
  Panel1 = new platform::Panel(this, this);
  Panel1->SetWidth(kPanelWidth);
  Panel1->SetAlign(platform::Align::Left);
  Panel1->OnClick = [this](QObject* sender) { Panel1Click(sender); };

  struct ButtonDesign {
    Button** button;
    const QString* caption;
    void (TForm1::*handler)(QObject*);
  };
  // The last four run menu commands (RunMenuCommand). They show enabled from
  // the first frame, though the commands' windows come a moment later: a
  // click that arrives first has those windows created before it is handled
  // (RunAfterFirstFrame).
  const ButtonDesign buttons[] = {
      {&PanelButton2_Most, &texts::kClockButton, &TForm1::PanelButton2_MostClick},
      {&PanelButton3_Valt, &texts::kViewButton, &TForm1::PanelButton3_ValtClick},
      {&PanelButton4Leptet, &texts::kStepperButton, &TForm1::PanelButton4LeptetClick},
      {&PanelButton5Orbis, &texts::kOrbButton, &TForm1::PanelButton5OrbisClick},
      {&PanelButton6MHP, &texts::kMundaneHouseButton, &TForm1::PanelButton6MHPClick},
      {&PanelButton7Tercier, &texts::kTertiaryButton, &TForm1::PanelButton7TercierClick},
  };
  int top = 0;
  for (const ButtonDesign& design : buttons) {
    Button* button = new Button(this, Panel1);
    button->SetBounds(0, top, kPanelWidth, kPanelButtonHeight);
    button->SetCaption(*design.caption);
    button->SetFontStyle(platform::kFontBold);
    button->OnClick = [this, handler = design.handler](QObject* sender) {
      (this->*handler)(sender);
    };
    *design.button = button;
    top += kPanelButtonStep;
  }

  for (int row = 1; row <= 16; ++row) {
    const int upper = kFirstLabelTop + kLabelRowStep * (row - 1);
    const int glyphLeft = row <= 10 ? 32 : 31;
    const int nameLeft = row == 16 ? 7 : 8;
    const int first = 3 * row - 2;
    for (int column = 1; column <= 3; ++column) {
      Label* label = new Label(this, Panel1);
      if (column == 1) label->SetCaption(texts::kPanelRowCaptions[row - 1]);
      label->SetLeft(column == 1 ? nameLeft : column == 2 ? glyphLeft : 1);
      label->SetTop(column == 3 ? upper + kLowerLineOffset : upper);
      Labels[first + column - 1] = label;
    }
  }
}

void TForm1::BuildMemo() {
  Memo1 = new platform::Memo(this, Panel1);
  Memo1->SetBounds(0, kMemoBottomTop, kPanelWidth, kMemoBottomHeight);
  Memo1->SetWordWrap(true);
  Memo1->SetScrollBars(platform::ScrollBars::None);
  QPalette palette = Memo1->Widget()->palette();
  palette.setColor(QPalette::Base, palette.color(QPalette::Button));
  Memo1->Widget()->setPalette(palette);
  Memo1->OnChange = [this](QObject* sender) { Memo1Change(sender); };
  Memo1->OnClick = [this](QObject* sender) { Memo1Change(sender); };
}

void TForm1::SetStartValues() {
  state.chartStepped = false;
  state.primaryDirectionsActive = false;
  state.rectificationActive = false;
  state.clockRunning = true;
  state.printing = false;
  state.paintSuppressed = true;
  state.chartView = kRadixView;
  state.clockTicks = 0;
  PanelButton3_Valt->SetCaption(texts::kMundane);  // the view the button selects next
  state.personalDataCancelled = true;
  state.directionDialogCancelled = true;
  state.transitDialogCancelled = true;
  state.derivedChartShown = false;
  state.mediaMarqueeOn = false;
  state.recalcPending = false;
  state.mundaneWindowOpen = false;
  state.mundaneSearchDone = false;
  state.memoAtBottom = true;
  state.banner.marqueeTicks = 400;
  state.banner.bannerIndex = 0;
  state.mediaFlagText.clear();
}

void TForm1::FormCreate() {
  ChartState& chart = state.chart;

  // The font folder's drive was found as the window was made, in time to
  // install its fonts before the memo.

  // The text tables are built into the program; of the start-up values that
  // go with them only the aspect letters are state.
  chart.aspectLetters = aspectLetters;

  SetStartValues();

  // One reading of the clock gives the date and the time, so the first chart
  // never pairs one day's date with the next day's time.
  const QDateTime now = platform::Now();
  const DateNumbers today = ReadDateText(state.clockText, ShortDateText(now));
  chart.chartTime.year = today.year;
  chart.chartTime.month = today.month;
  chart.chartTime.day = today.day;
  state.stoppedChartTime.year = today.year;
  state.stoppedChartTime.month = today.month;
  state.stoppedChartTime.day = today.day;
  state.directionTargetDate = today;
  state.queryDate = today;
  // Clamps chartTime's date; the copies keep the date as read.
  RunDayNumberStep(chart);

  LoadBannerLines(state.banner, state.foundFiles);

  // The font folder's fonts were installed under the names the program asks
  // for as the window was made; the symbol face and the faces of the panel
  // labels are chosen among them.
  state.symbolFontName = ChooseSymbolFontName(state.fontDrive, state.foundFiles);
  for (int n = 1; n <= 48; ++n) Labels[n]->SetFontName(SidePanelLabelFace(n, state.symbolFontName));

  const TimeNumbers time = ReadTimeText(state.clockText, LongTimeText(now));
  chart.chartTime.hour = time.hour;
  chart.chartTime.minute = time.minute;
  chart.chartTime.second = time.second;
  state.stoppedChartTime.hour = time.hour;
  state.stoppedChartTime.minute = time.minute;
  state.stoppedChartTime.second = time.second;

  chart.radixTime = chart.chartTime;
  state.enteredDate = {chart.chartTime.year, chart.chartTime.month, chart.chartTime.day};
  state.enteredTime = {chart.chartTime.hour, chart.chartTime.minute, chart.chartTime.second};

  // The first chart: the present moment at Budapest.
  chart.chartPlaceName = texts::kStartPlace.toStdString();
  RunDateStep(chart);
  RunDaylightSavingStep(chart);
  RunPlaceStep(chart);
  KeepRadixPlace(chart);
  RunSiderealTimeStep(chart);
  state.timeStandardLabel = texts::kZoneTime;
  state.timeStandardIndex = 0;

  StatusBar1->SetPanelText(kNamePanel, texts::kNow);
  ShowChartInStatusBar(*StatusBar1, chart.chartTime, state.timeStandardLabel, false, chart);
  StatusBar1->SetPanelText(kKindPanel, texts::kRadix);

  state.chartNote.clear();
  state.radixNote = state.chartNote;
  Memo1->SetText(state.chartNote);

  // The window is not shown yet, and its image is cleared for the drawing:
  // afterwards it holds just what a paint would draw, so the first show
  // brings this drawing to the screen instead of drawing the chart again.
  Erase();
  RefreshChart(RefreshOptions::FromHouseCusps(false));
  Validate();
}

void TForm1::RefreshChart(const RefreshOptions& options) {
  if (options.start == RefreshStart::kDayNumber) {
    RunChartTimeSteps(state.chart, options.writeDateBack, state.derivedChartShown);
    if (options.showInStatusBar) {
      ShowChartInStatusBar(*StatusBar1, state.chart.chartTime, texts::kZoneTime, false,
                           state.chart);
    }
  }
  RunChartSteps(state, options.start, options.texts, options.houseLatitude);
  if (options.invalidate) Invalidate();
  state.paintSuppressed = false;
  ComputeWheelGeometry();
  DrawChartOnWindow();
}

void TForm1::ComputeWheelGeometry() {
  ComputeScreenGeometry(state.geometry, state.shown.shownHouseCusps[1], ClientWidth(),
                        ClientHeight());
}

void TForm1::DrawChartOnWindow() {
  const Drawing drawing(*this);
  DrawChart(GetCanvas(), state, &Labels);
  ++drawings_;
}

void TForm1::FormPaint() {
  if (state.paintSuppressed) return;
  // A drawing in the mundane or decan view leaves the small radix wheel's
  // place in the geometry, so every drawing lays the wheel out anew.
  ComputeWheelGeometry();
  DrawChartOnWindow();
}

void TForm1::FormResize() {
  // Called at the size of a drawing that no paint needs to replace: the
  // first show after start-up. The window shows that drawing as it is.
  if (!PaintPending() && !state.paintSuppressed) return;
  Invalidate();
  // The inner paint draws the chart at the new size unless paints are held;
  // a second drawing with the same geometry would give the same pixels, the
  // same labels and the same state, so only a paint that drew nothing is
  // made up for.
  const uint64_t before = drawings_;
  Refresh();
  state.paintSuppressed = false;
  if (drawings_ != before) return;
  ComputeWheelGeometry();
  DrawChartOnWindow();
}

void TForm1::FormCloseQuery(bool& canClose) {
  const QString& title = state.chartStepped ? texts::kExitAndSaveTitle : texts::kExitTitle;
  const platform::DialogResult answer =
      platform::MessageBox(texts::kExitQuestion, title, platform::MessageButtons::YesNo,
                           platform::MessageIcon::Question);
  canClose = answer == platform::DialogResult::Yes;
  // A chart moved with the stepper is saved first. A save whose writing
  // failed keeps the program running, so the stepped chart is not lost; a
  // cancelled save dialog lets it end.
  if (canClose && state.chartStepped) canClose = RunSave();
}

void TForm1::Kilepes1Click(QObject* /*sender*/) { Close(); }

void TForm1::ToggleMemoLayout() {
  state.memoAtBottom = !state.memoAtBottom;
  if (state.memoAtBottom) {
    Memo1->SetTop(kMemoBottomTop);
    Memo1->SetHeight(kMemoBottomHeight);
  } else {
    Memo1->SetTop(kMemoTallTop);
    Memo1->SetHeight(kMemoTallHeight);
  }
}

void TForm1::Memo1Change(QObject* /*sender*/) { ToggleMemoLayout(); }

void TForm1::Panel1Click(QObject* /*sender*/) { ToggleMemoLayout(); }

void TForm1::Timer1Timer(QObject* /*sender*/) {
  RunTimerTick(timerTick);
  if (OnTimerTick) OnTimerTick(*this);
}

void TForm1::PanelButton2_MostClick(QObject* /*sender*/) { PressClockButton(state, windowPort); }

void TForm1::PanelButton3_ValtClick(QObject* /*sender*/) {
  RunViewCommand(ViewCommand::kNext, state, windowPort);
}

void TForm1::Horizont1Click(QObject* /*sender*/) {
  RunViewCommand(ViewCommand::kHorizont, state, windowPort);
}

void TForm1::Mundan1Click(QObject* /*sender*/) {
  RunViewCommand(ViewCommand::kMundan, state, windowPort);
}

void TForm1::Dekad1Click(QObject* /*sender*/) {
  RunViewCommand(ViewCommand::kDekad, state, windowPort);
}

void TForm1::Nyomtat1Click(QObject* /*sender*/) {
  PlatformPrintTarget printer(platform::ThePrinter());
  PrintChart(state, windowPort, printer);
}

void TForm1::Nyomtato_beallitas1Click(QObject* /*sender*/) {
  PlatformPrintTarget printer(platform::ThePrinter());
  SetUpPrinter(state, windowPort, printer);
}

void TForm1::RunMenuCommand(MenuItem* item, QObject* sender) {
  if (item->Enabled() && item->OnClick) item->OnClick(sender);
}

void TForm1::PanelButton4LeptetClick(QObject* sender) { RunMenuCommand(Radixlepteto1, sender); }

void TForm1::PanelButton5OrbisClick(QObject* sender) { RunMenuCommand(Orbisok1, sender); }

void TForm1::PanelButton6MHPClick(QObject* sender) { RunMenuCommand(Mundnhzaspontosts1, sender); }

void TForm1::PanelButton7TercierClick(QObject* sender) { RunMenuCommand(Tercier1, sender); }

void TForm1::Mentes1Click(QObject* /*sender*/) { RunSave(); }

bool TForm1::RunSave() { return SaveChart ? SaveChart() : true; }

}  // namespace kelmora
