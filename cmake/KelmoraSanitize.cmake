# -DKELMORA_SANITIZE=ON: the program, the tests and the tools are built with
# AddressSanitizer (leak checking included) and UndefinedBehaviorSanitizer.
# Every undefined-behaviour report stops the program, so a test that meets
# one fails. The tests run with the options below (see KelmoraTest.cmake);
# sanitizer_leaks.supp names the leaks of the system's sound and desktop
# libraries, which are not ours to mend.
set(_sanitize -fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
add_compile_options("$<$<COMPILE_LANGUAGE:C,CXX>:${_sanitize}>")
add_link_options(-fsanitize=address,undefined)

# The sanitizers part their options at blanks, commas and colons, which a
# folder's name may hold: the file's path is quoted, with a quote it does not
# hold (they know no escapes).
set(_suppressions "${PROJECT_SOURCE_DIR}/cmake/sanitizer_leaks.supp")
string(FIND "${_suppressions}" "\"" _double_quote)
if(_double_quote EQUAL -1)
  set(_suppressions "\"${_suppressions}\"")
else()
  set(_suppressions "'${_suppressions}'")
endif()
set(KELMORA_SANITIZER_ENVIRONMENT
  "ASAN_OPTIONS=detect_leaks=1:abort_on_error=0:strict_string_checks=1:detect_stack_use_after_return=1"
  "LSAN_OPTIONS=suppressions=${_suppressions}:print_suppressions=0"
  "UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1")
