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
