#include "engine/place.h"

#include <array>
#include <cstddef>
#include <string_view>

#include "tables/tables.h"

namespace kelmora {

namespace {

// The atlas entries by name in an open-addressed hash table: a slot holds an
// atlas index, 0 when empty. Over twice as many slots as entries keep the
// runs short.
constexpr size_t kSlots = 8192;
static_assert(kSlots > 2 * Atlas::count && (kSlots & (kSlots - 1)) == 0);
static_assert(Atlas::low >= 1 && Atlas::high <= INT16_MAX);
using PlaceSlots = std::array<int16_t, kSlots>;

// FNV-1a over the name's bytes.
size_t FirstSlotOf(std::string_view name) {
  uint64_t hash = 14695981039346656037ull;
  for (const unsigned char c : name) {
    hash ^= c;
    hash *= 1099511628211ull;
  }
  return static_cast<size_t>(hash) & (kSlots - 1);
}

size_t NextSlot(size_t slot) { return (slot + 1) & (kSlots - 1); }

// Made once, at the first look-up, and only read afterwards, by every
// thread: a look-up hashes the name and compares it with the entry or two
// in its run instead of walking the atlas. Of entries of one name only the
// first in the atlas order goes in, the one a walk would find.
const PlaceSlots& PlacesByName() {
  static const PlaceSlots slots = [] {
    PlaceSlots filled{};
    for (int k = Atlas::low; k <= Atlas::high; ++k) {
      if (atlas[k].name == nullptr) continue;
      const std::string_view name = atlas[k].name;
      size_t slot = FirstSlotOf(name);
      while (filled[slot] != 0 && atlas[filled[slot]].name != name) slot = NextSlot(slot);
      if (filled[slot] == 0) filled[slot] = static_cast<int16_t>(k);
    }
    return filled;
  }();
  return slots;
}

// The first atlas entry whose name equals the given one, byte for byte and
// length for length (so a name holding a NUL matches none), or null.
const helyseg* FindFirstEntry(std::string_view name) {
  const PlaceSlots& slots = PlacesByName();
  for (size_t slot = FirstSlotOf(name); slots[slot] != 0; slot = NextSlot(slot)) {
    const helyseg& place = atlas[slots[slot]];
    if (place.name == name) return &place;
  }
  return nullptr;
}

}  // namespace

void LookUpPlace(const std::string& name, int32_t& zone, int32_t& latitude, int32_t& longitude,
                 char& latitudeLetter, char& longitudeLetter) {
  zone = 1;
  latitude = 171000;
  longitude = 68640;
  latitudeLetter = 'N';
  longitudeLetter = 'E';
  const helyseg* place = FindFirstEntry(name);
  if (place == nullptr) return;
  zone = place->zone;
  latitude = place->latitude;
  longitude = place->longitude;
  latitudeLetter = place->latitudeLetter;
  longitudeLetter = place->longitudeLetter;
}

}  // namespace kelmora
