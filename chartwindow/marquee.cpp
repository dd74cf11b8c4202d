#include "chartwindow/marquee.h"

#include "chartwindow/status_display.h"

namespace kelmora {

int MarqueeLength(const QString& text) {
  int count = 0;
  for (qsizetype i = 0; i < text.size(); ++i) {
    if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) ++i;
    ++count;
  }
  return count;
}

void RotateMarqueeText(QString& text, QString& carry) {
  if (text.isEmpty()) {
    carry.clear();
    return;
  }
  const qsizetype first =
      text.size() > 1 && text[0].isHighSurrogate() && text[1].isLowSurrogate() ? 2 : 1;
  carry = text.left(first);
  text = text.mid(first) + carry;
}

QString StepCaptionMarquee(BannerState& banner, const QString& chartName,
                           const QString& dateTimeText, const QString& rulerMarquee) {
  ++banner.marqueeTicks;
  if (banner.marqueeTicks > 500) {
    banner.marqueeTicks = 0;
    ++banner.bannerIndex;
    if (banner.bannerIndex > kBannerSlots) banner.bannerIndex = 1;
    banner.bannerText = banner.bannerLines[banner.bannerIndex];
  }
  if (!banner.bannerText.isEmpty()) {
    RotateMarqueeText(banner.bannerText, banner.bannerCarry);
    return banner.bannerText;
  }
  banner.marqueeTicks += 15;
  return chartName + QStringLiteral("  ") + dateTimeText + QStringLiteral("  ") + rulerMarquee;
}

void StepRulerMarquee(ProgramState& state) {
  if (state.chartView == kRadixView) {
    RotateMarqueeText(state.rulers.houseRulerText, state.houseRulerCarry);
    state.rulerMarquee = state.rulers.houseRulerText;
  }
  if (state.chartView == kMundaneView) {
    RotateMarqueeText(state.rulers.mundaneRulerText, state.mundaneRulerCarry);
    state.rulerMarquee = state.rulers.mundaneRulerText;
  }
  if (state.chartView == kDecanView) state.rulerMarquee = decanMarqueeText;
}

bool StepPanelMarquee(QString& text, QString& carry) {
  if (MarqueeLength(text) <= kLongestStillPanelText) return false;
  RotateMarqueeText(text, carry);
  return true;
}

void RunMarquees(ProgramState& state, ChartWindowPort& window,
                 const std::function<void(const QString&)>& setMediaCaption) {
  window.SetCaption(StepCaptionMarquee(state.banner, state.chartName,
                                       window.PanelText(kDateTimePanel), state.rulerMarquee));
  StepRulerMarquee(state);
  for (const int panel : {kNamePanel, kPlacePanel}) {
    QString text = window.PanelText(panel);
    if (StepPanelMarquee(text, state.panelMarqueeCarry)) window.SetPanelText(panel, text);
  }
  if (state.mediaMarqueeOn) {
    RotateMarqueeText(state.mediaMarqueeText, state.mediaMarqueeCarry);
    if (setMediaCaption) setMediaCaption(state.mediaMarqueeText);
  }
}

}  // namespace kelmora
