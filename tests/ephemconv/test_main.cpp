#include <gtest/gtest.h>

#include "application.h"

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  // CTest sets the platform for the runs, but not for listing the tests.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  kelmora::platform::Application app(argc, argv);
  return RUN_ALL_TESTS();
}
