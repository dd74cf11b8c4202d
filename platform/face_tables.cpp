#include "platform/face_tables.h"

#include <QByteArray>
#include <QRawFont>

namespace kelmora::platform {
namespace {

// The size at which the engine's metrics are taken: large enough that the
// 26.6 rounding is under a thousandth of a pixel per pixel of size.
constexpr double kDesignPixelSize = 1000.0;

// Qt's 26.6 fixed-point steps: a real becomes fixed by truncation; a
// division adds half the divisor before it truncates.
int ToFixed(double value) { return static_cast<int>(value * 64.0); }
int FixedDivide(int a, int b) {
  return static_cast<int>((static_cast<long long>(a) * 64 + b / 2) / b);
}

// One design value in font units, scaled to the design size, as a real.
double Scaled(int units, int emSquare) {
  return FixedDivide(ToFixed(units * kDesignPixelSize), emSquare) / 64.0;
}

// A big-endian value of a font table at byte `at`; the caller has checked
// the table's size.
quint16 Word(const QByteArray& table, qsizetype at) {
  return static_cast<quint16>((static_cast<uchar>(table.at(at)) << 8) |
                              static_cast<uchar>(table.at(at + 1)));
}

}  // namespace

std::optional<QPointF> DesignMetricsFromTables(const QRawFont& face) {
  if (!face.isValid()) return std::nullopt;
  const int emSquare = ToFixed(face.unitsPerEm());
  if (emSquare <= 0) return std::nullopt;
  std::optional<QPointF> found;
  // The hhea values first; the OS/2 values, when usable, take over.
  const QByteArray hhea = face.fontTable("hhea");
  if (hhea.size() >= 10) {
    const auto ascent = static_cast<qint16>(Word(hhea, 4));
    const auto descent = static_cast<qint16>(Word(hhea, 6));
    if (ascent != 0 || descent != 0)
      found = QPointF(Scaled(ascent, emSquare), Scaled(-descent, emSquare));
  }
  const QByteArray os2 = face.fontTable("OS/2");
  if (os2.size() >= 78) {
    const quint16 selection = Word(os2, 62);
    constexpr quint16 kUseTypoMetrics = 0x80;
    if (selection & kUseTypoMetrics) {
      const auto ascent = static_cast<qint16>(Word(os2, 68));
      const auto descent = static_cast<qint16>(Word(os2, 70));
      if (ascent != 0 || descent != 0)
        found = QPointF(Scaled(ascent, emSquare), Scaled(-descent, emSquare));
    } else {
      const quint16 ascent = Word(os2, 74);
      const quint16 descent = Word(os2, 76);
      if (ascent != 0 || descent != 0)
        found = QPointF(Scaled(ascent, emSquare), Scaled(descent, emSquare));
    }
  }
  if (!found) return std::nullopt;
  return QPointF(found->x() / kDesignPixelSize, found->y() / kDesignPixelSize);
}

}  // namespace kelmora::platform
