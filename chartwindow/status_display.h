#pragma once
// The chart shown in the main window's status bar: its date and time with the
// time standard, its place, the place's coordinates and its sidereal time.

#include <QString>
#include <array>

#include "engine/chart_state.h"

namespace kelmora::platform {
class StatusBar;
}

namespace kelmora {

// The status bar's seven panels, numbered from 0.
enum StatusPanel : int {
  kKindPanel = 0,         // "Radix", "Mundán", "Dekád" or a derived chart's short title
  kArmcPanel = 1,         // the local sidereal time
  kNamePanel = 2,         // the chart's name, or "Most" while the chart follows the clock
  kDateTimePanel = 3,     // date, time and time standard
  kPlacePanel = 4,        // the place name
  kCoordinatesPanel = 5,  // longitude and latitude of the place
  kSpacerPanel = 6,       // no text
};

struct StatusPanelDesign {
  int width;     // pixels
  QString text;  // the text it holds before the first chart is shown
};
// The panels in order, with their design widths and texts.
std::array<StatusPanelDesign, 7> StatusPanelDesigns();

// The texts of the four data panels.
struct ChartStatusTexts {
  QString dateTime;     // panel 3: "2024.05.07. 09:05:03 ZN"
  QString place;        // panel 4: "Budapest", with one blank after it on request
  QString coordinates;  // panel 5: "19°4'K  47°30'É"
  QString armc;         // panel 1: "ARMC:  01:02:03"
};

// The data panels' texts of a chart: `moment` is the chart's zone time or the
// birth data as typed, `timeStandard` the text after the time ("ZN", "LMT" or
// "GMT"), `placeSuffix` one blank after the place name. The place, its
// coordinates and the sidereal time come from the state, which the caller has
// set for the chart (place look-up and sidereal-time step).
ChartStatusTexts MakeChartStatusTexts(const ClockTime& moment, const QString& timeStandard,
                                      bool placeSuffix, const ChartState& state);

// Writes panels 3, 4, 5 and 1, in this order, from MakeChartStatusTexts.
void ShowChartInStatusBar(platform::StatusBar& statusBar, const ClockTime& moment,
                          const QString& timeStandard, bool placeSuffix, const ChartState& state);

}  // namespace kelmora
