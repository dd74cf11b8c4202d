#pragma once
// The clock chart's update on a timer tick: the present moment while the
// clock runs, then the daylight-saving hour, the place, the sidereal time and
// the status-bar texts of the chart.

#include <QString>
#include <functional>

#include "chartwindow/chart_window_port.h"
#include "chartwindow/program_state.h"

namespace kelmora {

// The timer's clock update and status texts, on a tick with the clock
// running or a request pending:
// - on a stepper request status panel 2 shows chartName;
// - with the clock running the tick is counted, chartTime becomes the present
//   moment (one reading of platform::Now(), date and time together) with its
//   normalised date, and panel 2 shows "Most";
// - then the chart time steps (RunChartTimeSteps: the day number afresh from
//   the date, without the clock from the date the requester left), the time
//   standard becomes "ZN", panels 3, 4, 5 and 1 are written in this order and
//   the memo is emptied;
// - on a stepper request the stepper window's caption gets the first 20
//   characters of panel 3 (the date and time without the standard).
// A clock text that does not convert raises platform::ConvertError.
void UpdateClockChart(ProgramState& state, ChartWindowPort& window,
                      const std::function<void(const QString&)>& setStepperCaption);

}  // namespace kelmora
