#pragma once
// What only the technique windows share, beyond the program state and the
// life-event table they are given. The program owns one (app/main.cpp).

#include "mundane_state.h"

namespace kelmora {

struct TechniqueState {
  MundaneState mundane;  // the mundane-house rectification's own chart
};

}  // namespace kelmora
