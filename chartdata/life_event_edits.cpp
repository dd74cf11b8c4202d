/*
 * Edits the life-event table. It enters an event at the chosen row or at the end, deletes the
 * chosen row, chooses a row, and backs up and restores the rows around the dialog. Each of these
 * clamps the stored count to 0..20 before using it, so an out-of-range count never indexes past
 * the rows.
 */
#include "chartdata/life_event_edits.h"

#include <algorithm>

#include "chartdata/house_analogies.h"
#include "chartdata/life_event_rows.h"
#include "engine/solar_return.h"

namespace kelmora {

int32_t HeldEventCount(const LifeEventTable& table) {
  // Example: a count of 25 is held as 20, and a count of -3 as 0.
  return std::clamp<int32_t>(table.count, 0, kMaxLifeEvents);
}

int32_t SolarReturnHouseOfEvent(const LifeEvent& event, double natalSunArcsec) {
  const EventGmt gmt = GmtOfEvent(event);
  const int32_t latitude = event.latitudeDegrees * 3600 + event.latitudeMinutes * 60;
  const int32_t longitude = event.longitudeDegrees * 3600 + event.longitudeMinutes * 60;
  return SunHouseInLastSolarReturn(natalSunArcsec, gmt.dayNumber, latitude, longitude);
}

int32_t EnterLifeEvent(LifeEventTable& table, LifeEvent entry, const BirthData& birth) {
  table.present = true;
  const int32_t count = HeldEventCount(table);
  // When the table is full nothing is entered and 0 comes back, though present has already been
  // set.
  if (count >= kMaxLifeEvents) return 0;
  if (entry.name.isEmpty()) return 0;
  int32_t row = table.selectedRow;
  // A selectedRow of 0 or past the count appends: with 4 events the entry goes to row 5 and the
  // count becomes 5.
  if (row < 1 || row > count) {
    row = count + 1;
    table.count = row;
  }
  entry.houseAnalogies = NormaliseHouseAnalogies(entry.houseAnalogies);
  // The solar-return house is computed from the entry after its house text has been normalised.
  entry.solarReturnHouse = SolarReturnHouseOfEvent(entry, NatalSunArcsec(birth));
  table.events[row] = entry;
  // Cleared so that the next entry appends unless a row is chosen again.
  table.selectedRow = 0;
  return row;
}

int32_t DeleteSelectedLifeEvent(LifeEventTable& table) {
  const int32_t chosen = table.selectedRow;
  const int32_t count = HeldEventCount(table);
  table.selectedRow = 0;
  if (chosen < 1 || chosen > count) return 0;
  // Deleting row 2 of 4 moves rows 3 and 4 down to 2 and 3. Only the old last row's name is then
  // cleared; its other fields keep their values.
  for (int32_t row = chosen + 1; row <= count; ++row) table.events[row - 1] = table.events[row];
  table.events[count].name.clear();
  table.count = count - 1;
  return chosen;
}

bool ChooseLifeEventRow(LifeEventTable& table, int32_t row) {
  if (row < 1 || row > HeldEventCount(table)) return false;
  table.selectedRow = row;
  return true;
}

void BackUpLifeEvents(LifeEventTable& table) {
  const int32_t count = HeldEventCount(table);
  table.countAtOpen = count;
  for (int32_t row = 1; row <= count; ++row) table.backup[row] = table.events[row];
}

void RestoreLifeEvents(LifeEventTable& table) {
  // countAtOpen is clamped separately, because RestoreLifeEvents does not go through
  // HeldEventCount.
  const int32_t count = std::clamp<int32_t>(table.countAtOpen, 0, kMaxLifeEvents);
  table.count = count;
  for (int32_t row = 1; row <= count; ++row) table.events[row] = table.backup[row];
}

}  // namespace kelmora
