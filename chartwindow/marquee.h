#pragma once
// The texts that scroll one character a tick at the start of every timer
// tick: the main window's caption (a banner line, or the chart caption with
// the ruler text of the view), the ruler text itself, the long name and place
// panels of the status bar, and the media window's caption.

#include <QString>
#include <cstdint>
#include <functional>

#include "chartwindow/banner.h"
#include "chartwindow/chart_window_port.h"
#include "chartwindow/program_state.h"

namespace kelmora {

// The ruler text of the caption in view Dekád; it does not move.
inline const QString decanMarqueeText =
    QStringLiteral("Kelmora asztrológiai program - dekád nézet");

// Status-panel texts longer than this many characters scroll.
inline constexpr int kLongestStillPanelText = 29;

// Characters of a text as the user sees them: a surrogate pair is one.
int MarqueeLength(const QString& text);

// Moves the first character of the text to its end and leaves it in carry;
// an empty text stays empty (and so does the carry).
void RotateMarqueeText(QString& text, QString& carry);

// Counts the caption tick, takes the next banner slot (1..6, then 1 again)
// when the count passes 500, and gives the caption: the rotated banner line,
// or, without one, chartName + "  " + dateTimeText + "  " + rulerMarquee,
// with the count raised by a further 15, so an empty slot passes in 32 ticks.
QString StepCaptionMarquee(BannerState& banner, const QString& chartName,
                           const QString& dateTimeText, const QString& rulerMarquee);

// The ruler text by the view: view 1 rotates the house-ruler sentences, view
// 2 the mundane ones, and either becomes the ruler marquee; view 3 shows
// decanMarqueeText whole; the text of the other views keeps its place.
void StepRulerMarquee(ProgramState& state);

// Rotates a status-panel text longer than 29 characters; gives true then.
bool StepPanelMarquee(QString& text, QString& carry);

// The marquee phases of a tick in their order: caption, ruler text, status
// panels 2 and 4, then the media window's caption through setMediaCaption
// while mediaMarqueeOn is set (nothing when the window does not exist yet).
void RunMarquees(ProgramState& state, ChartWindowPort& window,
                 const std::function<void(const QString&)>& setMediaCaption);

}  // namespace kelmora
