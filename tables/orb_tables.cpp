// The built-in orbs and the current orb table.

#include "tables/tables.h"

namespace kelmora {

// clang-format off
constinit const OrbTable defaultOrbTable = {{
    //  0°   30°  45°  60°  90°  120° 135° 150° 180°
    {{  5,   0,   0,   5,   5,   5,   0,   0,   5}},  // Ascendant
    {{  5,   0,   0,   5,   5,   5,   0,   0,   5}},  // MC
    {{ 15,   4,   4,   5,   8,  10,   4,   4,  15}},  // Sun
    {{ 12,   4,   4,   5,   8,   8,   4,   4,  12}},  // Moon
    {{  8,   2,   2,   3,   5,   5,   2,   2,   8}},  // Mercury
    {{  8,   2,   2,   3,   5,   5,   2,   2,   8}},  // Venus
    {{  8,   2,   2,   3,   5,   5,   2,   2,   8}},  // Mars
    {{ 10,   3,   3,   4,   8,   8,   3,   3,  10}},  // Jupiter
    {{ 10,   3,   3,   4,   8,   8,   3,   3,  10}},  // Saturn
    {{  8,   2,   2,   3,   5,   5,   2,   2,   8}},  // Uranus
    {{  8,   2,   2,   3,   5,   5,   2,   2,   8}},  // Neptune
    {{  8,   2,   2,   3,   5,   5,   2,   2,   8}},  // Pluto
}};
// clang-format on

OrbTable orbTable{};

}  // namespace kelmora
