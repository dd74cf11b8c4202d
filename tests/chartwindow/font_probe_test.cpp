// The font-folder probe over drives C to H and the choice of the symbol font.

#include "chartwindow/font_probe.h"

#include <gtest/gtest.h>

#include "platform/file_listing.h"
#include "tests/support/temp_drives.h"

namespace kelmora {
namespace {

class FontProbeTest : public platform::TempDrivesTest {
 protected:
  // The real listing, counted.
  FileLister Counting() {
    return [this](const QString& pattern) {
      patterns_.append(pattern);
      return platform::ListMatchingFiles(pattern);
    };
  }
  QStringList patterns_;
  QStringList foundFiles_;
};

struct ProbeCase {
  const char* name;
  std::vector<const char*> files;  // under the drives root
  bool astroAsFolder;              // the last entry of files is made a folder
  char drive;
  int searches;
  const char* face;
};

TEST_F(FontProbeTest, DriveSearchesAndFace) {
  const ProbeCase cases[] = {
      {"both on C",
       {"C/WINDOWS/Fonts/times.ttf", "C/WINDOWS/Fonts/arial.ttf"},
       false,
       'C',
       2,
       "AstroMidget Bold"},
      {"times on D, arial on C",
       {"D/WINDOWS/Fonts/times.ttf", "C/WINDOWS/Fonts/arial.ttf"},
       false,
       'C',
       12,
       "AstroMidget Bold"},
      {"both on E, Astro Symbols there too",
       {"E/WINDOWS/Fonts/times.ttf", "E/WINDOWS/Fonts/arial.ttf",
        "E/WINDOWS/Fonts/Astro Symbols.ttf"},
       false,
       'E',
       6,
       "Astro Symbols"},
      {"both on C, Astro Symbols on E only",
       {"C/WINDOWS/Fonts/times.ttf", "C/WINDOWS/Fonts/arial.ttf",
        "E/WINDOWS/Fonts/Astro Symbols.ttf"},
       false,
       'C',
       2,
       "AstroMidget Bold"},
      {"no drive qualifies, Astro Symbols on C",
       {"C/WINDOWS/Fonts/arial.ttf", "C/WINDOWS/Fonts/Astro Symbols.ttf"},
       false,
       'C',
       12,
       "Astro Symbols"},
      {"a folder named like the font counts",
       {"C/windows/fonts/TIMES.TTF", "C/windows/fonts/Arial.ttf",
        "C/windows/fonts/Astro Symbols.ttf"},
       true,
       'C',
       2,
       "Astro Symbols"},
  };
  for (const ProbeCase& c : cases) {
    SCOPED_TRACE(c.name);
    NewDrivesRoot();
    patterns_.clear();
    for (size_t i = 0; i < c.files.size(); ++i) {
      const QString file = QString::fromUtf8(c.files[i]);
      if (c.astroAsFolder && i + 1 == c.files.size()) {
        MakeFolder(file);
      } else {
        MakeFile(file);
      }
    }
    const QChar drive = ProbeFontFolderDrive(foundFiles_, Counting());
    EXPECT_EQ(QLatin1Char(c.drive), drive);
    EXPECT_EQ(c.searches, patterns_.size());
    EXPECT_EQ(QStringLiteral("C:\\WINDOWS\\Fonts\\times.ttf"), patterns_.value(0));
    EXPECT_EQ(QStringLiteral("C:\\WINDOWS\\Fonts\\arial.ttf"), patterns_.value(1));

    patterns_.clear();
    EXPECT_EQ(QString::fromUtf8(c.face), ChooseSymbolFontName(drive, foundFiles_, Counting()));
    EXPECT_EQ(QStringList{QString(drive) + QStringLiteral(":\\WINDOWS\\Fonts\\Astro Symbols.ttf")},
              patterns_);
    EXPECT_EQ(c.face == std::string("Astro Symbols"), foundFiles_.size() == 1);
  }
}

TEST_F(FontProbeTest, WithoutAListerTheProbeLooksAtTheDrives) {
  MakeFile(QStringLiteral("G/WINDOWS/Fonts/times.ttf"));
  MakeFile(QStringLiteral("G/WINDOWS/Fonts/arial.ttf"));
  EXPECT_EQ(QLatin1Char('G'), ProbeFontFolderDrive(foundFiles_));
  EXPECT_EQ(QStringList{QStringLiteral("arial.ttf")}, foundFiles_);
}

TEST(SidePanelLabelFaceTest, SymbolFontForBodyNamesAndSignGlyphs) {
  const QString symbol = QStringLiteral("Astro Symbols");
  EXPECT_EQ(symbol, SidePanelLabelFace(1, symbol));  // "A", the Sun
  EXPECT_EQ(symbol, SidePanelLabelFace(2, symbol));
  EXPECT_EQ(QStringLiteral("Ariel"), SidePanelLabelFace(3, symbol));
  EXPECT_EQ(symbol, SidePanelLabelFace(28, symbol));                   // "J", Pluto
  EXPECT_EQ(QStringLiteral("Ariel"), SidePanelLabelFace(31, symbol));  // "I", the Ascendant
  EXPECT_EQ(symbol, SidePanelLabelFace(32, symbol));
  EXPECT_EQ(QStringLiteral("Ariel"), SidePanelLabelFace(46, symbol));
  EXPECT_EQ(symbol, SidePanelLabelFace(47, symbol));
  int symbolLabels = 0;
  for (int label = 1; label <= 48; ++label)
    symbolLabels += SidePanelLabelFace(label, symbol) == symbol;
  EXPECT_EQ(26, symbolLabels);
}

}  // namespace
}  // namespace kelmora
