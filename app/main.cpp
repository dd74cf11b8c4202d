// kelmora: the astrology program. The built-in tables are filled before any
// window exists; then the windows are created in their order, the main
// window first, whose creation casts and draws the chart of the present
// moment; the others follow right after the main window's first frame, and
// each later module then binds its commands to the main window, all before
// any input or timer tick is handled (program_windows.h); the loop runs
// until the main window closes. Nothing is read from the command line or a
// settings file and nothing is written at exit.
#include "app/program_windows.h"
#include "platform/application.h"
#include "tables/tables.h"

int main(int argc, char** argv) {
  kelmora::FillBuiltInTables();

  kelmora::platform::Application application(argc, argv);
  kelmora::ProgramWindows windows;
  return kelmora::platform::RunApplication();
}
