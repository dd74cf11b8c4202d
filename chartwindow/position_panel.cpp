/*
 * Fills the main window's position panel and the aspect-point table from the shown chart.
 * FillPlanetPanel writes each row's sign glyph, via SignOfLongitude, and its in-sign position, via
 * SignPositionText. ComputeAspectPoints rebuilds state.aspectPoints.
 */
#include "chartwindow/position_panel.h"

#include <cmath>

#include "engine/numeric.h"

namespace kelmora {
namespace {

// Maps panel rows 11..16 to the cusps they show: row 11 is cusp 1, row 14 is cusp 10.
constexpr IndexedArray<int, 11, 16> kPanelCusps = {{1, 2, 3, 10, 11, 12}};

// A null label is passed over, so a missing panel cell costs nothing.
void SetCaption(const PositionPanelLabels& labels, int index, const QString& caption) {
  if (labels[index]) labels[index]->SetCaption(caption);
}

void SetFace(const PositionPanelLabels& labels, int index, const QString& face) {
  if (labels[index]) labels[index]->SetFontName(face);
}

QString SignGlyphOf(double longitude) {
  return QString(QChar(signGlyphLetters[SignOfLongitude(longitude)]));
}

}  // namespace

// Reduces into 0..360 before dividing: -30 gives 330, sign 12; 365 gives 5, sign 1.
int SignOfLongitude(double longitude) {
  double reduced = longitude;
  if (reduced >= 360 || reduced < 0) {
    reduced = static_cast<double>(longitude - 360 * std::floor(longitude / 360.0L));
    // Guards the case where the reduction itself lands on 360, which would otherwise give sign 13.
    if (reduced >= 360) reduced = 0;
  }
  return static_cast<int>(Trunc(static_cast<double>(reduced / 30.0L))) + 1;
}

QString SignPositionText(double longitude) {
  // Every step is kept as a double and cut, never rounded, so nothing carries
  // into the next minute, degree or sign.
  const double signStart = 30 * static_cast<double>(Int(static_cast<double>(longitude / 30.0L)));
  // Worked example: 45.5 gives signStart 30, degrees 15.5, d 15, minutes 30, seconds 0, so
  // "15°30'0''".
  const double degrees = longitude - signStart;
  const double d = static_cast<double>(Int(degrees));
  const double minutes = (degrees - d) * 60;
  const double m = static_cast<double>(Int(minutes));
  const double seconds = (minutes - m) * 60;
  const double sec = static_cast<double>(Int(seconds));
  return QStringLiteral("%1°%2'%3''")
      .arg(static_cast<qint64>(d))
      .arg(static_cast<qint64>(m))
      .arg(static_cast<qint64>(sec));
}

void FillPlanetPanel(const ProgramState& state, const PositionPanelLabels& labels) {
  // Rows 1-10 get the symbol face in columns 1 and 2; the cusp rows only in column 2, giving 26
  // labels.
  for (int row = 1; row <= 10; ++row) SetFace(labels, 3 * row - 2, state.symbolFontName);
  for (int row = 1; row <= 10; ++row) SetFace(labels, 3 * row - 1, state.symbolFontName);
  for (int row = 11; row <= 16; ++row) SetFace(labels, 3 * row - 1, state.symbolFontName);

  const BodyLongitudes& bodies = state.shown.shownPlanetLongitudes;
  for (int row = 1; row <= 10; ++row) SetCaption(labels, 3 * row - 1, SignGlyphOf(bodies[row]));
  for (int row = 1; row <= 10; ++row) SetCaption(labels, 3 * row, SignPositionText(bodies[row]));
  const HouseCusps& cusps = state.shown.shownHouseCusps;
  for (int row = 11; row <= 16; ++row) {
    SetCaption(labels, 3 * row - 1, SignGlyphOf(cusps[kPanelCusps[row]]));
  }
  for (int row = 11; row <= 16; ++row) {
    SetCaption(labels, 3 * row, SignPositionText(cusps[kPanelCusps[row]]));
  }
}

void ComputeAspectPoints(ProgramState& state) {
  const BodyLongitudes& bodies = state.shown.shownPlanetLongitudes;
  for (int p = 1; p <= kBodyCount; ++p) state.aspectPoints[p][1] = bodies[p];
  for (int p = 1; p <= kBodyCount; ++p) {
    for (int k = 2; k <= kAspectPointCount; ++k) {
      const double v = aspectPointAngles[k] + bodies[p];
      double stored = v;
      // A single wrap of 360 is applied: 350 plus an angle of 90 gives 440, which is stored as 80.
      if (v < 0) {
        stored = v + 360;
      } else if (v >= 360) {
        stored = v - 360;
      }
      state.aspectPoints[p][k] = stored;
    }
  }
}

}  // namespace kelmora
