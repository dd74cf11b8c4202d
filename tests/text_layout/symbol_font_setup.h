#pragma once
// The built symbol font, registered as the program registers its font
// folder: the test programs run from the folder the build puts it under.

#include <QCoreApplication>

#include "platform/font_registry.h"

namespace kelmora::test {

inline void RegisterBuiltSymbolFont() {
  static const bool registered = [] {
    platform::RegisterFontFolder(QCoreApplication::applicationDirPath() +
                                 QStringLiteral("/drives/C/WINDOWS/Fonts"));
    return true;
  }();
  (void)registered;
}

}  // namespace kelmora::test
