#include <gtest/gtest.h>

#include "application.h"
#include "tables.h"

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  kelmora::platform::Application app(argc, argv);
  kelmora::FillBuiltInTables();
  return RUN_ALL_TESTS();
}
