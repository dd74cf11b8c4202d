#include "banner.h"

#include "drives.h"
#include "file_listing.h"
#include "io_error.h"
#include "text_file.h"

namespace kelmora {

void LoadBannerLines(BannerState& banner, QStringList& foundFiles) {
  for (QString& line : banner.bannerLines) line.clear();
  banner.bannerCarry.clear();
  banner.currentDirectory = platform::CurrentFolder();

  foundFiles =
      platform::ListMatchingFiles(banner.currentDirectory + QStringLiteral("\\Kelmora.txt"));
  if (!foundFiles.isEmpty()) {
    try {
      platform::TextFile file;
      file.OpenForReading(QStringLiteral("Kelmora.txt"));
      for (int i = 1; i <= kBannerSlots && !file.AtEnd(); ++i) {
        banner.bannerText = file.ReadLine();
        if (banner.bannerText.isEmpty()) break;
        banner.bannerText += QLatin1Char(' ');
        const qsizetype n = banner.bannerText.size();
        banner.bannerLines[i] = banner.bannerText.repeated(200 / n + 1);
      }
      file.Close();
    } catch (const platform::IoError&) {
      // An unreadable banner file is no reason to stop the start: the caption
      // shows the chart line in place of what could not be read.
    }
  }
  banner.bannerText.clear();
}

}  // namespace kelmora
