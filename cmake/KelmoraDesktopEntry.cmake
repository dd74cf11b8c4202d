# Run at installation (app/CMakeLists.txt): writes the desktop entry with the
# installed program's path and installs it in <datadir>/applications.
# Expects KELMORA_DESKTOP_TEMPLATE, KELMORA_DESKTOP_WORK_DIR, KELMORA_BINDIR and
# KELMORA_DATADIR; CMAKE_INSTALL_PREFIX is the prefix of this installation.

include("${CMAKE_CURRENT_LIST_DIR}/KelmoraInstallDirs.cmake")

kelmora_full_install_dir("${KELMORA_BINDIR}" _bindir)
kelmora_full_install_dir("${KELMORA_DATADIR}" _datadir)
kelmora_resolved_dir("${_bindir}" _bindir)

kelmora_desktop_exec("${_bindir}/kelmora" KELMORA_DESKTOP_EXEC)

# Made in a folder of this destination's own, removed afterwards, so that
# installations into other prefixes at the same time never share the file.
string(SHA1 _destination "$ENV{DESTDIR}${_datadir}")
set(_entry "${KELMORA_DESKTOP_WORK_DIR}/${_destination}/kelmora.desktop")
configure_file("${KELMORA_DESKTOP_TEMPLATE}" "${_entry}" @ONLY)
file(INSTALL DESTINATION "${_datadir}/applications" TYPE FILE FILES "${_entry}")
file(REMOVE_RECURSE "${KELMORA_DESKTOP_WORK_DIR}/${_destination}")
