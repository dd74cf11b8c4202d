#pragma once
// A full life-event table, twenty events two years apart at Budapest: the
// longest listing the rectification window shows.

#include <QString>

#include "chartdata/life_event.h"

namespace kelmora::test {

inline void FillTwentyEvents(LifeEventTable& events) {
  for (int n = 1; n <= kMaxLifeEvents; ++n) {
    LifeEvent& event = events.events[n];
    event.name = QStringLiteral("Életesemény %1").arg(n);
    event.time = {1981 + 2 * n, 1 + n % 12, 1 + 3 * n % 28, 12, 0, 0};
    event.place = QStringLiteral("Budapest");
    event.longitudeDegrees = 19;
    event.longitudeMinutes = 3;
    event.latitudeDegrees = 47;
    event.latitudeMinutes = 30;
  }
  events.count = kMaxLifeEvents;
  events.present = true;
}

}  // namespace kelmora::test
