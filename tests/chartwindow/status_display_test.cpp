// The chart's texts in the status bar.

#include "chartwindow/status_display.h"

#include <gtest/gtest.h>

#include "platform/form.h"
#include "platform/status_bar.h"

namespace kelmora {
namespace {

ChartState BudapestState() {
  ChartState state;
  state.chartPlaceName = "Budapest";
  state.chartLongitude = 68640;
  state.chartLatitude = 171000;
  state.siderealHour = 1;
  state.siderealMinute = 2;
  state.siderealSecond = 3.4;
  return state;
}

TEST(StatusDisplayTest, TheStartUpExample) {
  const ChartStatusTexts texts =
      MakeChartStatusTexts({2024, 5, 7, 9, 5, 3}, QStringLiteral("ZN"), false, BudapestState());
  EXPECT_EQ(QStringLiteral("2024.05.07. 09:05:03 ZN"), texts.dateTime);
  EXPECT_EQ(QStringLiteral("Budapest"), texts.place);
  EXPECT_EQ(QStringLiteral("19°4'K  47°30'É"), texts.coordinates);
  EXPECT_EQ(QStringLiteral("ARMC:  01:02:03"), texts.armc);

  const ChartStatusTexts entered =
      MakeChartStatusTexts({1900, 1, 1, 0, 0, 0}, QStringLiteral("LMT"), true, BudapestState());
  EXPECT_EQ(QStringLiteral("1900.01.01. 00:00:00 LMT"), entered.dateTime);
  EXPECT_EQ(QStringLiteral("Budapest "), entered.place);
}

TEST(StatusDisplayTest, Coordinates) {
  struct Case {
    int32_t longitude, latitude;
    const char* text;
  };
  const Case cases[] = {
      {0, 171000, "0°0'47°30'É"},
      {68640, 0, "19°4'K  0°0'"},
      {-68640, 171000, "-19°-4'Ny  47°30'É"},
      {-240, -120600, "0°-4'Ny  -33°-30'D"},
      {68699, 171059, "19°4'K  47°30'É"},  // the seconds of arc are dropped
  };
  for (const Case& c : cases) {
    ChartState state = BudapestState();
    state.chartLongitude = c.longitude;
    state.chartLatitude = c.latitude;
    EXPECT_EQ(QString::fromUtf8(c.text),
              MakeChartStatusTexts({}, QStringLiteral("ZN"), false, state).coordinates);
  }
}

TEST(StatusDisplayTest, SiderealSecondsAreCutNotRounded) {
  struct Case {
    double seconds;
    const char* text;
  };
  const Case cases[] = {{9.99, "ARMC:  23:59:09"},
                        {10.0, "ARMC:  23:59:10"},
                        {0.4, "ARMC:  23:59:00"},
                        {59.9, "ARMC:  23:59:59"}};
  for (const Case& c : cases) {
    ChartState state = BudapestState();
    state.siderealHour = 23;
    state.siderealMinute = 59;
    state.siderealSecond = c.seconds;
    EXPECT_EQ(QString::fromUtf8(c.text),
              MakeChartStatusTexts({}, QStringLiteral("ZN"), false, state).armc);
  }
}

TEST(StatusDisplayTest, WritesTheFourDataPanelsOnly) {
  platform::Form form;
  platform::StatusBar& bar = *new platform::StatusBar(&form);  // the form owns it
  const auto designs = StatusPanelDesigns();
  for (const StatusPanelDesign& design : designs) bar.AddPanel(design.width, design.text);
  ASSERT_EQ(7, bar.PanelCount());
  EXPECT_EQ(750, bar.PanelWidth(kSpacerPanel));

  ShowChartInStatusBar(bar, {2024, 5, 7, 9, 5, 3}, QStringLiteral("ZN"), false, BudapestState());
  EXPECT_EQ(QStringLiteral("Típus"), bar.PanelText(kKindPanel));
  EXPECT_EQ(QStringLiteral("ARMC:  01:02:03"), bar.PanelText(kArmcPanel));
  EXPECT_EQ(QStringLiteral("Név"), bar.PanelText(kNamePanel));
  EXPECT_EQ(QStringLiteral("2024.05.07. 09:05:03 ZN"), bar.PanelText(kDateTimePanel));
  EXPECT_EQ(QStringLiteral("Budapest"), bar.PanelText(kPlacePanel));
  EXPECT_EQ(QStringLiteral("19°4'K  47°30'É"), bar.PanelText(kCoordinatesPanel));
  EXPECT_EQ(QString(), bar.PanelText(kSpacerPanel));
}

}  // namespace
}  // namespace kelmora
