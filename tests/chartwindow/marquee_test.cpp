// The scrolling caption, ruler text, status panels and media caption.

#include "chartwindow/marquee.h"

#include <gtest/gtest.h>

#include "chartwindow/status_display.h"
#include "tests/chartwindow/tick_test_support.h"

namespace kelmora {
namespace {

TEST(MarqueeTest, OneCharacterStepsCountCharactersNotBytes) {
  struct Case {
    QString text;
    QString once;  // after one step
    QString carry;
  };
  const Case cases[] = {
      {QStringLiteral("Mundán"), QStringLiteral("undánM"), QStringLiteral("M")},
      {QStringLiteral("ánMund"), QStringLiteral("nMundá"), QStringLiteral("á")},
      {QStringLiteral("É"), QStringLiteral("É"), QStringLiteral("É")},
      {QString(), QString(), QString()},
      // A character outside the 16-bit plane moves whole.
      {QStringLiteral("\U0001F31Eab"), QStringLiteral("ab\U0001F31E"),
       QStringLiteral("\U0001F31E")},
  };
  for (const Case& c : cases) {
    QString text = c.text;
    QString carry = QStringLiteral("x");
    RotateMarqueeText(text, carry);
    EXPECT_EQ(c.once, text) << c.text.toStdString();
    EXPECT_EQ(c.carry, carry) << c.text.toStdString();
    // Back at the start after as many steps as it has characters.
    for (int i = 1; i < MarqueeLength(c.text); ++i) RotateMarqueeText(text, carry);
    EXPECT_EQ(c.text, text) << c.text.toStdString();
  }
  EXPECT_EQ(6, MarqueeLength(QStringLiteral("Mundán")));
  EXPECT_EQ(3, MarqueeLength(QStringLiteral("\U0001F31Eab")));
}

TEST(MarqueeTest, PanelTextsScrollFromThirtyCharacters) {
  // 29 characters, 36 bytes in UTF-8: stands still.
  const QString still = QStringLiteral("Árvíztűrő tükörfúrógép Mundán");
  ASSERT_EQ(29, still.size());
  ASSERT_GT(still.toUtf8().size(), 29);
  QString text = still;
  QString carry;
  EXPECT_FALSE(StepPanelMarquee(text, carry));
  EXPECT_EQ(still, text);

  text = still + QStringLiteral("É");
  EXPECT_TRUE(StepPanelMarquee(text, carry));
  EXPECT_EQ(QStringLiteral("rvíztűrő tükörfúrógép MundánÉÁ"), text);
  EXPECT_EQ(QStringLiteral("Á"), carry);
}

TEST(MarqueeTest, NamePanelScrollsAndPlacePanelToo) {
  test::TickFixture f;
  f.state.clockRunning = false;
  f.window.panels[kNamePanel] = QStringLiteral("Kovács Éva Júlia, Debrecen 1975");  // 31
  f.window.panels[kPlacePanel] = QStringLiteral("Budapest");
  f.Tick();
  EXPECT_EQ(QStringLiteral("ovács Éva Júlia, Debrecen 1975K"), f.window.panels[kNamePanel]);
  EXPECT_EQ(QStringLiteral("Budapest"), f.window.panels[kPlacePanel]);
}

TEST(MarqueeTest, WithoutBannerTheCaptionIsTheChartCaptionWithTheRulerText) {
  BannerState banner;
  banner.marqueeTicks = 400;
  // No chart entered: two blanks first.
  EXPECT_EQ(QStringLiteral("  2026.03.07. 09:05:02 ZN  Az  I"),
            StepCaptionMarquee(banner, QString(), QStringLiteral("2026.03.07. 09:05:02 ZN"),
                               QStringLiteral("Az  I")));
  EXPECT_EQ(416, banner.marqueeTicks);
}

TEST(MarqueeTest, BannerLineTimingAndEmptySlots) {
  BannerState banner;
  banner.marqueeTicks = 400;
  banner.bannerLines[1] = QStringLiteral("abc ").repeated(200 / 4 + 1);
  const QString chartCaption = QStringLiteral("Név  2026.03.07. 09:05:02 ZN  ");

  std::vector<QString> captions;
  for (int i = 0; i < 7 + 501 + 5 * 32 + 2; ++i) {
    captions.push_back(StepCaptionMarquee(banner, QStringLiteral("Név"),
                                          QStringLiteral("2026.03.07. 09:05:02 ZN"), QString()));
  }
  for (int i = 0; i < 7; ++i) EXPECT_EQ(chartCaption, captions[i]) << i;
  // From the 8th tick the line moves one character a tick, for 501 ticks.
  EXPECT_TRUE(captions[7].startsWith(QStringLiteral("bc abc ")));
  EXPECT_TRUE(captions[8].startsWith(QStringLiteral("c abc ")));
  EXPECT_TRUE(captions[9].startsWith(QStringLiteral(" abc ")));
  EXPECT_EQ(204, captions[7].size());
  EXPECT_TRUE(captions[7 + 500].startsWith(QStringLiteral("bc abc")));  // 501 steps of 204
  // Five empty slots of 32 ticks each show the chart caption.
  for (int i = 508; i < 508 + 160; ++i) EXPECT_EQ(chartCaption, captions[i]) << i;
  // Then the line again from its start.
  EXPECT_TRUE(captions[668].startsWith(QStringLiteral("bc abc "))) << captions[668].toStdString();
  EXPECT_EQ(1, banner.bannerIndex);
}

TEST(MarqueeTest, RulerTextFollowsTheViewOneTickLate) {
  test::TickFixture f;
  f.state.clockRunning = false;
  f.window.panels[kDateTimePanel] = QStringLiteral("2026.03.07. 09:05:02 ZN");
  const QString house = f.state.rulers.houseRulerText;
  const QString mundane = f.state.rulers.mundaneRulerText;
  ASSERT_TRUE(house.startsWith(QStringLiteral("Az  I-es ház")));

  f.Tick();  // the caption shows the ruler text the tick before left: empty
  EXPECT_EQ(QStringLiteral("  2026.03.07. 09:05:02 ZN  "), f.window.caption);
  EXPECT_EQ(house.mid(1) + house.left(1), f.state.rulers.houseRulerText);
  f.Tick();
  EXPECT_EQ(QStringLiteral("  2026.03.07. 09:05:02 ZN  ") + house.mid(1) + house.left(1),
            f.window.caption);

  // View 2: the house text keeps its place, the mundane text moves.
  f.state.chartView = kMundaneView;
  f.Tick();
  EXPECT_EQ(house.mid(2) + house.left(2), f.state.rulers.houseRulerText);
  EXPECT_EQ(mundane.mid(1) + mundane.left(1), f.state.rulers.mundaneRulerText);
  EXPECT_EQ(f.state.rulers.mundaneRulerText, f.state.rulerMarquee);

  // View 3: the fixed text, neither ruler text moves.
  f.state.chartView = kDecanView;
  f.Tick();
  f.Tick();
  EXPECT_EQ(decanMarqueeText, f.state.rulerMarquee);
  EXPECT_TRUE(f.window.caption.endsWith(decanMarqueeText));
  EXPECT_EQ(house.mid(2) + house.left(2), f.state.rulers.houseRulerText);
  EXPECT_EQ(mundane.mid(1) + mundane.left(1), f.state.rulers.mundaneRulerText);
}

TEST(MarqueeTest, MediaCaptionScrollsEveryTickWhileSwitchedOn) {
  test::TickFixture f;
  f.state.clockRunning = false;
  std::vector<QString> captions;
  f.tick.hooks.setMediaCaption = [&](const QString& text) { captions.push_back(text); };
  f.Tick();
  EXPECT_TRUE(captions.empty());
  f.state.mediaMarqueeOn = true;
  f.state.mediaMarqueeText = QStringLiteral("Éva   ");
  f.Tick();
  f.Tick();
  EXPECT_EQ((std::vector<QString>{QStringLiteral("va   É"), QStringLiteral("a   Év")}), captions);
}

}  // namespace
}  // namespace kelmora
