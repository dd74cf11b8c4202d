#include "platform/face_tables.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QRawFont>

#include "platform/font_registry.h"

namespace kelmora::platform {
namespace {

// The design metrics read from a face's tables are exactly those of the face
// loaded 1000 pixels tall without hinting, for every face the system and the
// program's own font folder hold, in each style: the cell split and the
// pixel size chosen for a cell height then stay what they were when the
// faces were loaded at that size. A face without the tables gives none.
TEST(FaceTablesTest, TablesGiveTheUnhintedLargeFaceMetrics) {
  RegisterFontFolder(QCoreApplication::applicationDirPath() +
                     QStringLiteral("/drives/C/WINDOWS/Fonts"));
  int compared = 0;
  for (const QString& family : QFontDatabase::families()) {
    for (int style = 0; style < 4; ++style) {
      QFont face(family);
      face.setBold(style & 1);
      face.setItalic(style & 2);
      face.setStyleStrategy(QFont::NoAntialias);
      face.setKerning(false);
      face.setPixelSize(11);
      const std::optional<QPointF> tables = DesignMetricsFromTables(QRawFont::fromFont(face));
      if (!tables) continue;
      QFont large = face;
      large.setPixelSize(1000);
      large.setHintingPreference(QFont::PreferNoHinting);
      const QFontMetricsF metrics(large);
      EXPECT_EQ(tables->x(), metrics.ascent() / 1000.0)
          << family.toStdString() << " style " << style;
      EXPECT_EQ(tables->y(), metrics.descent() / 1000.0)
          << family.toStdString() << " style " << style;
      ++compared;
    }
  }
  EXPECT_GT(compared, 0);
  EXPECT_FALSE(DesignMetricsFromTables(QRawFont()));
}

}  // namespace
}  // namespace kelmora::platform
