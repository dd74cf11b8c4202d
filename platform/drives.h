#pragma once

#include <QString>

namespace kelmora::platform {

// Windows drive letters on a system without them. Drive X: is the folder "X"
// (the upper-case letter) under one drives root: for the program the folder
// of its drives in the build tree or its installed prefix (ProgramDrivesRoot
// in program_files.h), for tests any folder they choose.

// The folder that holds the drive folders, as an absolute path.
QString DrivesRoot();
// Puts the drives somewhere else (tests); an empty text restores the
// program's own.
void SetDrivesRoot(const QString& folder);

// Turns a path as the program writes it into a path of the file system.
//   "C:\WINDOWS\Fonts\x.ttf"  absolute on drive C: (<root>/C/WINDOWS/Fonts/x.ttf)
//   "C:x.ttf"                 relative to drive C:'s current folder (the process's
//                             current folder when it lies on C:, else C:'s root)
//   "\Kelmora\x.mpe"          on the current drive (the drive of the current folder;
//                             the file-system root when the current folder lies on no drive)
//   "x.mpe", "sub\x.mpe"      relative to the process's current folder
//   "/home/u/x.kmh"           a native absolute path (as file dialogs give), kept as it is
// Backslashes and slashes both separate names. Each name along the path is
// looked up without regard to letter case, as on a case-insensitive file
// system, because the program's names and the files' may differ in case: the
// entry of that exact spelling when it exists, else the first entry of the
// folder whose name differs from it only in case, else the name as given (so a
// file that does not exist yet is created under the spelling the program used).
// "." and ".." are understood; ".." never climbs above a drive's root.
QString MapPath(const QString& path);

// The process's current folder as the program sees it: "C:\Kelmora" (or "C:\"
// for the root) when it lies on a drive, else the native absolute path.
QString CurrentFolder();
// Makes the folder that the path names (mapped as above) the process's
// current folder; false when it does not exist or cannot be entered.
bool SetCurrentFolder(const QString& path);

// The native folder of drive X: (which need not exist): the drives root and the
// upper-case letter. The letter may be given in either case.
QString DriveFolder(QChar letter);

}  // namespace kelmora::platform
