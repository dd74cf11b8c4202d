#include "engine/place.h"

#include <string_view>
#include <unordered_map>

#include "tables/tables.h"

namespace kelmora {

namespace {

// Atlas position of each name's first entry, built on first use: the same
// entry a walk from the top of the atlas would stop at.
class AtlasNameIndex {
 public:
  AtlasNameIndex() {
    index_.reserve(Atlas::count);
    for (int i = Atlas::low; i <= Atlas::high; ++i) {
      if (atlas[i].name != nullptr) index_.try_emplace(std::string_view(atlas[i].name), i);
    }
  }
  // The first entry of the name, or null.
  const helyseg* Find(std::string_view name) const {
    const auto found = index_.find(name);
    return found == index_.end() ? nullptr : &atlas[found->second];
  }

 private:
  std::unordered_map<std::string_view, int> index_;
};

}  // namespace

void LookUpPlace(const std::string& name, int32_t& zone, int32_t& latitude, int32_t& longitude,
                 char& latitudeLetter, char& longitudeLetter) {
  zone = 1;
  latitude = 171000;
  longitude = 68640;
  latitudeLetter = 'N';
  longitudeLetter = 'E';
  // Atlas names hold no NUL character, so a name with one matches none.
  if (name.find('\0') != std::string::npos) return;
  static const AtlasNameIndex index;
  const helyseg* place = index.Find(name);
  if (place == nullptr) return;
  zone = place->zone;
  latitude = place->latitude;
  longitude = place->longitude;
  latitudeLetter = place->latitudeLetter;
  longitudeLetter = place->longitudeLetter;
}

}  // namespace kelmora
