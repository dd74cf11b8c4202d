#include "place.h"

#include <cstring>

#include "tables.h"

namespace kelmora {

void LookUpPlace(const std::string& name, int32_t& zone, int32_t& latitude, int32_t& longitude,
                 char& latitudeLetter, char& longitudeLetter) {
  zone = 1;
  latitude = 171000;
  longitude = 68640;
  latitudeLetter = 'N';
  longitudeLetter = 'E';
  // Atlas names hold no NUL character, so a name with one matches none.
  const char* wanted = name.c_str();
  if (std::strlen(wanted) != name.size()) return;
  for (const helyseg& place : atlas) {
    if (place.name == nullptr || place.name[0] != wanted[0] || std::strcmp(place.name, wanted) != 0)
      continue;
    zone = place.zone;
    latitude = place.latitude;
    longitude = place.longitude;
    latitudeLetter = place.latitudeLetter;
    longitudeLetter = place.longitudeLetter;
    return;
  }
}

}  // namespace kelmora
