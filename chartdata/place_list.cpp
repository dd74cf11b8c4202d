/*
 * On its first call, builds a list of the atlas names from index low to high, decoded from UTF-8,
 * and afterwards returns that same list.
 */
#include "chartdata/place_list.h"

#include "tables/tables.h"

namespace kelmora {

const QStringList& AtlasPlaceNames() {
  static const QStringList names = [] {
    QStringList list;
    list.reserve(Atlas::count);
    for (int i = Atlas::low; i <= Atlas::high; ++i) list.append(QString::fromUtf8(atlas[i].name));
    return list;
  }();
  return names;
}

}  // namespace kelmora
