#pragma once
// The names of the atlas in table order, as the place boxes of the
// personal-data and life-events dialogs list them.

#include <QStringList>

namespace kelmora {

// All 3138 names, "Aba" to "Zubogy"; built once.
const QStringList& AtlasPlaceNames();

}  // namespace kelmora
