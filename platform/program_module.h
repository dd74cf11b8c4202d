#pragma once
// Loading one of the program's modules (kelmora_print.so, kelmora_media.so),
// whose path ModulePath (program_files.h) gives.

#include <QFunctionPointer>
#include <QString>

namespace kelmora::platform {

// The entry point `symbol` of the module at `path`, which stays loaded; null
// when the module is no regular file or cannot be loaded. A named pipe, a
// device or a folder is refused before the system's loader opens it: the
// loader would wait for ever on a pipe without a writer. A symbolic link
// counts as the file it names.
QFunctionPointer LoadModuleEntry(const QString& path, const char* symbol);

}  // namespace kelmora::platform
