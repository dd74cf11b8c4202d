# The folder the desktop entry names keeps every character of every name,
# also a "\" (before a ";" too), which CMake's own installation cannot take,
# so that the installation test cannot try it.
include("${CMAKE_CURRENT_LIST_DIR}/../../cmake/KelmoraInstallDirs.cmake")

function(expect_resolved dir expected)
  kelmora_resolved_dir("${dir}" resolved)
  if(NOT resolved STREQUAL expected)
    message(SEND_ERROR "${dir} resolved to ${resolved}, not ${expected}")
  endif()
endfunction()

expect_resolved([[/w/x\;y]] [[/w/x\;y]])
expect_resolved([[/w/a\b/./c\\d//e;f[g/h]i/]] [[/w/a\b/c\\d/e;f[g/h]i]])
expect_resolved([[/nowhere/a\;b/c[d/../e\]] [[/nowhere/a\;b/e\]])

# The desktop entry's Exec value: one quoted argument whose \ " ` $ are
# escaped, every backslash escaped once more for the key file, a newline,
# tab or carriage return as \n, \t or \r (after the backslashes, so that a
# "\" before a newline stays one), and % as %%.
function(expect_exec program expected)
  kelmora_desktop_exec("${program}" exec)
  if(NOT exec STREQUAL expected)
    message(SEND_ERROR "${program} started by Exec=${exec}, not Exec=${expected}")
  endif()
endfunction()

string(ASCII 10 nl)
string(ASCII 9 tab)
string(ASCII 13 cr)
expect_exec([[/p/a b\c"d`$e%f;g[h]/bin/kelmora]] [["/p/a b\\\\c\\"d\\`\\$e%%f;g[h]/bin/kelmora"]])
expect_exec("/p/n${nl}Name=Evil${nl}x/bin/kelmora" [["/p/n\nName=Evil\nx/bin/kelmora"]])
expect_exec("/p/a${tab}b${cr}c\\${nl}d/bin/kelmora" [["/p/a\tb\rc\\\\\nd/bin/kelmora"]])
