#include <gtest/gtest.h>

#include "application.h"

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  kelmora::platform::Application app(argc, argv);
  return RUN_ALL_TESTS();
}
