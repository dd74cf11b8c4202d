# The folders of an installation and the program as the desktop entry names
# them, for KelmoraDesktopEntry.cmake. A path is walked a step at a time as
# text, never as a CMake list, so every character of every name (";", "[",
# "\", blanks) comes out exactly as the file system holds it.
cmake_policy(VERSION 3.25)

# A relative folder is taken, as file(INSTALL) takes its destination, from
# the folder the installation runs in (that of `cmake --install`), so the
# entry names the program where it was put, by an absolute path: a desktop
# starts it from a folder of its own choosing.
function(kelmora_full_install_dir dir out)
  if(NOT IS_ABSOLUTE "${dir}")
    set(dir "${CMAKE_INSTALL_PREFIX}/${dir}")
  endif()
  if(NOT IS_ABSOLUTE "${dir}")
    set(dir "${CMAKE_CURRENT_BINARY_DIR}/${dir}")
  endif()
  set(${out} "${dir}" PARENT_SCOPE)
endfunction()

# The folder as the file system reaches it, with no "." or ".." step left,
# so that the entry still names the program once the folder the installation
# ran from is gone. A ".." after a symbolic link leads to the parent of the
# link's target, as the system took it when it installed: at each ".." the
# path so far is looked up on the disk, in the staging root (DESTDIR) if
# there is one, where the installation has just made it. (file(REAL_PATH)
# alone would drop "x/.." as text first.) The steps after the last ".." are
# kept as written, so a prefix named through a link without one keeps naming
# the program through it.
function(kelmora_resolved_dir dir out)
  set(_root "$ENV{DESTDIR}")
  if(NOT _root STREQUAL "")
    file(REAL_PATH "${_root}" _root)
    if(_root STREQUAL "/")
      set(_root "")
    endif()
  endif()
  string(LENGTH "${_root}" _root_length)
  set(_path "")
  # Each step of what is left ends in "/".
  set(_rest "${dir}/")
  while(NOT _rest STREQUAL "")
    string(FIND "${_rest}" "/" _end)
    string(SUBSTRING "${_rest}" 0 ${_end} _step)
    math(EXPR _end "${_end} + 1")
    string(SUBSTRING "${_rest}" ${_end} -1 _rest)
    if(_step STREQUAL "" OR _step STREQUAL ".")
      continue()
    elseif(_step STREQUAL "..")
      file(REAL_PATH "${_root}${_path}/" _real)
      string(REGEX REPLACE "/+$" "" _real "${_real}")
      string(FIND "${_real}/" "${_root}/" _at)
      if(NOT _at EQUAL 0)
        # A link in the staging root that leads out of it says nothing of
        # the system the files are staged for: take the steps as written.
        cmake_path(NORMAL_PATH dir OUTPUT_VARIABLE _path)
        string(REGEX REPLACE "(.)/$" "\\1" _path "${_path}")
        set(${out} "${_path}" PARENT_SCOPE)
        return()
      endif()
      string(SUBSTRING "${_real}" ${_root_length} -1 _path)
      string(REGEX REPLACE "/[^/]*$" "" _path "${_path}")
    else()
      string(APPEND _path "/${_step}")
    endif()
  endwhile()
  if(_path STREQUAL "")
    set(_path "/")
  endif()
  set(${out} "${_path}" PARENT_SCOPE)
endfunction()

# The value of Exec= that starts the program at this path: the path is one
# quoted argument, in which \ " ` $ are escaped with a backslash; the value
# then escapes each backslash once more, writes a newline, tab or carriage
# return, which a value may not hold as they are, as \n, \t or \r (a
# newline would end the value and start a key of its own), and writes % as
# %%.
function(kelmora_desktop_exec program out)
  string(REPLACE "\\" "\\\\" _exec "${program}")
  string(REPLACE "\"" "\\\"" _exec "${_exec}")
  string(REPLACE "`" "\\`" _exec "${_exec}")
  string(REPLACE "$" "\\$" _exec "${_exec}")
  set(_exec "\"${_exec}\"")
  string(REPLACE "\\" "\\\\" _exec "${_exec}")
  string(REPLACE "\n" "\\n" _exec "${_exec}")
  string(REPLACE "\t" "\\t" _exec "${_exec}")
  string(REPLACE "\r" "\\r" _exec "${_exec}")
  string(REPLACE "%" "%%" _exec "${_exec}")
  set(${out} "${_exec}" PARENT_SCOPE)
endfunction()
