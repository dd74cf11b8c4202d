#pragma once
// The program-wide built-in tables. Every table but orbTable is constant data
// compiled into the program; FillBuiltInTables runs once at start-up, before
// any window exists, and sets up the one mutable table.

#include "tables/table_types.h"

// Tables embedded byte for byte from tables/data/ by the assembler (see
// embed_blob.inc); their symbols are defined there, not in C++.
extern "C" {
extern const kelmora::EphemerisTable kelmora_ephemerisTable;
extern const kelmora::MidheavenTable kelmora_midheavenTable;
extern const kelmora::PlacidusHouseTable kelmora_placidusHouseTable;
extern const kelmora::RightAscensionTable kelmora_longitudeToRaTable;
extern const kelmora::RightAscensionTable kelmora_raToLongitudeTable;
extern const kelmora::ObliqueAscensionTable kelmora_obliqueAscensionTable;
}

namespace kelmora {

inline const MidheavenTable& midheavenTable = kelmora_midheavenTable;
inline const PlacidusHouseTable& placidusHouseTable = kelmora_placidusHouseTable;
inline const RightAscensionTable& longitudeToRaTable = kelmora_longitudeToRaTable;
inline const RightAscensionTable& raToLongitudeTable = kelmora_raToLongitudeTable;
inline const ObliqueAscensionTable& obliqueAscensionTable = kelmora_obliqueAscensionTable;
extern const DaylightSavingTable daylightSavingTable;
extern const Atlas atlas;
extern const OrbTable defaultOrbTable;
// The current orbs: a copy of defaultOrbTable from start-up on; only the orb
// dialog writes it.
extern OrbTable orbTable;
inline const EphemerisTable& ephemerisTable = kelmora_ephemerisTable;

// Day number of the first and the last ephemeris record (1900-01-01, 2079-06-06).
inline constexpr int32_t kFirstEphemerisDay = 2415020;
inline constexpr int32_t kLastEphemerisDay = 2480555;

// Runs once; later calls change nothing, an edited orbTable included.
void FillBuiltInTables();

}  // namespace kelmora
