#pragma once
// The place look-up: an atlas name gives its zone, coordinates and hemisphere
// letters; any other name gives the values of Budapest.

#include <cstdint>
#include <string>

namespace kelmora {

// Writes Budapest's values (zone 1, latitude 171000, longitude 68640, 'N',
// 'E'), then overwrites them with those of the atlas entry whose name equals
// the given name exactly (case, accents and blanks count).
void LookUpPlace(const std::string& name, int32_t& zone, int32_t& latitude, int32_t& longitude,
                 char& latitudeLetter, char& longitudeLetter);

// The mundane variant's twin: the same outputs for every name.
inline void MhpLookUpPlace(const std::string& name, int32_t& zone, int32_t& latitude,
                           int32_t& longitude, char& latitudeLetter, char& longitudeLetter) {
  LookUpPlace(name, zone, latitude, longitude, latitudeLetter, longitudeLetter);
}

}  // namespace kelmora
