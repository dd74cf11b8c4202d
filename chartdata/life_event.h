#pragma once
// The life-event table: up to 20 events of the person whose chart is in
// memory, with the backup the life-events dialog restores on "Mégsem". The
// chart file saves it, the rectification windows read it.

#include <QString>
#include <cstdint>

#include "engine/chart_state.h"
#include "tables/indexed_array.h"

namespace kelmora {

inline constexpr int kMaxLifeEvents = 20;

struct LifeEvent {
  QString name;            // never empty for an event entered in the dialog
  QString houseAnalogies;  // "," separated house labels, normalised
  // Civil clock time at the event's place as entered (zone time, the
  // summer-time hour included).
  ClockTime time{1900, 1, 1, 0, 0, 0};
  QString place;                 // where the solar return is cast
  int32_t zone = 1;              // hours east
  int32_t summerTime = 0;        // 0 or 1
  int32_t longitudeDegrees = 0;  // east positive
  int32_t longitudeMinutes = 0;  // counted positive whatever the degrees' sign
  int32_t latitudeDegrees = 0;   // north positive
  int32_t latitudeMinutes = 0;
  int32_t solarReturnHouse = 0;  // 1..12, 0 before any computation

  bool operator==(const LifeEvent&) const = default;
};

using LifeEventRows = IndexedArray<LifeEvent, 1, kMaxLifeEvents>;

// The table and its bookkeeping; rows 1..count hold the events in the order
// they were added, rows above the count are free.
struct LifeEventTable {
  LifeEventRows events{};
  LifeEventRows backup{};
  int32_t count = 0;        // 0..20
  int32_t countAtOpen = 0;  // the count when the dialog opened with events
  bool present = false;     // events entered or loaded
  int32_t selectedRow = 0;  // 0: the edit line appends; else the chosen row

  // The start values of start-up (every row back to its defaults).
  void Reset() { *this = LifeEventTable{}; }
};

}  // namespace kelmora
