// The life-events window opened beside the rectification window while
// another chart is opened from its file: the window follows the new table,
// so none of its buttons writes the earlier chart's events into the new one.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "chartdata/chart_file_commands.h"
#include "chartdata/chart_file_record.h"
#include "chartdata/chartdata_state.h"
#include "chartdata/life_events_dialog.h"
#include "chartdata/media_window.h"
#include "chartdata/personal_data_commands.h"
#include "chartdata/personal_data_dialog.h"
#include "chartwindow/main_window.h"
#include "platform/drives.h"
#include "platform/scripted_responder.h"
#include "techniques/primary_direction_window.h"
#include "techniques/rectification_commands.h"
#include "techniques/rectification_window.h"
#include "tests/support/temp_drives.h"

namespace kelmora {
namespace {

// Each event gets the same fixed place, zone, coordinates and solar-return house, so two events
// built from the same name and year compare equal. The save check relies on this: it compares the
// saved event with a freshly built one.
LifeEvent Event(const QString& name, int32_t year) {
  LifeEvent event;
  event.name = name;
  event.houseAnalogies = QStringLiteral("X");
  event.time = {year, 9, 1, 8, 0, 0};
  event.place = QStringLiteral("Budapest");
  event.zone = 1;
  event.longitudeDegrees = 19;
  event.longitudeMinutes = 4;
  event.latitudeDegrees = 47;
  event.latitudeMinutes = 30;
  event.solarReturnHouse = 10;
  return event;
}

// A chart file of a person born at Budapest with the given events.
QByteArray ChartFile(const QString& name, ClockTime birth, const std::vector<LifeEvent>& list) {
  // The coordinates are stored in arcseconds: 19°04' gives 19 * 3600 + 4 * 60 = 68640, and 47°30'
  // gives 171000.
  ChartRecordValues chart;
  chart.name = name;
  chart.time = birth;
  chart.zone = 1;
  chart.place = QStringLiteral("Budapest");
  chart.longitude = 19 * 3600 + 4 * 60;
  chart.latitude = 47 * 3600 + 30 * 60;
  chart.eventCount = static_cast<int32_t>(list.size());
  // The event rows are used from index 1, so the first event goes into rows[1] and slot 0 stays
  // value-initialised.
  LifeEventRows rows{};
  for (size_t i = 0; i < list.size(); ++i) rows[static_cast<int>(i) + 1] = list[i];
  return EncodeChartFile(chart, rows);
}

// Each test runs on temporary drives with C:\Kelmora as the current folder. It holds two chart
// files: first.kmh with two events ("Iskola", "Munka") and second.kmh with one ("Valami").
class LifeEventsAfterOpenTest : public platform::TempDrivesTest {
 protected:
  void SetUp() override {
    platform::TempDrivesTest::SetUp();
    MakeFolder(QStringLiteral("C/Kelmora"));
    ASSERT_TRUE(platform::SetCurrentFolder(QStringLiteral("C:\\Kelmora")));
    // The globals Form1 and Form10 point at the fixture's own forms while a test runs. TearDown
    // clears them before the forms are destroyed, so no global is left pointing at a freed form.
    form_ = std::make_unique<TForm1>(*state_);
    form_->Create();
    Form1 = form_.get();
    media_ = std::make_unique<TForm5>();
    lifeEventsDialog_ = std::make_unique<TForm10>(data_.lifeEvents);
    Form10 = lifeEventsDialog_.get();
    primary_ = std::make_unique<TForm12>(*state_);
    window_ = std::make_unique<TForm13>(*state_, data_.lifeEvents);
    // Binding must come after every form exists, because the commands are wired to these objects.
    BindChartFileCommands(*form_, data_, *media_);
    BindRectificationCommands(*form_, *primary_, *window_);

    MakeFile(
        QStringLiteral("C/Kelmora/first.kmh"),
        ChartFile(QStringLiteral("Első"), {1970, 3, 4, 5, 6, 7},
                  {Event(QStringLiteral("Iskola"), 1976), Event(QStringLiteral("Munka"), 1990)}));
    MakeFile(QStringLiteral("C/Kelmora/second.kmh"),
             ChartFile(QStringLiteral("Második"), {1980, 7, 8, 9, 10, 11},
                       {Event(QStringLiteral("Valami"), 2001)}));
  }
  void TearDown() override {
    Form10 = nullptr;
    Form1 = nullptr;
    window_.reset();
    primary_.reset();
    lifeEventsDialog_.reset();
    media_.reset();
    form_.reset();
    platform::TempDrivesTest::TearDown();
  }

