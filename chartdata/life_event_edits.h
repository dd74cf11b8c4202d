#pragma once
// What the life-events dialog does to the table, apart from any window:
// entering (append or replace) with the Sun's house in the last solar
// return, deleting the chosen row, choosing a row, and the backup that
// "Mégsem" restores. Every routine holds the count to 0..20 before it
// reads a row, whatever a chart file put there.

#include <cstdint>

#include "chartdata/birth_data.h"
#include "chartdata/life_event.h"

namespace kelmora {

// The count held to the table's rows.
int32_t HeldEventCount(const LifeEventTable& table);

// The Sun's house in the last solar return on or before the event's
// Greenwich day, cast at the event's place; 0 when the table holds no such
// return (the search never goes before the first record nor beyond 366 days).
int32_t SolarReturnHouseOfEvent(const LifeEvent& event, double natalSunArcsec);

// Enters the edit line's event: sets `present`, refuses a full table and an
// empty name (giving 0), else writes the chosen row (a row 1..count) or
// appends, with the house text normalised and the Sun's house computed from
// `birth`; the dialog is back in append mode. Gives the row written.
int32_t EnterLifeEvent(LifeEventTable& table, LifeEvent entry, const BirthData& birth);

// Deletes the chosen row when it holds an event: the later events move up
// one row and the freed last row keeps all but its name. The selection is
// cleared either way. Gives the row deleted, 0 when none.
int32_t DeleteSelectedLifeEvent(LifeEventTable& table);

// A click on grid row `row`: chooses it when it holds an event (1..count);
// otherwise nothing changes. Gives whether the row was chosen.
bool ChooseLifeEventRow(LifeEventTable& table, int32_t row);

// The opening's copy: the count and every row 1..count, for "Mégsem".
void BackUpLifeEvents(LifeEventTable& table);
// "Mégsem": the count and rows 1..count of the last opening come back;
// rows above stay as they are.
void RestoreLifeEvents(LifeEventTable& table);

}  // namespace kelmora
