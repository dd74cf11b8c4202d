#include "chartwindow/banner.h"

#include "platform/drives.h"
#include "platform/file_listing.h"
#include "platform/text_file.h"

namespace kelmora {

void LoadBannerLines(BannerState& banner, QStringList& foundFiles) {
  for (QString& line : banner.bannerLines) line.clear();
  banner.bannerCarry.clear();
  banner.currentDirectory = platform::CurrentFolder();

  try {
    foundFiles =
        platform::ListMatchingFiles(banner.currentDirectory + QStringLiteral("\\Kelmora.txt"));
    if (!foundFiles.isEmpty()) {
      platform::TextFile file;
      // A pipe of that name would block the start for ever and a device
      // would never end: only a regular file is read.
      file.OpenForReading(QStringLiteral("Kelmora.txt"), true);
      for (int i = 1; i <= kBannerSlots && !file.AtEnd(); ++i) {
        banner.bannerText = file.ReadLine(kBannerLineLength);
        if (banner.bannerText.isEmpty()) break;
        banner.bannerText += QLatin1Char(' ');
        const qsizetype n = banner.bannerText.size();
        banner.bannerLines[i] = banner.bannerText.repeated(200 / n + 1);
      }
      file.Close();
    }
  } catch (...) {
    // Nothing in a banner file is a reason to stop the start: the caption
    // shows the chart line in place of what could not be read.
  }
  banner.bannerText.clear();
}

}  // namespace kelmora