  // The scripted responder answers the next file dialog with this path. The click on the open menu
  // item then loads that chart.
  void Open(const QString& relative) {
    responder_.fileAnswers.push_back(Native(relative));
    form_->Megnyitas1->Click();
  }
  // The events of the chart file that "Mentés" writes now.
  std::vector<LifeEvent> SavedEvents() {
    // Saving goes through the same scripted file dialog. The test then reads back what was
    // actually written.
    responder_.fileAnswers.push_back(Native(QStringLiteral("C/Kelmora/saved.kmh")));
    form_->Mentes1->Click();
    const std::optional<ChartFileContents> saved =
        DecodeChartFile(ReadNative(QStringLiteral("C/Kelmora/saved.kmh")));
    // If the file cannot be decoded, the result is an empty list, so the caller's size check fails
    // instead of crashing.
    return saved ? saved->events : std::vector<LifeEvent>{};
  }

  platform::ScriptedResponder responder_;
  // Members are initialised in declaration order, so responder_ exists before the scope that
  // installs it is created.
  platform::ResponderScope responderScope_{responder_};
  // state_ is declared before the forms, so it is destroyed after them; each form is built with a
  // reference to it.
  std::unique_ptr<ProgramState> state_ = std::make_unique<ProgramState>();
  ChartDataState data_;
  std::unique_ptr<TForm1> form_;
  std::unique_ptr<TForm5> media_;
  std::unique_ptr<TForm10> lifeEventsDialog_;
  std::unique_ptr<TForm12> primary_;
  std::unique_ptr<TForm13> window_;
};

TEST_F(LifeEventsAfterOpenTest, TheWindowFollowsTheOpenedChartsEvents) {
  const struct {
    const char* what;
    std::function<void(TForm10&)> press;
  } cases[] = {
      {"Mégsem", [](TForm10& d) { d.Button_Megsem2->Click(); }},
      {"Töröl", [](TForm10& d) { d.Button_Torol1->Click(); }},
      {"Rendben", [](TForm10& d) { d.Button_Rendben2->Click(); }},
      {"nothing", [](TForm10&) {}},
  };
  TForm10& dialog = *lifeEventsDialog_;
  for (const auto& c : cases) {
    // Every case starts by opening first.kmh again, so each button is tried from the same
    // two-event table.
    Open(QStringLiteral("C/Kelmora/first.kmh"));
    window_->Button_Eletesemenyek1->Click();
    ASSERT_TRUE(dialog.Visible()) << c.what;
    // Column 2 of the row labels holds the event name. Row 2 is the second event.
    ASSERT_EQ(QStringLiteral("Munka"), dialog.eventRowLabels[2][2]->Caption()) << c.what;
    dialog.eventRowLabels[2][2]->Click();  // "Munka" chosen for "Töröl"
    ASSERT_EQ(2, data_.lifeEvents.selectedRow) << c.what;

    // Opening the second chart while "Munka" is still selected is exactly the situation the test
    // is about.
    Open(QStringLiteral("C/Kelmora/second.kmh"));
    ASSERT_EQ(1, data_.lifeEvents.count) << c.what;
    // The window shows the new chart's table, where it stood.
    EXPECT_TRUE(dialog.Visible()) << c.what;
    EXPECT_EQ(QStringLiteral("Életesemények: Második"), dialog.Caption()) << c.what;
    EXPECT_EQ(QStringLiteral("Valami"), dialog.eventRowLabels[1][2]->Caption()) << c.what;
    EXPECT_EQ(QStringLiteral("Valami"), dialog.Edit_Eletesemenyek1->Text()) << c.what;
    EXPECT_TRUE(dialog.eventRowLabels[2][2]->Caption().trimmed().isEmpty()) << c.what;
    // The selection must be cleared. Otherwise "Töröl" would act on row 2 of a table that now has
    // only one event.
    EXPECT_EQ(0, data_.lifeEvents.selectedRow) << c.what;

    // Whatever the button does, the saved file must still contain only the second chart's single
    // event, and no message may have been shown.
    c.press(dialog);
    const std::vector<LifeEvent> saved = SavedEvents();
    ASSERT_EQ(1u, saved.size()) << c.what;
    EXPECT_EQ(Event(QStringLiteral("Valami"), 2001), saved[0]) << c.what;
    EXPECT_TRUE(responder_.messages.empty()) << c.what;
    // Closing the dialog lets the next case's button click open it again from a known state.
    dialog.Close();
  }
}

// Hidden, the window keeps no copy of an earlier chart for "Mégsem".
TEST_F(LifeEventsAfterOpenTest, AHiddenWindowKeepsNoCopyOfTheEarlierChart) {
  TForm10& dialog = *lifeEventsDialog_;
  Open(QStringLiteral("C/Kelmora/first.kmh"));
  window_->Button_Eletesemenyek1->Click();
  // "Rendben" hides the dialog, so the second chart is opened while the window is not visible.
  dialog.Button_Rendben2->Click();
  ASSERT_FALSE(dialog.Visible());
  Open(QStringLiteral("C/Kelmora/second.kmh"));
  EXPECT_FALSE(dialog.Visible());
  // If "Mégsem" restored a copy taken from the first chart, the count would return to two.
  dialog.Button_Megsem2->Click();
  EXPECT_EQ(1, data_.lifeEvents.count);
  EXPECT_EQ(QStringLiteral("Valami"), data_.lifeEvents.events[1].name);
}

// A new chart applied from "Új" finds the window showing the table under
// the new name, with its "Mégsem" copy taken afresh.
TEST_F(LifeEventsAfterOpenTest, ANewChartAppliedBringsTheWindowUpToDate) {
  // The personal-data dialog is bound here so that "Új" can apply a new chart through it.
  TForm2 personalData(*state_);
  BindPersonalDataCommands(*form_, personalData);
  TForm10& dialog = *lifeEventsDialog_;
  Open(QStringLiteral("C/Kelmora/first.kmh"));
  window_->Button_Eletesemenyek1->Click();
  // An event added after the opening: "Mégsem" would have taken it away.
  dialog.Edit_Eletesemenyek1->SetText(QStringLiteral("Költözés"));
  // This adds a third event after the file was opened. If the "Mégsem" copy were still the one
  // taken at opening, cancelling would drop it.
  dialog.Button_Rendben1->Click();
  ASSERT_EQ(3, data_.lifeEvents.count);
  dialog.eventRowLabels[1][2]->Click();
  ASSERT_EQ(1, data_.lifeEvents.selectedRow);

  // When "Új" shows its dialog modally, this callback plays the user's part: it types a name and
  // confirms.
  responder_.onModalShown = [](platform::Form& shown) {
    auto& d = static_cast<TForm2&>(shown);
    d.EditNev1->SetText(QStringLiteral("Harmadik"));
    d.Button_Rendben1->Click();
  };
  form_->Uj1->Click();
  ASSERT_EQ(QStringLiteral("Harmadik"), state_->chartName);
  EXPECT_TRUE(dialog.Visible());
  EXPECT_EQ(QStringLiteral("Életesemények: Harmadik"), dialog.Caption());
  EXPECT_EQ(0, data_.lifeEvents.selectedRow);
  // The copy is taken when the new chart is applied, so cancelling keeps all three events.
  dialog.Button_Megsem2->Click();
  EXPECT_EQ(3, data_.lifeEvents.count);
  EXPECT_EQ(QStringLiteral("Költözés"), data_.lifeEvents.events[3].name);
}

}  // namespace
}  // namespace kelmora
