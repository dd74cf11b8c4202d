#include "chartdata/house_analogies.h"

#include <array>

#include "chartwindow/text_tables.h"

namespace kelmora {

namespace {

// Digits and the three Roman letters stay (lower-case letters raised); every
// other character only separates, and runs of separators count as one.
QString Separated(const QString& typed) {
  QString out;
  out.reserve(typed.size());
  for (const QChar c : typed) {
    QChar kept = u',';
    if (c >= u'0' && c <= u'9') {
      kept = c;
    } else if (c == u'I' || c == u'V' || c == u'X') {
      kept = c;
    } else if (c == u'i' || c == u'v' || c == u'x') {
      kept = c.toUpper();
    }
    if (kept == u',' && (out.isEmpty() || out.back() == u',')) continue;
    out.append(kept);
  }
  return out;
}

}  // namespace

QString NormaliseHouseAnalogies(const QString& typed) {
  const QString text = Separated(typed);
  // The houses named, as a set: however many numbers the text holds, each
  // house is marked once and nothing can overflow.
  std::array<bool, 13> named{};
  const auto at = [&](qsizetype i) { return i < text.size() ? text[i] : QChar(); };
  qsizetype i = 0;
  while (i < text.size()) {
    const QChar c = text[i];
    if (c >= u'2' && c <= u'9') {
      named[c.digitValue()] = true;
      i += 1;
    } else if (c == u'1') {
      const QChar next = at(i + 1);
      if (next == u'0' || next == u'1' || next == u'2') {
        named[10 + next.digitValue()] = true;
        i += 2;
      } else {
        named[1] = true;
        i += 1;
      }
    } else if (c == u'X') {
      named[10] = true;
      i += 1;
    } else if (c == u'I') {
      if (at(i + 1) == u'V') {
        named[4] = true;
        i += 2;
      } else {
        named[1] = true;
        i += 1;
      }
    } else if (c == u'V' && at(i + 1) == u'I' && at(i + 2) == u'I') {
      named[7] = true;
      i += 3;
    } else {
      // "0", "," and a "V" that does not begin "VII" name no house.
      i += 1;
    }
  }
  QString out;
  for (int house = 1; house <= 12; ++house) {
    if (!named[house]) continue;
    if (!out.isEmpty()) out.append(u',');
    out.append(houseLabels[house]);
  }
  return out;
}

}  // namespace kelmora
