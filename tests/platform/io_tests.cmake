# The file, code page, number-text and media half of the platform layer.
kelmora_add_test(platform_io_test WINDOWS
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/drives_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/windows1250_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/number_text_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/file_io_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/replacing_record_file_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/run_unprivileged.cpp
    ${CMAKE_CURRENT_LIST_DIR}/media_player_test.cpp
  LIBS kelmora_platform)

# The program's modules, loaded or refused. The program lies in a folder of
# its own, where no module lies beside it but the ones its tests make.
kelmora_add_test(module_loading_test
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/module_loading_test.cpp
  LIBS kelmora_platform)
set_target_properties(module_loading_test PROPERTIES
  RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests/module_loading)
target_compile_definitions(module_loading_test PRIVATE
  KELMORA_PRINT_MODULE="$<TARGET_FILE:kelmora_print>")
