// The timer, the clock button, the views and printing on the real main
// window, built offscreen on temporary drives with a fixed clock.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <memory>

#include "chartwindow/main_window.h"
#include "chartwindow/marquee.h"
#include "chartwindow/status_display.h"
#include "platform/clock.h"
#include "platform/drives.h"
#include "platform/printer.h"
#include "platform/scripted_responder.h"
#include "tables/tables.h"
#include "tests/support/temp_drives.h"

namespace kelmora {
namespace {

QDateTime Moment(int year, int month, int day, int hour, int minute, int second) {
  return QDateTime(QDate(year, month, day), QTime(hour, minute, second));
}

bool AllWhite(const QImage& image) {
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (image.pixel(x, y) != qRgb(255, 255, 255)) return false;
    }
  }
  return true;
}

class MainWindowTickTest : public platform::TempDrivesTest {
 protected:
  void SetUp() override {
    platform::TempDrivesTest::SetUp();
    orbTable = defaultOrbTable;
    MakeFolder(QStringLiteral("C/Kelmora"));
    ASSERT_TRUE(platform::SetCurrentFolder(QStringLiteral("C:\\Kelmora")));
    state_ = std::make_unique<ProgramState>();
    platform::ClockScope clock([] { return Moment(2024, 5, 7, 9, 5, 3); });
    form_ = std::make_unique<TForm1>(*state_);
    form_->Create();
  }
  void TearDown() override {
    form_.reset();
    platform::TempDrivesTest::TearDown();
  }
  QString Panel(int panel) const { return form_->StatusBar1->PanelText(panel); }

  platform::ScriptedResponder responder_;
  platform::ResponderScope responderScope_{responder_};
  std::unique_ptr<ProgramState> state_;
  std::unique_ptr<TForm1> form_;
};

TEST_F(MainWindowTickTest, TheTimerFollowsTheClockAndRedrawsOnTick251) {
  TForm1& form = *form_;
  ProgramState& s = *state_;
  const double startSun = s.shown.shownPlanetLongitudes[1];
  platform::ClockScope clock([] { return Moment(2024, 5, 7, 12, 0, 0); });
  form.Memo1->SetText(QStringLiteral("beírt"));
  int hooked = 0;
  form.OnTimerTick = [&](TForm1&) { ++hooked; };

  form.Timer1->Tick();
  EXPECT_EQ(QStringLiteral("  2024.05.07. 09:05:03 ZN  "), form.Caption());  // the tick before
  EXPECT_EQ(QStringLiteral("2024.05.07. 12:00:00 ZN"), Panel(kDateTimePanel));
  EXPECT_EQ(QStringLiteral("Most"), Panel(kNamePanel));
  EXPECT_EQ(QString(), form.Memo1->Text());
  EXPECT_EQ(1, s.clockTicks);
  EXPECT_EQ(startSun, s.shown.shownPlanetLongitudes[1]);  // the wheel waits
  EXPECT_EQ(1, hooked);

  for (int i = 2; i <= 250; ++i) form.Timer1->Tick();
  EXPECT_EQ(startSun, s.shown.shownPlanetLongitudes[1]);
  form.Timer1->Tick();
  EXPECT_EQ(0, s.clockTicks);
  EXPECT_NE(startSun, s.shown.shownPlanetLongitudes[1]);
  EXPECT_FALSE(AllWhite(form.BackingImage()));
  // The caption ends with the house-ruler sentences, moved on by the ticks.
  const QString head = QStringLiteral("  2024.05.07. 12:00:00 ZN  ");
  EXPECT_TRUE(form.Caption().startsWith(head));
  EXPECT_EQ(head.size() + s.rulers.houseRulerText.size(), form.Caption().size());
}

TEST_F(MainWindowTickTest, ClockButtonStopsAndStartsTheClock) {
  TForm1& form = *form_;
  ProgramState& s = *state_;
  {
    platform::ClockScope clock([] { return Moment(2024, 5, 7, 12, 0, 0); });
    form.Timer1->Tick();
  }
  form.PanelButton2_Most->Click();
  EXPECT_FALSE(s.clockRunning);
  EXPECT_EQ(QStringLiteral("Most"), form.PanelButton2_Most->Caption());
  EXPECT_EQ(QString(), Panel(kNamePanel));
  EXPECT_EQ(QStringLiteral("2024.05.07. 09:05:03 ZN"), Panel(kDateTimePanel));
  EXPECT_EQ((ClockTime{2024, 5, 7, 9, 5, 3}), s.chart.chartTime);
  EXPECT_FALSE(AllWhite(form.BackingImage()));

  form.PanelButton2_Most->Click();
  EXPECT_TRUE(s.clockRunning);
  EXPECT_EQ(QStringLiteral("Vissza"), form.PanelButton2_Most->Caption());
  EXPECT_EQ(QStringLiteral("Most"), Panel(kNamePanel));
  platform::ClockScope clock([] { return Moment(2024, 5, 7, 15, 30, 0); });
  form.Timer1->Tick();  // the first tick after the start redraws at once
  EXPECT_EQ(0, s.clockTicks);
  EXPECT_EQ((ClockTime{2024, 5, 7, 15, 30, 0}), s.chart.chartTime);
}

