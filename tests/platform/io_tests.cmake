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
