#pragma once
// The chart moment: the clock chart's update on a timer tick (the present
// moment while the clock runs, then the daylight-saving hour, the place, the
// sidereal time and the status-bar texts), and the same preparation that the
// clock button and the view commands make before their chart refresh.

#include <QString>
#include <functional>

#include "chart_state.h"
#include "chart_window_port.h"
#include "clock_text.h"
#include "main_window_state.h"

namespace kelmora {

// Takes the day number afresh from chartTime's date (clamping the date in
// place; with writeDateBack the normalised date is written back, so that 31
// February becomes 3 March), then the daylight-saving hour, the atlas values
// of the place name (Budapest's for a name the atlas lacks) and the sidereal
// time, which leaves chartDayNumber at the UT day. The stored day number is
// never a starting point, so a chart whose UT falls on the day before shows
// the same moment however often it is prepared.
void PrepareChartMoment(ChartState& chart, bool writeDateBack);

// The timer's clock update and status texts, on a tick with the clock
// running or a request pending:
// - on a stepper request status panel 2 shows chartName;
// - with the clock running the tick is counted, chartTime becomes the present
//   moment (one reading of platform::Now(), date and time together) with its
//   normalised date, and panel 2 shows "Most";
// - then the moment is prepared (PrepareChartMoment: without the clock the
//   day number comes from the date the requester left), the time standard
//   becomes "ZN", panels 3, 4, 5 and 1 are written in this order and the memo
//   is emptied;
// - on a stepper request the stepper window's caption gets the first 20
//   characters of panel 3 (the date and time without the standard).
// A clock text that does not convert raises platform::ConvertError.
void UpdateClockChart(ChartState& chart, MainWindowState& state, ClockTextState& split,
                      ChartWindowPort& window,
                      const std::function<void(const QString&)>& setStepperCaption);

}  // namespace kelmora
