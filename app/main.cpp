// kelmora: the astrology program. The built-in tables are filled before any
// window exists; then the windows are created in their order, the main
// window first, whose creation casts and draws the chart of the present
// moment; each later module then binds its commands to the main window; the
// loop runs until the main window closes. Nothing is read from the command
// line or a settings file and nothing is written at exit.
#include <memory>

#include "application.h"
#include "chartdata_commands.h"
#include "chartdata_state.h"
#include "direction_date_dialog.h"
#include "life_events_dialog.h"
#include "main_window.h"
#include "media_window.h"
#include "orb_window.h"
#include "personal_data_dialog.h"
#include "primary_direction_window.h"
#include "program_state.h"
#include "return_dialog.h"
#include "stepper_window.h"
#include "symbol_font_window.h"
#include "tables.h"
#include "technique_commands.h"
#include "technique_state.h"
#include "transit_dialog.h"

int main(int argc, char** argv) {
  kelmora::FillBuiltInTables();

  kelmora::platform::Application application(argc, argv);
  // What the windows share; it outlives them.
  auto state = std::make_unique<kelmora::ProgramState>();
  auto chartData = std::make_unique<kelmora::ChartDataState>();
  auto techniques = std::make_unique<kelmora::TechniqueState>();

  // The windows in their order.
  kelmora::platform::CreateForm(kelmora::Form1, *state);
  kelmora::platform::CreateForm(kelmora::Form2, *state);
  kelmora::platform::CreateForm(kelmora::Form3, *state, *techniques);
  // Reached from no menu.
  kelmora::platform::CreateForm(kelmora::Form4, *state, *techniques);
  kelmora::platform::CreateForm(kelmora::Form5);
  kelmora::platform::CreateForm(kelmora::Form6);
  kelmora::platform::CreateForm(kelmora::Form7, *state);
  kelmora::platform::CreateForm(kelmora::Form9, *state);
  kelmora::platform::CreateForm(kelmora::Form10, chartData->lifeEvents);
  kelmora::platform::CreateForm(kelmora::Form12, *state);
  kelmora::platform::CreateForm(kelmora::Form14, *state);

  kelmora::InstallChartDataCommands(*kelmora::Form1, *chartData);
  kelmora::InstallTechniqueCommands(*kelmora::Form1, *chartData, *techniques);

  const int result = kelmora::platform::RunApplication();
  delete kelmora::Form14;
  delete kelmora::Form12;
  delete kelmora::Form10;
  delete kelmora::Form9;
  delete kelmora::Form7;
  delete kelmora::Form6;
  delete kelmora::Form5;
  delete kelmora::Form4;
  delete kelmora::Form3;
  delete kelmora::Form2;
  delete kelmora::Form1;
  kelmora::Form1 = nullptr;
  return result;
}
