#include "tests/chartwindow/drawing_test_support.h"

#include <cmath>

#include "chartwindow/chart_drawing.h"
#include "chartwindow/ruler_state.h"
#include "chartwindow/wheel_geometry.h"
#include "engine/numeric.h"

namespace kelmora::test {

ProgramState QuietState(int32_t view) {
  ProgramState state;
  state.chartView = view;
  const double longitudes[10] = {10, 50, 90, 130, 170, 210, 250, 290, 330, 355};
  for (int i = 1; i <= 10; ++i) {
    state.shown.shownPlanetLongitudes[i] = longitudes[i - 1];
    state.chart.planetMotionCopy[i] = 'D';
    for (int j = 1; j <= 10; ++j) state.shown.aspectGlyphs[i][j] = '.';
  }
  SetCusps(state, {100, 125, 155, 190, 225, 255, 280, 305, 335, 10, 45, 75});
  state.geometry = {static_cast<double>(100 * kPi / 180), 1000, 700, 400, 350, 300};
  BuildDecanGlyphs(state);
  return state;
}

void SetCusps(ProgramState& state, const double (&cusps)[12]) {
  for (int i = 1; i <= 12; ++i) state.shown.shownHouseCusps[i] = cusps[i - 1];
}

void BuildDecanGlyphs(ProgramState& state) { BuildDecanLists(state.shown, state.decans); }

std::vector<CanvasOperation> Record(ProgramState& state) {
  platform::RecordingCanvas canvas;
  DrawChart(canvas, state);
  return canvas.Operations();
}

std::vector<Segment> Lines(const std::vector<CanvasOperation>& ops, size_t begin, size_t end) {
  std::vector<Segment> lines;
  for (size_t i = begin; i < std::min(end, ops.size()); ++i) {
    if (ops[i].kind == Kind::LineTo) lines.push_back({ops[i].from, ops[i].to, ops[i].pen});
  }
  return lines;
}

namespace {
std::vector<const CanvasOperation*> OfKind(const std::vector<CanvasOperation>& ops, Kind kind,
                                           size_t begin, size_t end) {
  std::vector<const CanvasOperation*> found;
  for (size_t i = begin; i < std::min(end, ops.size()); ++i) {
    if (ops[i].kind == kind) found.push_back(&ops[i]);
  }
  return found;
}
}  // namespace

std::vector<const CanvasOperation*> Texts(const std::vector<CanvasOperation>& ops, size_t begin,
                                          size_t end) {
  return OfKind(ops, Kind::TextOut, begin, end);
}

std::vector<const CanvasOperation*> Circles(const std::vector<CanvasOperation>& ops, size_t begin,
                                            size_t end) {
  return OfKind(ops, Kind::Ellipse, begin, end);
}

int Radius(const CanvasOperation& e) { return (e.box.right() - e.box.left()) / 2; }

QPoint Centre(const CanvasOperation& e) {
  return QPoint((e.box.left() + e.box.right()) / 2, (e.box.top() + e.box.bottom()) / 2);
}

const CanvasOperation* FindText(const std::vector<CanvasOperation>& ops, const QString& text,
                                QPoint at) {
  for (const CanvasOperation& op : ops) {
    if (op.kind == Kind::TextOut && op.text == text && op.to == at) return &op;
  }
  return nullptr;
}

bool HasLine(const std::vector<Segment>& lines, QPoint from, QPoint to) {
  for (const Segment& s : lines) {
    if (s.from == from && s.to == to) return true;
  }
  return false;
}

int32_t AreaWidthForSideRadius(int32_t sideRadius, int32_t cx, int32_t cy, int32_t height) {
  for (int32_t width = 2 * cx; width < 20000; ++width) {
    WheelGeometry g{0, width, height, cx, cy, 100};
    if (ComputeSideSlots(g, false).sideWheelRadius == sideRadius) return width;
  }
  return 0;
}

}  // namespace kelmora::test
