# kelmora_add_test(<name> SOURCES <files...> LIBS <targets...>)
# One GoogleTest program registered with CTest. Every test runs on Qt's
# offscreen platform, so no display is needed, window or not.
find_package(GTest REQUIRED)
include(GoogleTest)

function(kelmora_add_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gtest_main)
  # Listing the tests runs the program too, before any test property applies:
  # start it through env so that it never looks for a display either.
  set_property(TARGET ${name} PROPERTY CROSSCOMPILING_EMULATOR /usr/bin/env QT_QPA_PLATFORM=offscreen)
  gtest_discover_tests(${name}
    DISCOVERY_MODE PRE_TEST
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endfunction()
