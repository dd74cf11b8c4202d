/*
 * Checks how drive-letter paths with backslashes map onto folders under a temporary drive root,
 * with each name found without regard to case, and how wildcard listings behave in those folders.
 * Each test builds its tree with the TempDrivesTest helpers MakeFile, MakeFolder and Native, then
 * compares the results of MapPath, SetCurrentFolder, CurrentFolder and ListMatchingFiles with
 * native paths. The current folder belongs to the whole process, so each test that maps a relative
 * or drive-relative path sets that folder first. The last test checks MatchesWildcard on names and
 * patterns alone.
 */
#include "platform/drives.h"

#include <dirent.h>
#include <gtest/gtest.h>

#include <QDir>
#include <QStringList>

#include "platform/file_listing.h"
#include "platform/wildcard.h"
#include "tests/support/temp_drives.h"

namespace kelmora::platform {
namespace {

using DrivesTest = TempDrivesTest;

// Each folder that exists is found in its on-disk spelling, while a name that does not exist, with
// or without wildcards, keeps the spelling it was given.
TEST_F(DrivesTest, DrivePathsResolveEachNameWithoutRegardToCase) {
  MakeFile(QStringLiteral("C/Windows/FONTS/times.ttf"));
  MakeFolder(QStringLiteral("D"));
  MakeFolder(QStringLiteral("E/Sub/deeper"));
  // This must come before the cases: it makes E the current drive, and E:rel.txt, \Kelmora and the
  // bare names are resolved against this folder.
  ASSERT_TRUE(QDir::setCurrent(Native(QStringLiteral("E/Sub"))));

  // To trace ..\..\..\z.txt from E/Sub: the first .. reaches E, and the next two would leave the
  // drive, so they stop at its root and give E/z.txt.
  const struct {
    const char* path;
    QString expected;
  } cases[] = {
      // The folders exist in another spelling; the file name does not exist.
      {R"(C:\WINDOWS\Fonts\Astro*.ttf)", Native(QStringLiteral("C/Windows/FONTS/Astro*.ttf"))},
      {R"(C:\WINDOWS\Fonts\TIMES.TTF)", Native(QStringLiteral("C/Windows/FONTS/times.ttf"))},
      {R"(c:/windows\fonts\)", Native(QStringLiteral("C/Windows/FONTS"))},
      {R"(D:\Kelmora\x.mpe)", Native(QStringLiteral("D/Kelmora/x.mpe"))},
      {R"(C:)", Native(QStringLiteral("C"))},  // not the current drive: its root
      {R"(C:rel.txt)", Native(QStringLiteral("C/rel.txt"))},
      {R"(E:rel.txt)", Native(QStringLiteral("E/Sub/rel.txt"))},  // the current drive
      {R"(\Kelmora\x.mpe)", Native(QStringLiteral("E/Kelmora/x.mpe"))},
      {R"(x.mpe)", Native(QStringLiteral("E/Sub/x.mpe"))},
      {R"(DEEPER\.\y.txt)", Native(QStringLiteral("E/Sub/deeper/y.txt"))},
      {R"(..\..\..\z.txt)", Native(QStringLiteral("E/z.txt"))},  // never above the drive
      {R"(C:\..\Windows)", Native(QStringLiteral("C/Windows"))},
      {"/usr/./lib", QStringLiteral("/usr/lib")},  // native absolute paths stay native
  };
  for (const auto& c : cases) {
    EXPECT_EQ(MapPath(QString::fromUtf8(c.path)), c.expected) << c.path;
  }
}

// When two entries differ only in case, the exact spelling wins; a third spelling may resolve to
// either one, so the last check accepts both.
TEST_F(DrivesTest, ExactSpellingWinsOverAnotherCase) {
  MakeFile(QStringLiteral("C/abc"), "lower");
  MakeFile(QStringLiteral("C/ABC"), "upper");
  EXPECT_EQ(MapPath(QStringLiteral(R"(C:\abc)")), Native(QStringLiteral("C/abc")));
  EXPECT_EQ(MapPath(QStringLiteral(R"(C:\ABC)")), Native(QStringLiteral("C/ABC")));
  const QString other = MapPath(QStringLiteral(R"(C:\Abc)"));
  EXPECT_TRUE(other == Native(QStringLiteral("C/abc")) || other == Native(QStringLiteral("C/ABC")));
}

// SetCurrentFolder accepts a drive path in any case and moves the process to the folder's real
// spelling. CurrentFolder reports it back as a drive path in that spelling, with a trailing
// backslash only for a drive root.
TEST_F(DrivesTest, CurrentFolderIsShownOnItsDrive) {
  MakeFolder(QStringLiteral("C/Kelmora/Charts"));
  ASSERT_TRUE(SetCurrentFolder(QStringLiteral(R"(c:\kelmora\charts)")));
  EXPECT_EQ(QDir::currentPath(), Native(QStringLiteral("C/Kelmora/Charts")));
  EXPECT_EQ(CurrentFolder(), QStringLiteral(R"(C:\Kelmora\Charts)"));
  ASSERT_TRUE(SetCurrentFolder(QStringLiteral(R"(C:\)")));
  EXPECT_EQ(CurrentFolder(), QStringLiteral(R"(C:\)"));
  // Outside the drives the native path is the current folder.
  ASSERT_TRUE(SetCurrentFolder(temp_.path()));
  // The result is compared with canonicalPath because the current folder is reported resolved,
  // while temp_.path() may not be.
  EXPECT_EQ(CurrentFolder(), QDir(temp_.path()).canonicalPath());
  // A missing folder makes SetCurrentFolder return false rather than throw.
  EXPECT_FALSE(SetCurrentFolder(QStringLiteral(R"(C:\Missing)")));
}

// Only the final name is a pattern, and it matches in any case; entries come back as bare names
// spelt as the folder spells them.
TEST_F(DrivesTest, ListingMatchesNamesWithoutRegardToCase) {
  MakeFile(QStringLiteral("C/WINDOWS/Fonts/Astro Symbols.ttf"));
  MakeFile(QStringLiteral("C/WINDOWS/Fonts/ASTROMIDGET.TTF"));
  MakeFile(QStringLiteral("C/WINDOWS/Fonts/astro.ttf.bak"));
  MakeFile(QStringLiteral("C/WINDOWS/Fonts/times.ttf"));
  MakeFile(QStringLiteral("C/WINDOWS/Fonts/.Astro hidden.ttf"));
  MakeFolder(QStringLiteral("C/WINDOWS/Fonts/AstroFolder.ttf"));  // folders count too

  // Astro*.ttf rejects astro.ttf.bak, whose name must end in .ttf, and .Astro hidden.ttf, which
  // starts with a dot; that leaves three of the six entries.
  QStringList astro = ListMatchingFiles(QStringLiteral(R"(C:\WINDOWS\Fonts\Astro*.ttf)"));
  astro.sort();
  EXPECT_EQ(astro,
            (QStringList{QStringLiteral("ASTROMIDGET.TTF"), QStringLiteral("Astro Symbols.ttf"),
                         QStringLiteral("AstroFolder.ttf")}));

  // A name without wildcards lists the entry as the folder spells it.
  EXPECT_EQ(ListMatchingFiles(QStringLiteral(R"(c:\windows\FONTS\TIMES.TTF)")),
            QStringList{QStringLiteral("times.ttf")});
  // Hidden entries are listed like the others.
  EXPECT_EQ(ListMatchingFiles(QStringLiteral(R"(C:\WINDOWS\Fonts\.astro*)")),
            QStringList{QStringLiteral(".Astro hidden.ttf")});
  // A subfolder lists . and .. for *, unlike the drive root in a later test.
  EXPECT_EQ(ListMatchingFiles(QStringLiteral(R"(C:\WINDOWS\Fonts\*)")).size(), 6 + 2);  // . and ..
}

// The entries come in the folder's own order, as readdir yields them, never
// sorted; a link whose target is gone is an entry like any other.
TEST_F(DrivesTest, ListingKeepsTheFoldersOrderAndBrokenLinks) {
  // Files are made in the order (i*17)%40, that is 0, 17, 34, 11 and so on, so creation order
  // differs from sorted order. Because 17 and 40 share no factor, each of f0 to f39 is made
  // exactly once.
  for (int i = 0; i < 40; ++i) MakeFile(QStringLiteral("C/Sok/f%1.txt").arg((i * 17) % 40));
  // The link points at a name that is never created, yet it still counts as a .txt entry, which
  // makes 41 with the 40 files.
  ASSERT_TRUE(
      QFile::link(Native(QStringLiteral("C/Sok/gone")), Native(QStringLiteral("C/Sok/dead.txt"))));
  QStringList expected;
  // The expected order comes straight from readdir on the same folder, kept to names ending in
  // .txt, which is what *.TXT matches in any case.
  DIR* dir = opendir(QFile::encodeName(Native(QStringLiteral("C/Sok"))).constData());
  ASSERT_NE(nullptr, dir);
  while (const dirent* entry = readdir(dir)) {
    const QString name = QFile::decodeName(entry->d_name);
    if (name.endsWith(QStringLiteral(".txt"))) expected << name;
  }
  closedir(dir);
  ASSERT_EQ(41, expected.size());
  EXPECT_EQ(expected, ListMatchingFiles(QStringLiteral(R"(C:\Sok\*.TXT)")));
}

// Each pattern gives an empty list, not an error: a missing name, a missing folder, the unknown
// drive Q, an empty name after the backslash, an empty string, and a path that goes through a file
// as if it were a folder.
TEST_F(DrivesTest, ListingOfMissingPlacesIsEmpty) {
  MakeFile(QStringLiteral("C/Kelmora/chart.kmh"));
  for (const char* pattern :
       {R"(C:\Kelmora\nothing.mpe)", R"(C:\Missing\chart.kmh)", R"(Q:\Kelmora\chart.kmh)",
        R"(C:\Kelmora\)", "", R"(C:\Kelmora\chart.kmh\x)"}) {
    EXPECT_TRUE(ListMatchingFiles(QString::fromUtf8(pattern)).isEmpty()) << pattern;
  }
}

TEST_F(DrivesTest, ListingFollowsTheCurrentFolder) {
  MakeFile(QStringLiteral("D/Kelmora/Kelmora.txt"));
  MakeFile(QStringLiteral("D/Kovács Éva.mpe"));
  ASSERT_TRUE(SetCurrentFolder(QStringLiteral(R"(D:\Kelmora)")));
  EXPECT_EQ(ListMatchingFiles(CurrentFolder() + QStringLiteral(R"(\kelmora.TXT)")).size(), 1);
  EXPECT_EQ(ListMatchingFiles(QStringLiteral("Kelmora.txt")).size(), 1);
  // A leading backslash means the root of the current drive, D, and the case-blind match covers
  // accented letters too.
  EXPECT_EQ(ListMatchingFiles(QStringLiteral(R"(\KOVÁCS éva.mpe)")),
            QStringList{QStringLiteral("Kovács Éva.mpe")});
  // The drive's root yields no "." and "..".
  QStringList all = ListMatchingFiles(QStringLiteral(R"(D:\*)"));
  // The list is sorted before it is compared because its order follows readdir.
  all.sort();
  EXPECT_EQ(all, (QStringList{QStringLiteral("Kelmora"), QStringLiteral("Kovács Éva.mpe")}));

  // A current folder outside the drives is a native path, joined with "\".
  QDir(temp_.path()).mkdir(QStringLiteral("elsewhere"));
  // This path reaches the elsewhere folder just made in temp_, one level above where the drive
  // paths are rooted.
  MakeFile(QStringLiteral("../elsewhere/Kelmora.txt"));
  ASSERT_TRUE(SetCurrentFolder(temp_.path() + QStringLiteral("/elsewhere")));
  // CurrentFolder is now a native path, and the backslash joined to it still works as a separator.
  EXPECT_EQ(ListMatchingFiles(CurrentFolder() + QStringLiteral(R"(\Kelmora.txt)")).size(), 1);
}

// Matching ignores case and counts characters, not UTF-16 units, and only * and ? are special. A *
// matches any run, including an empty one, and ? matches exactly one character. A trailing space
// in the pattern is significant, and an empty pattern rejects a name that is not empty.
TEST(WildcardTest, MatchesAsTheDirectorySearchDoes) {
  const struct {
    const char* name;
    const char* pattern;
    bool matches;
  } cases[] = {
      {"Astro Symbols.ttf", "Astro*.ttf", true},
      {"astro.TTF", "ASTRO*.ttf", true},  // '*' may stand for nothing
      {"Astro.ttf.bak", "Astro*.ttf", false},
      {"abc", "a?c", true},
      {"ac", "a?c", false},
      {"abbc", "a?c", false},
      {"ab", "?", false},
      {"x.ttf", "*?.ttf", true},
      {".ttf", "*?.ttf", false},
      {"", "*", true},
      {"x", "", false},
      {"abc", "*.*", false},  // only the wildcards are special
      {"a.b.c", "*.c", true},
      {"mississippi", "m*iss*pi", true},
      {"mississippi", "m*iss*x", false},
      {"ab", "a**b", true},
      {"ŐRÜLT Kő.mpe", "őrült kŐ.MPE", true},
      {"Ő.mpe", "?.mpe", true},
      {"😀.mpe", "?.mpe", true},  // one character, though two UTF-16 units
      {"times.ttf", "times.ttf ", false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(MatchesWildcard(QString::fromUtf8(c.name), QString::fromUtf8(c.pattern)), c.matches)
        << c.name << " / " << c.pattern;
  }
}

}  // namespace
}  // namespace kelmora::platform
