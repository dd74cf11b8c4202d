#pragma once
// Where the program finds the files it ships with: its modules and its drive
// folders. In the build tree they lie beside the executable (the modules, and
// the drives in "drives"); in an installed prefix the modules lie in the
// program's folder under the library folder and the drives in the program's
// folder under the data folder (lib/kelmora and share/kelmora/drives in the
// usual layout), found from the executable's folder, so that they follow the
// prefix chosen at installation.

#include <QString>

namespace kelmora::platform {

// The full path of the module file `fileName` (kelmora_print.so, ...): beside
// the executable when it is there, else in the installed module folder.
QString ModulePath(const QString& fileName);

// The folder that holds the program's drive folders: "drives" beside the
// executable when it is there, else the installed one when that is there,
// else "drives" beside the executable.
QString ProgramDrivesRoot();

}  // namespace kelmora::platform
