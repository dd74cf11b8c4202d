# Run at installation (app/CMakeLists.txt): writes the desktop entry with the
# installed program's path and installs it in <datadir>/applications.
# Expects KELMORA_DESKTOP_TEMPLATE, KELMORA_DESKTOP_WORK_DIR, KELMORA_BINDIR and
# KELMORA_DATADIR; CMAKE_INSTALL_PREFIX is the prefix of this installation.
#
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
  string(REPLACE "/" ";" _steps "${dir}")
  set(_path "")
  foreach(_step IN LISTS _steps)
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
      string(LENGTH "${_root}" _length)
      string(SUBSTRING "${_real}" ${_length} -1 _path)
      string(REGEX REPLACE "/[^/]*$" "" _path "${_path}")
    else()
      string(APPEND _path "/${_step}")
    endif()
  endforeach()
  if(_path STREQUAL "")
    set(_path "/")
  endif()
  set(${out} "${_path}" PARENT_SCOPE)
endfunction()

kelmora_full_install_dir("${KELMORA_BINDIR}" _bindir)
kelmora_full_install_dir("${KELMORA_DATADIR}" _datadir)
kelmora_resolved_dir("${_bindir}" _bindir)

# Exec= takes the path as one quoted argument, in which \ " ` $ are escaped
# with a backslash; the entry's value escapes each backslash once more and
# writes % as %%.
set(_exec "${_bindir}/kelmora")
string(REPLACE "\\" "\\\\" _exec "${_exec}")
string(REPLACE "\"" "\\\"" _exec "${_exec}")
string(REPLACE "`" "\\`" _exec "${_exec}")
string(REPLACE "$" "\\$" _exec "${_exec}")
set(_exec "\"${_exec}\"")
string(REPLACE "\\" "\\\\" _exec "${_exec}")
string(REPLACE "%" "%%" _exec "${_exec}")

# Made in a folder of this destination's own, removed afterwards, so that
# installations into other prefixes at the same time never share the file.
string(SHA1 _destination "$ENV{DESTDIR}${_datadir}")
set(_entry "${KELMORA_DESKTOP_WORK_DIR}/${_destination}/kelmora.desktop")
set(KELMORA_DESKTOP_EXEC "${_exec}")
configure_file("${KELMORA_DESKTOP_TEMPLATE}" "${_entry}" @ONLY)
file(INSTALL DESTINATION "${_datadir}/applications" TYPE FILE FILES "${_entry}")
file(REMOVE_RECURSE "${KELMORA_DESKTOP_WORK_DIR}/${_destination}")
