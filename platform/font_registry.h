#pragma once

#include <QString>
#include <QStringList>

namespace kelmora::platform {

// Registers every *.ttf file of `folder` (name matched without regard to
// letter case) with Qt under the face name the program uses for it: the file
// name without its extension. Gives the face names registered, in the order
// the folder lists the files. A missing folder registers nothing. A file
// registered before is not installed again, so registering a folder a second
// time leaves the fonts Qt has loaded as they are.
QStringList RegisterFontFolder(const QString& folder);

// The family Qt knows for a face name: the family loaded from a registered
// file for its face name (compared without regard to letter case); for the
// dialog faces "MS Sans Serif" and "Ariel", their stand-ins; for "Times New
// Roman" on a system without it, "Liberation Serif"; else the name itself,
// which fontconfig then substitutes when no such face exists.
QString ResolveFaceName(const QString& face);

// Whether `face` is the face name of a registered file: one of the symbol
// fonts the program finds in its font folder, as against the text faces the
// system gives.
bool IsRegisteredFace(const QString& face);

}  // namespace kelmora::platform
