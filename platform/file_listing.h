#pragma once

#include <QString>
#include <QStringList>

namespace kelmora::platform {

// The names of the folder entries that a path pattern matches. The pattern is
// a path as the program writes it (see MapPath in drives.h); its last name may
// hold the wildcards '*' and '?' (MatchesWildcard in wildcard.h), the folder
// part is taken literally (letter case ignored). Every kind of entry counts:
// hidden files, folders, and "." and ".." when the pattern matches them (a
// drive's root, like the file-system root, has neither).
//
// The result is a new list, owned by the caller (a value): the entries' names
// alone, without their folder and spelled as the folder stores them, in the
// order in which the folder yields them, never sorted. It is empty when
// nothing matches, when the folder or the drive does not exist or cannot be
// read, and for an empty pattern or one that ends in a separator. Nothing is
// reported: an existence test is "the list is not empty".
QStringList ListMatchingFiles(const QString& pattern);

}  // namespace kelmora::platform
