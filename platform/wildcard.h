#pragma once

#include <QString>

namespace kelmora::platform {

// Whether a file name fits a name pattern: '*' stands for any run of
// characters (none included), '?' for exactly one character, and every other
// character for itself without regard to letter case. No other character is
// special; in particular a pattern "*.*" asks for a dot in the name.
bool MatchesWildcard(const QString& name, const QString& pattern);

}  // namespace kelmora::platform
