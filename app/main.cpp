// kelmora: the astrology program. The built-in tables are filled before any
// window exists; then the windows are created in their order, the main
// window first, whose creation casts and draws the chart of the present
// moment; the loop runs until the main window closes. Nothing is read from
// the command line or a settings file and nothing is written at exit.
#include <memory>

#include "application.h"
#include "main_window.h"
#include "program_state.h"
#include "tables.h"

int main(int argc, char** argv) {
  kelmora::FillBuiltInTables();

  kelmora::platform::Application application(argc, argv);
  // What the windows share; it outlives them.
  auto state = std::make_unique<kelmora::ProgramState>();

  // The windows in their order; the dialogs join as they come.
  kelmora::platform::CreateForm(kelmora::Form1, *state);

  const int result = kelmora::platform::RunApplication();
  delete kelmora::Form1;
  kelmora::Form1 = nullptr;
  return result;
}
