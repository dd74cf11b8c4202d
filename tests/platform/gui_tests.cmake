find_package(Qt6 REQUIRED COMPONENTS Test PrintSupport)
kelmora_add_test(platform_gui_test WINDOWS
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/canvas_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/controls_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/dialog_stacking_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/first_frame_rest_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/form_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/long_operation_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/printer_test.cpp
  LIBS kelmora_platform Qt6::Test Qt6::PrintSupport)

# The end of the program's loop (once per process).
kelmora_add_test(application_end_test WINDOWS
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/application_end_test.cpp
  LIBS kelmora_platform)

# The canvas's texts are Qt's texts whatever the desktop's font settings:
# its text tests again under autohinting and under settings that change
# with the size.
kelmora_add_font_settings_runs(platform_gui_test CanvasTest.TextUnderFontSettings
  FILTER CanvasTest.RecordingAndImageCanvasAgree:CanvasTest.TextIsWhatQtsTextDrawingGives
  SETTINGS autohint full_hinting_below_15px)

# The dialogs' stacking on a real X server: the program runs on the xcb
# platform under an X server of its own that the wrapper starts, as one test
# (listing its cases would need a display too).
find_package(PkgConfig REQUIRED)
pkg_check_modules(XCB REQUIRED IMPORTED_TARGET xcb)
add_executable(dialog_stacking_x11_test
  ${CMAKE_CURRENT_LIST_DIR}/dialog_stacking_x11_test.cpp
  ${PROJECT_SOURCE_DIR}/tests/support/window_test_main.cpp)
target_include_directories(dialog_stacking_x11_test PRIVATE ${PROJECT_SOURCE_DIR})
target_link_libraries(dialog_stacking_x11_test
  PRIVATE kelmora_platform kelmora_tables GTest::gtest PkgConfig::XCB)
add_test(NAME dialog_stacking_x11_test
  COMMAND bash "${PROJECT_SOURCE_DIR}/tests/support/run_under_xvfb.sh"
    "$<TARGET_FILE:dialog_stacking_x11_test>")
# In a sanitizer build: the X11 platform's keymap loader (libxkbcommon-x11)
# copies names out of the X server's replies with strndup, each as long as
# the reply says and with no NUL after it, which the strict string checks
# take for an overflow.
set(_environment ${KELMORA_SANITIZER_ENVIRONMENT})
list(TRANSFORM _environment APPEND ":strict_string_checks=0" REGEX "^ASAN_OPTIONS=")
set_tests_properties(dialog_stacking_x11_test PROPERTIES
  TIMEOUT 180 ENVIRONMENT "${_environment}")
