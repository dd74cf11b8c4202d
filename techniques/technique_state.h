#pragma once
// What only the technique windows share, beyond the program state and the
// life-event table they are given. The program owns one (app/main.cpp).

namespace kelmora {

struct TechniqueState {};

}  // namespace kelmora
