// kelmora: the astrology program. The built-in tables are filled before any
// window exists; then the windows are created in their order, the main
// window first, whose creation casts and draws the chart of the present
// moment; the others follow right after the main window's first frame, and
// each later module then binds its commands to the main window, all before
// any input or timer tick is handled; the loop runs until the main window
// closes. Nothing is read from the command line or a settings file and
// nothing is written at exit.
#include <memory>

#include "chartdata/chartdata_commands.h"
#include "chartdata/chartdata_state.h"
#include "chartdata/life_events_dialog.h"
#include "chartdata/media_window.h"
#include "chartdata/orb_window.h"
#include "chartdata/personal_data_dialog.h"
#include "chartdata/stepper_window.h"
#include "chartdata/symbol_font_window.h"
#include "chartwindow/main_window.h"
#include "chartwindow/program_state.h"
#include "platform/application.h"
#include "tables/tables.h"
#include "techniques/direction_date_dialog.h"
#include "techniques/mundane_window.h"
#include "techniques/primary_direction_window.h"
#include "techniques/rectification_window.h"
#include "techniques/return_dialog.h"
#include "techniques/technique_commands.h"
#include "techniques/technique_state.h"
#include "techniques/transit_dialog.h"

int main(int argc, char** argv) {
  kelmora::FillBuiltInTables();

  kelmora::platform::Application application(argc, argv);
  // What the windows share; it outlives them.
  auto state = std::make_unique<kelmora::ProgramState>();
  auto chartData = std::make_unique<kelmora::ChartDataState>();
  auto techniques = std::make_unique<kelmora::TechniqueState>();

  // The windows in their order: the main window first, whose creation casts
  // and draws the first chart; the others, and the commands that open them,
  // right after its first frame, before any input or timer tick.
  kelmora::platform::CreateForm(kelmora::Form1, *state);
  kelmora::platform::RunAfterFirstFrame(*kelmora::Form1, [&] {
    kelmora::platform::CreateForm(kelmora::Form2, *state);
    kelmora::platform::CreateForm(kelmora::Form3, *state, *techniques);
    // Reached from no menu.
    kelmora::platform::CreateForm(kelmora::Form4, *state, *techniques);
    kelmora::platform::CreateForm(kelmora::Form5);
    kelmora::platform::CreateForm(kelmora::Form6);
    kelmora::platform::CreateForm(kelmora::Form7, *state);
    kelmora::platform::CreateForm(kelmora::Form8, *state, techniques->mundane,
                                  kelmora::Form1->windowPort, kelmora::Form1->timerTick.hooks);
    kelmora::platform::CreateForm(kelmora::Form9, *state);
    kelmora::platform::CreateForm(kelmora::Form10, chartData->lifeEvents);
    kelmora::platform::CreateForm(kelmora::Form12, *state);
    kelmora::platform::CreateForm(kelmora::Form13, *state, chartData->lifeEvents);
    kelmora::platform::CreateForm(kelmora::Form14, *state);

    kelmora::InstallChartDataCommands(*kelmora::Form1, *chartData);
    kelmora::InstallTechniqueCommands(*kelmora::Form1);
  });

  const int result = kelmora::platform::RunApplication();
  delete kelmora::Form14;
  delete kelmora::Form13;
  delete kelmora::Form12;
  delete kelmora::Form10;
  delete kelmora::Form9;
  delete kelmora::Form8;
  kelmora::Form8 = nullptr;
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
