#include "platform/wildcard.h"

#include <QList>

namespace kelmora::platform {

namespace {

uint Folded(uint c) { return QChar::toCaseFolded(c); }

}  // namespace

bool MatchesWildcard(const QString& name, const QString& pattern) {
  // Whole code points, so '?' takes a character outside the BMP as one.
  const QList<uint> n = name.toUcs4();
  const QList<uint> p = pattern.toUcs4();
  qsizetype ni = 0;
  qsizetype pi = 0;
  qsizetype starPi = -1;  // the pattern position after the last '*' seen
  qsizetype starNi = 0;   // the name position that '*' has covered up to
  while (ni < n.size()) {
    if (pi < p.size() && p[pi] == U'*') {
      starPi = ++pi;
      starNi = ni;
    } else if (pi < p.size() && (p[pi] == U'?' || Folded(p[pi]) == Folded(n[ni]))) {
      ++pi;
      ++ni;
    } else if (starPi >= 0) {
      pi = starPi;  // let the last '*' take one more character
      ni = ++starNi;
    } else {
      return false;
    }
  }
  while (pi < p.size() && p[pi] == U'*') ++pi;
  return pi == p.size();
}

}  // namespace kelmora::platform
