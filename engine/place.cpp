#include "engine/place.h"

#include <cstring>

#include "tables/tables.h"

namespace kelmora {

namespace {

// The first atlas entry of the name, or null.
const helyseg* FindFirstEntry(const std::string& name) {
  for (const helyseg& place : atlas) {
    if (place.name != nullptr && place.name[0] == name[0] &&
        std::strcmp(place.name, name.c_str()) == 0) {
      return &place;
    }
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
  // Atlas names hold no NUL character, so a name with one matches none.
  if (name.find('\0') != std::string::npos) return;
  const helyseg* place = FindFirstEntry(name);
  if (place == nullptr) return;
  zone = place->zone;
  latitude = place->latitude;
  longitude = place->longitude;
  latitudeLetter = place->latitudeLetter;
  longitudeLetter = place->longitudeLetter;
}

}  // namespace kelmora
