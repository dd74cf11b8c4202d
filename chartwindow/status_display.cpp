#include "chartwindow/status_display.h"

#include "engine/numeric.h"
#include "platform/number_text.h"
#include "platform/status_bar.h"

namespace kelmora {
namespace {

using platform::IntToStr;
using platform::TwoDigits;

// Degrees and minutes of an angle in arc-seconds, both cut toward zero, the
// seconds dropped: 68640 gives 19°4', -240 gives 0°-4'.
QString DegreesMinutes(int32_t arcSeconds) {
  const int32_t degrees = Div(arcSeconds, 3600);
  const int32_t minutes = Div(arcSeconds - 3600 * degrees, 60);
  return IntToStr(degrees) + QStringLiteral("°") + IntToStr(minutes) + QStringLiteral("'");
}

}  // namespace

std::array<StatusPanelDesign, 7> StatusPanelDesigns() {
  return {{
      // One pixel over the design's 48, so that the personar titles ("Pluto
      // pers") fit under full hinting too, whose whole-pixel advances make
      // them a pixel wider than the unhinted text.
      {49, QStringLiteral("Típus")},
      {90, QStringLiteral("ARMC")},
      {150, QStringLiteral("Név")},
      {135, QStringLiteral("Szül.idő")},
      {150, QStringLiteral("Hely")},
      {90, QStringLiteral("Koordináták")},
      {750, QString()},
  }};
}

ChartStatusTexts MakeChartStatusTexts(const ClockTime& moment, const QString& timeStandard,
                                      bool placeSuffix, const ChartState& state) {
  ChartStatusTexts texts;
  texts.dateTime = platform::DateText(moment.year, moment.month, moment.day) + QLatin1Char(' ') +
                   TwoDigits(moment.hour) + QLatin1Char(':') + TwoDigits(moment.minute) +
                   QLatin1Char(':') + TwoDigits(moment.second) + QLatin1Char(' ') + timeStandard;

  texts.place = QString::fromStdString(state.chartPlaceName);
  if (placeSuffix) texts.place += QLatin1Char(' ');

  texts.coordinates = DegreesMinutes(state.chartLongitude);
  if (state.chartLongitude > 0) texts.coordinates += QStringLiteral("K  ");
  if (state.chartLongitude < 0) texts.coordinates += QStringLiteral("Ny  ");
  texts.coordinates += DegreesMinutes(state.chartLatitude);
  if (state.chartLatitude > 0) texts.coordinates += QStringLiteral("É");
  if (state.chartLatitude < 0) texts.coordinates += QStringLiteral("D");

  // The seconds are cut, not rounded; the "0" goes before them when the
  // seconds themselves, fraction and all, are below 10.
  const QString seconds = IntToStr(Trunc(state.siderealSecond));
  texts.armc = QStringLiteral("ARMC:  ") + TwoDigits(state.siderealHour) + QLatin1Char(':') +
               TwoDigits(state.siderealMinute) + QLatin1Char(':') +
               (state.siderealSecond < 10.0 ? QStringLiteral("0") + seconds : seconds);
  return texts;
}

void ShowChartInStatusBar(platform::StatusBar& statusBar, const ClockTime& moment,
                          const QString& timeStandard, bool placeSuffix, const ChartState& state) {
  const ChartStatusTexts texts = MakeChartStatusTexts(moment, timeStandard, placeSuffix, state);
  statusBar.SetPanelText(kDateTimePanel, texts.dateTime);
  statusBar.SetPanelText(kPlacePanel, texts.place);
  statusBar.SetPanelText(kCoordinatesPanel, texts.coordinates);
  statusBar.SetPanelText(kArmcPanel, texts.armc);
}

}  // namespace kelmora
