#pragma once
// Shared pieces of the drawing tests: a chart state with quiet defaults, the
// decan texts a chart refresh would build, and readers of a recording.

#include <QPoint>
#include <QString>
#include <vector>

#include "chartwindow/program_state.h"
#include "platform/recording_canvas.h"

namespace kelmora::test {

using platform::CanvasOperation;
using Kind = platform::CanvasOperation::Kind;

// Bodies at 10, 50, 90, ..., 330 and 355 degrees, all direct, no aspect,
// the cusps of a chart with the Ascendant at 100 degrees, a screen wheel of
// radius 300 at (400, 350) on a 1000 x 700 area (side radius 88).
ProgramState QuietState(int32_t view = kRadixView);

// Sets the shown cusps from the houses 1-3 and 10-12 by opposites.
void SetCusps(ProgramState& state, const double (&cusps)[12]);

// The decan texts of the shown longitudes, as the chart refresh builds them.
void BuildDecanGlyphs(ProgramState& state);

std::vector<CanvasOperation> Record(ProgramState& state);

struct Segment {
  QPoint from, to;
  platform::Pen pen;
};
// The lines among operations [begin, end).
std::vector<Segment> Lines(const std::vector<CanvasOperation>& ops, size_t begin = 0,
                           size_t end = SIZE_MAX);
std::vector<const CanvasOperation*> Texts(const std::vector<CanvasOperation>& ops, size_t begin = 0,
                                          size_t end = SIZE_MAX);
std::vector<const CanvasOperation*> Circles(const std::vector<CanvasOperation>& ops,
                                            size_t begin = 0, size_t end = SIZE_MAX);
// The circle's radius and centre from its box.
int Radius(const CanvasOperation& ellipse);
QPoint Centre(const CanvasOperation& ellipse);

// The first text with this content at this point, or null.
const CanvasOperation* FindText(const std::vector<CanvasOperation>& ops, const QString& text,
                                QPoint at);
bool HasLine(const std::vector<Segment>& lines, QPoint from, QPoint to);

// A drawing area width whose screen side slots get the side radius wanted,
// for a main slot at (cx, cy) on an area of the given height; 0 when none.
int32_t AreaWidthForSideRadius(int32_t sideRadius, int32_t cx, int32_t cy, int32_t height);

// Operation counts of the steps of a radix wheel, for slicing a recording.
inline constexpr size_t kBigRadixRingOps = 6 + 12 + 24;
inline constexpr size_t kSmallRadixRingOps = 5 + 12 + 24;
inline constexpr size_t kZodiacOps = 12 + 2 * 480;
inline constexpr size_t kAxesOps = 16;

}  // namespace kelmora::test
