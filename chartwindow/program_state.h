#pragma once
// What the windows share about the chart on screen: the main chart's engine
// state, the shown-chart copies the drawing reads, the wheel layout, the view
// and the symbol font, and the aspect points the drawing leaves for the
// direction windows. One object owns it and the windows reach it by
// reference, so a test can build a fresh one.

#include <QString>
#include <cstdint>

#include "chart_state.h"
#include "indexed_array.h"
#include "ruler_state.h"
#include "text_tables.h"
#include "wheel_geometry.h"

namespace kelmora {

// The views of the main wheel.
enum ChartView : int32_t {
  kRadixView = 1,    // "Radix": the radix wheel with horizon houses
  kMundaneView = 2,  // "Mundán": the signs as houses
  kDecanView = 3,    // "Dekád": the decans
};

// aspectPoints[body][k]: the body's longitude plus aspectPointAngles[k],
// brought into 0..360 (column 1 is the longitude itself).
using AspectPointTable = IndexedArray<IndexedArray<double, 1, kAspectPointCount>, 1, kBodyCount>;

struct ProgramState {
  ChartState chart;  // the main engine instance; the drawing reads planetMotionCopy
  ShownChart shown;  // the copies every chart refresh takes

  // The decan lists of the last refresh; the decan wheels draw decanGlyphs.
  DecanState decans;

  WheelGeometry geometry;
  int32_t chartView = kRadixView;  // read once per drawing; 1..3
  bool printing = false;           // the page's layout, whatever the canvas
  QString symbolFontName = QStringLiteral("Astro Symbols");

  AspectPointTable aspectPoints{};  // written by every drawing
};

}  // namespace kelmora
