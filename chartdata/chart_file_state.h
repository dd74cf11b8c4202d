#pragma once
// The chart-file commands' own objects: the main window's file dialogs,
// which keep their settings (the name accepted last) between showings.

#include "platform/dialogs.h"

namespace kelmora {

struct ChartFileState {
  platform::FileDialog OpenDialog1{platform::FileDialog::Kind::Open};
  platform::FileDialog SaveDialog1{platform::FileDialog::Kind::Save};
};

}  // namespace kelmora
