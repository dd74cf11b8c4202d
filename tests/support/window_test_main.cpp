// The main of every test program that builds windows: one application object
// for the whole program, on the offscreen platform unless told otherwise, and
// the built-in tables filled first, as the program itself does.
#include <gtest/gtest.h>

#include "platform/application.h"
#include "tables/tables.h"

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  // CTest sets the platform for the runs; this covers a run by hand.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  kelmora::FillBuiltInTables();
  kelmora::platform::Application app(argc, argv);
  return RUN_ALL_TESTS();
}
