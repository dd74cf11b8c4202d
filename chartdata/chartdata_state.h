#pragma once
// What only the chart-data windows share: the life-event table and the
// working values of their dialogs. The program owns one (app/main.cpp) and
// passes it by reference; the techniques read the life-event table from it.

#include "chartdata/chart_file_state.h"
#include "chartdata/life_event.h"

namespace kelmora {

struct ChartDataState {
  LifeEventTable lifeEvents;
  ChartFileState chartFile;  // the open and save dialogs
};

}  // namespace kelmora