TEST_F(MainWindowTickTest, ViewCommandsSwitchTheWheelAndStopTheClock) {
  TForm1& form = *form_;
  ProgramState& s = *state_;
  struct Step {
    std::function<void()> command;
    int32_t view;
    const char* button;
    const char* panel;
  };
  const Step steps[] = {
      {[&] { form.Mundan1->Click(); }, kMundaneView, "Dekád", "Mundán"},
      {[&] { form.PanelButton3_Valt->Click(); }, kDecanView, "Radix", "Dekád"},
      {[&] { form.Dekad1->Click(); }, kDecanView, "Radix", "Dekád"},
      {[&] { form.PanelButton3_Valt->Click(); }, kRadixView, "Mundán", "Radix"},
      {[&] { form.Horizont1->Click(); }, kRadixView, "Mundán", "Radix"},
  };
  for (const Step& step : steps) {
    step.command();
    EXPECT_EQ(step.view, s.chartView);
    EXPECT_EQ(QString::fromUtf8(step.button), form.PanelButton3_Valt->Caption());
    EXPECT_EQ(QString::fromUtf8(step.panel), Panel(kKindPanel));
    EXPECT_FALSE(s.clockRunning);
    EXPECT_FALSE(s.paintSuppressed);
    EXPECT_EQ(QStringLiteral("Most"), form.PanelButton2_Most->Caption());
    EXPECT_FALSE(AllWhite(form.BackingImage()));
  }
}

TEST_F(MainWindowTickTest, PrintMenuPrintsOnePdfPageAndSetUpStopsTheClock) {
  TForm1& form = *form_;
  ProgramState& s = *state_;
  form.Dekad1->Click();
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString path = QDir(dir.path()).filePath(QStringLiteral("chart.pdf"));
  platform::ThePrinter().SetPdfOutputPath(path);
  responder_.inputAnswers = {QStringLiteral("Teszt")};
  form.Nyomtat1->Click();
  platform::ThePrinter().SetPdfOutputPath(QString());

  EXPECT_TRUE(QFile::exists(path));
  EXPECT_TRUE(responder_.messages.empty());
  EXPECT_EQ(kRadixView, s.chartView);
  EXPECT_EQ(QStringLiteral("Teszt"), Panel(kNamePanel));
  EXPECT_EQ(QStringLiteral("Radix"), Panel(kKindPanel));
  EXPECT_FALSE(s.printing);
  EXPECT_FALSE(AllWhite(form.BackingImage()));
  // Back in the screen layout.
  EXPECT_EQ(form.ClientWidth(), s.geometry.drawAreaWidth);

  s.clockRunning = true;
  form.Nyomtato_beallitas1->Click();
  EXPECT_EQ(1, responder_.printerSetups);
  EXPECT_FALSE(s.clockRunning);
}

// The drawing that ends a print starts on a cleared window: nothing of the
// mundane or decan view stays beside the radix wheels.
TEST_F(MainWindowTickTest, AfterPrintingFromEachViewTheWindowShowsAFreshRadixDrawing) {
  TForm1& form = *form_;
  ProgramState& s = *state_;
  form.PanelButton2_Most->Click();  // a still chart
  form.Horizont1->Click();
  const QImage radix = form.BackingImage().copy();
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  for (platform::MenuItem* view : {form.Horizont1, form.Mundan1, form.Dekad1}) {
    view->Click();
    if (view != form.Horizont1) {
      EXPECT_NE(radix, form.BackingImage());
    }
    platform::ThePrinter().SetPdfOutputPath(QDir(dir.path()).filePath(QStringLiteral("p.pdf")));
    responder_.inputAnswers = {QStringLiteral("Teszt")};
    form.Nyomtat1->Click();
    platform::ThePrinter().SetPdfOutputPath(QString());
    EXPECT_EQ(kRadixView, s.chartView);
    EXPECT_TRUE(radix == form.BackingImage()) << view->Caption().toStdString();
  }
}

TEST_F(MainWindowTickTest, ATickErrorIsShownOnceByTheWindow) {
  TForm1& form = *form_;
  responder_.onMessageBox = [&](const platform::MessageRequest&) {
    if (responder_.messages.size() == 1) {
      for (int i = 0; i < 3; ++i) form.Timer1->Tick();
    }
    return platform::DialogResult::Ok;
  };
  {
    platform::ClockScope broken([] { return QDateTime(); });
    form.Timer1->Tick();
  }
  EXPECT_EQ(1u, responder_.messages.size());
  platform::ClockScope clock([] { return Moment(2024, 5, 7, 12, 0, 0); });
  form.Timer1->Tick();
  EXPECT_EQ(1u, responder_.messages.size());
  EXPECT_EQ(QStringLiteral("2024.05.07. 12:00:00 ZN"), Panel(kDateTimePanel));
}

}  // namespace
}  // namespace kelmora
