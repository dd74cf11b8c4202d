#pragma once
// The birth the life-event checks measure from: 1975-03-07 08:05:09 zone
// time at Budapest (19°4' E, 47°30' N, zone 1, no summer hour).

#include <QString>

#include "chartdata/birth_data.h"

namespace kelmora::test {

inline BirthData ChecksBirth(const QString& name = QString()) {
  BirthData b;
  b.name = name;
  b.place = QStringLiteral("Budapest");
  b.time = {1975, 3, 7, 8, 5, 9};
  b.zone = 1;
  b.summerTime = 0;
  b.longitudeDegrees = 19;
  b.longitudeMinutes = 4;
  b.latitudeDegrees = 47;
  b.latitudeMinutes = 30;
  return b;
}

}  // namespace kelmora::test
