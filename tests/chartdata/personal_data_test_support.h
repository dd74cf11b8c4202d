#pragma once
// The personal-data dialog over a fake main window: the program state of a
// running clock chart at Budapest, a stand-in main form for the placement
// and the scripted responder that acts inside the modal display.

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "chartdata/personal_data_dialog.h"
#include "engine/day_numbers.h"
#include "platform/form.h"
#include "platform/scripted_responder.h"
#include "tests/chartwindow/tick_test_support.h"

namespace kelmora::test {

inline int32_t DayOf(int32_t year, int32_t month, int32_t day) {
  return DayNumberOfDate(year, month, day);
}

// What the user types: the standard is chosen in the radio group.
struct TypedEntry {
  TimeStandard standard = TimeStandard::kZone;
  int year = 2000, month = 6, day = 15;
  int hour = 12, minute = 0, second = 0;
  int longitudeDegrees = 19, longitudeMinutes = 4;
  int zone = 1;
  int summerTime = 0;
  int latitudeDegrees = 47, latitudeMinutes = 30;
};

void Type(TForm2& dialog, const TypedEntry& entry);

class PersonalDataTest : public ::testing::Test {
 protected:
  PersonalDataTest();

  // Runs "Új" or "Személyi adatok"; `inDialog` acts inside the modal display
  // and must close the dialog (a button or the close box).
  void RunNew(const std::function<void(TForm2&)>& inDialog);
  void RunEdit(const std::function<void(TForm2&)>& inDialog);
  // "Személyi adatok" closed with an unchanged "Rendben".
  void AcceptUnchanged();

  TickFixture fixture{{2024, 7, 1, 12, 0, 0}};
  ProgramState& state = fixture.state;
  FakeChartWindow& window = fixture.window;
  std::unique_ptr<TForm2> dialog = std::make_unique<TForm2>(state);
  platform::Form mainForm;
  platform::ScriptedResponder responder;
  platform::ResponderScope responderScope{responder};
};

}  // namespace kelmora::test
