#include "place.h"

#include "tables.h"

namespace kelmora {

void LookUpPlace(const std::string& name, int32_t& zone, int32_t& latitude, int32_t& longitude,
                 char& latitudeLetter, char& longitudeLetter) {
  zone = 1;
  latitude = 171000;
  longitude = 68640;
  latitudeLetter = 'N';
  longitudeLetter = 'E';
  for (const helyseg& place : atlas) {
    if (place.name == nullptr || name != place.name) continue;
    zone = place.zone;
    latitude = place.latitude;
    longitude = place.longitude;
    latitudeLetter = place.latitudeLetter;
    longitudeLetter = place.longitudeLetter;
    return;
  }
}

}  // namespace kelmora
