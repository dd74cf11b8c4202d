# Run at installation (app/CMakeLists.txt): writes the desktop entry with the
# installed program's path and installs it in <datadir>/applications.
# Expects KELMORA_DESKTOP_TEMPLATE, KELMORA_DESKTOP_WORK_DIR, KELMORA_BINDIR and
# KELMORA_DATADIR; CMAKE_INSTALL_PREFIX is the prefix of this installation.

include("${CMAKE_CURRENT_LIST_DIR}/KelmoraInstallDirs.cmake")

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
