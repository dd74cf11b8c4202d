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
foreach(settings autohint full_hinting_below_15px)
  set(_name CanvasTest.TextUnderFontSettings.${settings})
  add_test(NAME ${_name} COMMAND platform_gui_test
    --gtest_filter=CanvasTest.RecordingAndImageCanvasAgree:CanvasTest.TextIsWhatQtsTextDrawingGives)
  set(_environment QT_QPA_PLATFORM=offscreen ${KELMORA_SANITIZER_ENVIRONMENT}
    FONTCONFIG_FILE=${PROJECT_SOURCE_DIR}/tests/support/fontconfig/${settings}.conf)
  set_tests_properties(${_name} PROPERTIES ENVIRONMENT "${_environment}")
endforeach()
