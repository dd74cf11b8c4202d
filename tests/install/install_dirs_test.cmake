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
