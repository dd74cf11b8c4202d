# kelmora_add_test(<name> [WINDOWS] SOURCES <files...> LIBS <targets...>
#                  [ENVIRONMENT <VAR=value...>])
# One GoogleTest program registered with CTest. Every test runs on Qt's
# offscreen platform, so no display is needed, window or not. A WINDOWS
# program gets the shared test main (the application object and the filled
# tables) and the fixtures of tests/support/. ENVIRONMENT adds to the
# environment its tests run in.
find_package(GTest REQUIRED)
include(GoogleTest)

# kelmora_test_starter(<out> <VAR=value...>): the command that starts a test
# program with these variables set, put before the program and its
# arguments. env would read a path or argument that holds "=" (a build in
# a folder such as "work=2") as one more variable to set, so it sets the
# variables and starts a shell, which starts the program as it is.
function(kelmora_test_starter out)
  set(${out} /usr/bin/env ${ARGN} bash -c [[exec -- "$@"]] bash PARENT_SCOPE)
endfunction()

function(kelmora_add_test name)
  cmake_parse_arguments(ARG "WINDOWS" "" "SOURCES;LIBS;ENVIRONMENT" ${ARGN})
  if(ARG_WINDOWS)
    add_executable(${name} ${ARG_SOURCES} ${PROJECT_SOURCE_DIR}/tests/support/window_test_main.cpp)
    target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} PRIVATE ${ARG_LIBS} kelmora_platform kelmora_tables GTest::gtest)
  else()
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gtest_main)
  endif()
  # Listing the tests runs the program too, before any test property applies:
  # start it with the tests' variables so that it never looks for a display
  # either. In a sanitizer build both carry the sanitizers' options as well.
  set(environment QT_QPA_PLATFORM=offscreen ${KELMORA_SANITIZER_ENVIRONMENT} ${ARG_ENVIRONMENT})
  kelmora_test_starter(starter ${environment})
  set_property(TARGET ${name} PROPERTY CROSSCOMPILING_EMULATOR ${starter})
  gtest_discover_tests(${name}
    DISCOVERY_MODE PRE_TEST
    PROPERTIES ENVIRONMENT "${environment}")
endfunction()

# Runs a test program again, whole or only the tests FILTER names, under each
# of the font settings in tests/support/fontconfig/ that SETTINGS names, as
# the tests <name>.<settings>. By the program's file, not its target, so that
# the target's start-up environment (which may set the tests' fixed settings)
# does not set its own over these.
function(kelmora_add_font_settings_runs program name)
  cmake_parse_arguments(ARG "" "FILTER" "SETTINGS" ${ARGN})
  set(command $<TARGET_FILE:${program}>)
  if(ARG_FILTER)
    list(APPEND command --gtest_filter=${ARG_FILTER})
  endif()
  foreach(settings IN LISTS ARG_SETTINGS)
    add_test(NAME ${name}.${settings} COMMAND ${command})
    set(environment QT_QPA_PLATFORM=offscreen ${KELMORA_SANITIZER_ENVIRONMENT}
      FONTCONFIG_FILE=${PROJECT_SOURCE_DIR}/tests/support/fontconfig/${settings}.conf)
    set_tests_properties(${name}.${settings} PROPERTIES ENVIRONMENT "${environment}")
  endforeach()
endfunction()
