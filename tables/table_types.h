#pragma once
// The record types of the built-in tables. Their layouts are fixed: the
// ephemeris and the house and ascension tables are embedded byte for byte
// from tables/data/ and read through these types.

#include <cstdint>

#include "tables/indexed_array.h"

namespace kelmora {

// One day of the ephemeris at 0h UT. Longitudes in arc-seconds in body order
// (Sun, Moon, Mercury .. Pluto); motion letters 'D', 'R', 'S' for Mercury .. Pluto,
// so motion[k] belongs to body k + 2.
struct EphemerisDay {
  int32_t year;
  int32_t month;
  int32_t day;
  int32_t gstHour;
  int32_t gstMinute;
  int32_t gstSecond;
  IndexedArray<int32_t, 1, 10> longitudes;
  IndexedArray<char, 1, 8> motion;
};
static_assert(sizeof(EphemerisDay) == 72, "an ephemeris record is 72 bytes");

// Ascendant and the Placidus cusps of houses 2, 3, 11 and 12, in arc-minutes.
struct HouseTableEntry {
  int32_t ascendant;
  int32_t cusp2;
  int32_t cusp3;
  int32_t cusp11;
  int32_t cusp12;
};
static_assert(sizeof(HouseTableEntry) == 20);

// One summer-time period: from startHour:00 on startDay up to, not including,
// endHour:00 on endDay, both on the local clock.
struct DaylightSavingPeriod {
  int32_t startDay;
  int32_t endDay;
  int32_t startHour;
  int32_t endHour;
};

// One atlas entry. The name is UTF-8 text.
struct helyseg {
  const char* name;
  int32_t zone;       // whole hours east of Greenwich
  int32_t latitude;   // arc-seconds, north positive
  int32_t longitude;  // arc-seconds, east positive
  char latitudeLetter;
  char longitudeLetter;
};

// Orbs in degrees: columns in aspect order 0, 30, 45, 60, 90, 120, 135, 150, 180.
using OrbRow = IndexedArray<double, 1, 9>;
// Rows: 1 Ascendant, 2 MC, then Sun .. Pluto (row 2 + body).
using OrbTable = IndexedArray<OrbRow, 1, 12>;

using EphemerisTable = IndexedArray<EphemerisDay, 1, 65536>;
using PlacidusHouseTable = IndexedArray<IndexedArray<HouseTableEntry, 0, 360>, 42, 60>;
using MidheavenTable = IndexedArray<int32_t, 1, 361>;
using RightAscensionTable = IndexedArray<int32_t, 1, 2161>;
using ObliqueAscensionTable = IndexedArray<IndexedArray<int32_t, 0, 360>, 42, 60>;
using DaylightSavingTable = IndexedArray<DaylightSavingPeriod, 1, 116>;
using Atlas = IndexedArray<helyseg, 1, 3138>;

}  // namespace kelmora
