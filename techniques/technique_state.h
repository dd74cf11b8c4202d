#pragma once
// What only the technique windows share, beyond the program state and the
// life-event table they are given. The program owns one (app/main.cpp).

#include <QString>

#include "techniques/mundane_state.h"

namespace kelmora {

struct TechniqueState {
  // The results of the last tertiary and ingress searches; empty: none.
  QString tertiaryDirectionText;
  QString tertiaryHouseText;  // the same groups as house labels; not shown
  QString solarIngressText;
  // The longitude (arc-seconds) the return list seeks: the natal Sun of the
  // last search that cast one; 0° Aries until then.
  double searchTargetArcsec = 0;

  MundaneState mundane;  // the mundane-house rectification's own chart
};

}  // namespace kelmora
