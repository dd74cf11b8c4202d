#pragma once
// The banner lines of "Kelmora.txt" in the current folder, read once at
// start-up, that the caption marquee runs one after another.

#include <QString>
#include <QStringList>
#include <cstdint>

#include "tables/indexed_array.h"

namespace kelmora {

inline constexpr int kBannerSlots = 6;
// The characters of a line that a slot keeps; the caption never shows more,
// and a longer one would reach the window system's limit on a title.
inline constexpr int kBannerLineLength = 255;

struct BannerState {
  // Slot i: line i of the file with one blank appended, the whole repeated
  // (200 div its length) + 1 times, so that it is over 200 characters long;
  // empty when the file gives no line i.
  IndexedArray<QString, 1, kBannerSlots> bannerLines{};
  QString bannerText;        // the banner the caption shows and rotates
  QString bannerCarry;       // the one-character carry of the caption's rotation
  QString currentDirectory;  // the current folder as the program writes it
  int32_t bannerIndex = 0;   // the slot the timer shows, 1..6; 0 before the first
  int32_t marqueeTicks = 0;  // the timer's marquee counter
};

// Empties the slots and the carry and fills the slots from the lines of
// "Kelmora.txt" (Windows-1250): up to six lines, up to the first empty line
// or the end of the file, each cut to kBannerLineLength characters. A missing
// file leaves the slots empty; anything but a regular file, and a file that
// cannot be opened or read, is skipped (the slots filled before the failure
// stay); nothing thrown while loading leaves this routine and nothing is
// reported. The existence test leaves its list in foundFiles. bannerText is
// empty afterwards.
void LoadBannerLines(BannerState& banner, QStringList& foundFiles);

}  // namespace kelmora
