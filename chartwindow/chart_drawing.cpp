/*
 * Draws the chart wheels onto a canvas. DrawChart makes one ChartDrawer per call, and its Draw
 * uses the view number to pick the big wheel in the main slot. When the side slots are big enough,
 * Draw also places small wheels beside it. The steps share the drawer's current centre and radius,
 * ring radii, text offsets and spread glyph slots, so their order matters: the radii and side
 * slots are set before any ring is drawn, and SpreadGlyphs runs before every planet ring. After
 * drawing, the planet panel is filled when one is given, and the aspect points are computed.
 */
#include "chartwindow/chart_drawing.h"

#include <cmath>

#include "chartwindow/glyph_spreading.h"
#include "chartwindow/text_tables.h"
#include "chartwindow/wheel_geometry.h"
#include "engine/numeric.h"
#include "tables/tables.h"

namespace kelmora {
namespace {

using platform::Canvas;

// This face is used for the house numbers and for the degree and minute labels; motion letters use
// the next face.
const QString kLabelFace = QStringLiteral("Ariel");
const QString kMotionFace = QStringLiteral("Times New Roman");

// The double nearest to each angle step; running angles add it up as doubles.
const double kSignStep = static_cast<double>(kPi / 6);
const double kDegreeStep = static_cast<double>(kPi / 180);
const double kFiveDegreeStep = static_cast<double>(5 * kPi / 180);
const double kTenDegreeStep = static_cast<double>(10 * kPi / 180);

// The sum is taken in long double and rounded back to double once per step. A running angle, such
// as twelve sign steps from pi plus rho, therefore gathers the same rounding at each spoke.
double AddAngle(double angle, double step) {
  return static_cast<double>(static_cast<long double>(angle) + step);
}

// Rounds with Round, then narrows to 32 bits for pixel coordinates and sizes.
int32_t R32(long double x) { return static_cast<int32_t>(Round(x)); }

// A zero letter in a table gives an empty text, so nothing is drawn for it.
QString Letter(char c) { return c ? QString(QChar(c)) : QString(); }

// Whole degrees within the sign, two blanks before a single digit.
QString DegreeLabel(double degreeInSign) {
  // For example, 7.8 gives "  7" and 23.4 gives "23"; the two blanks pad single-digit degrees.
  const QString digits = QString::number(Trunc(degreeInSign));
  return degreeInSign < 10 ? QStringLiteral("  ") + digits : digits;
}

QString MinuteLabel(double minutes) { return QString::number(Trunc(minutes)); }

// The three copies differ: both big copies get degree and minute labels and inner pointer strokes,
// and only the big radix also gets cusp labels.
enum class PlanetRingCopy { kBigRadix, kBigMundane, kSmallRadix };

// One call of the drawing: the slot layout, the current wheel and its rings,
// the text offsets and the display slots that the steps share.
class ChartDrawer {
 public:
  // The caller's geometry is copied once here, so UseMainSlot can return to the main slot after a
  // side wheel has moved the current centre.
  ChartDrawer(Canvas& canvas, ProgramState& state)
      : canvas_(canvas), state_(state), caller_(state.geometry) {}

  void Draw(int32_t view);

 private:
  // --- frame ---
  void UseWheel(int32_t x, int32_t y, int32_t radius) {
    cx_ = x;
    cy_ = y;
    radius_ = radius;
    // Only UseWheel recomputes the ring radii. UseMainSlot leaves rings_ as the side wheel set
    // them, and the only step that follows it, the decan wheel, reads caller_ and slots_ instead.
    rings_ = ComputeRingRadii(radius, state_.printing);
  }
  void UseMainSlot() {
    cx_ = caller_.wheelCentreX;
    cy_ = caller_.wheelCentreY;
    radius_ = caller_.wheelRadius;
  }
  // Side wheels smaller than kSmallestSideWheel are left out entirely; the big wheel is still
  // drawn.
  bool SideWheelsFit() const { return slots_.sideWheelRadius >= kSmallestSideWheel; }
  void SetBlackPen() {
    canvas_.pen.color = Qt::black;
    canvas_.pen.width = 1;
  }
  void SetPenWidth(int32_t width) { canvas_.pen.width = width; }
  void SetFont(const QString& face, int32_t height) {
    canvas_.font.name = face;
    canvas_.font.height = height;
  }
  void Circle(int32_t x, int32_t y, int32_t r) { canvas_.Ellipse(x - r, y - r, x + r, y + r); }
  void MoveTo(QPoint p) { canvas_.MoveTo(p.x(), p.y()); }
  void LineTo(QPoint p) { canvas_.LineTo(p.x(), p.y()); }
  void Text(int64_t x, int64_t y, const QString& text) {
    canvas_.TextOut(static_cast<int>(x), static_cast<int>(y), text);
  }
  QPoint Point(long double r, long double theta) const { return WheelPoint(cx_, cy_, r, theta); }
  const ShownChart& Shown() const { return state_.shown; }

  void DrawSmallRadixWheel();

  // --- steps ---
  void DrawRadixRings(bool small);
  void DrawRadixAxes(bool small);
  void DrawZodiacRing(int32_t x, int32_t y, int32_t R, int32_t r1, int32_t r2, double rho);
  void DrawAspectChords(int32_t x, int32_t y, int32_t r, double rho, bool letters, bool endsBlock);
  void DrawAxisAspectChords();
  void SpreadGlyphs() {
    spread_ = SpreadPlanetGlyphs(Shown().shownPlanetLongitudes, planetGlyphLetters,
                                 state_.chart.planetMotionCopy);
  }
  void DrawPlanetRing(PlanetRingCopy copy, double rho);
  void DrawMundaneRings();
  void DrawSmallMundaneWheel();
  void DrawDecanWheel(bool big);

  Canvas& canvas_;
  ProgramState& state_;
  const WheelGeometry caller_;  // the layout as the caller set it
  SideSlots slots_;
  int32_t cx_ = 0, cy_ = 0, radius_ = 0;  // the current wheel
  RingRadii rings_;
  int32_t labelOffsetX_ = 0, labelOffsetY_ = 0;
  int32_t chordLetterOffset_ = 0;
  IndexedArray<double, 1, kCuspCount> houseMidpoints_{};
  DisplaySlots spread_{};
};

// A view number other than the three cases draws nothing.
void ChartDrawer::Draw(int32_t view) {
  const double rotation = caller_.wheelRotation;
  switch (view) {
    case kRadixView:
      UseMainSlot();
      // The decan view skips this step, because its big decan wheel takes its sizes straight from
      // caller_.
      rings_ = ComputeRingRadii(radius_, state_.printing);
      slots_ = ComputeSideSlots(caller_, state_.printing);
      SetBlackPen();
      DrawRadixRings(false);
      DrawZodiacRing(cx_, cy_, rings_.outerRadius, rings_.scaleRadius, rings_.planetRingRadius,
                     rotation);
      DrawRadixAxes(false);
      // The letters here set chordLetterOffset_, which the axis chords that follow reuse.
      // endsBlock is false because DrawAxisAspectChords resets the pen style itself.
      DrawAspectChords(cx_, cy_, rings_.planetRingRadius, rotation, true, false);
      DrawAxisAspectChords();
      // The glyph slots must exist before DrawPlanetRing reads spread_.
      SpreadGlyphs();
      DrawPlanetRing(PlanetRingCopy::kBigRadix, rotation);
      if (!SideWheelsFit()) break;
      DrawSmallMundaneWheel();
      // The side chords use rotation 0, the same as the small mundane wheel they sit in, and carry
      // no letters.
      DrawAspectChords(slots_.sideWheelX, slots_.sideWheelY, slots_.sideWheelRadius, 0, false,
                       true);
      DrawDecanWheel(false);
      break;
    case kMundaneView:
      UseMainSlot();
      rings_ = ComputeRingRadii(radius_, state_.printing);
      slots_ = ComputeSideSlots(caller_, state_.printing);
      SetBlackPen();
      DrawMundaneRings();
      DrawZodiacRing(cx_, cy_, rings_.outerRadius, rings_.scaleRadius, rings_.planetRingRadius, 0);
      DrawAspectChords(cx_, cy_, rings_.planetRingRadius, 0, true, true);
      SpreadGlyphs();
      DrawPlanetRing(PlanetRingCopy::kBigMundane, 0);
      if (!SideWheelsFit()) break;
      // UseWheel moves the current wheel to the side slot and recomputes the rings for its smaller
      // radius before the small radix is drawn.
      UseWheel(slots_.sideWheelX, slots_.sideWheelY, slots_.sideWheelRadius);
      DrawSmallRadixWheel();
      UseMainSlot();
      DrawDecanWheel(false);
      break;
    case kDecanView:
      UseMainSlot();
      slots_ = ComputeSideSlots(caller_, state_.printing);
      DrawDecanWheel(true);
      if (!SideWheelsFit()) break;
      // The glyphs are spread only when side wheels are drawn, because in this view only they show
      // bodies.
      SpreadGlyphs();
      DrawSmallMundaneWheel();
      DrawAspectChords(slots_.sideWheelX, slots_.sideWheelY, slots_.sideWheelRadius, 0, false,
                       true);
      // In the decan view the small radix takes the decan slot's position with the side-wheel
      // radius.
      UseWheel(slots_.decanWheelX, slots_.decanWheelY, slots_.sideWheelRadius);
      DrawSmallRadixWheel();
      UseMainSlot();
      break;
    default:
      break;
  }
}

// Unlike the big radix, this wheel has no aspect chords and no inner planet circle. It spreads the
// glyphs afresh before its planet ring.
void ChartDrawer::DrawSmallRadixWheel() {
  const double rotation = caller_.wheelRotation;
  SetBlackPen();
  DrawRadixRings(true);
  DrawZodiacRing(cx_, cy_, rings_.outerRadius, rings_.scaleRadius, rings_.planetRingRadius,
                 rotation);
  DrawRadixAxes(true);
  SpreadGlyphs();
  DrawPlanetRing(PlanetRingCopy::kSmallRadix, rotation);
}

// Circles, house mid-points, house numbers and cusp lines of a radix wheel.
void ChartDrawer::DrawRadixRings(bool small) {
  const int32_t R = rings_.outerRadius, r1 = rings_.scaleRadius, r2 = rings_.planetRingRadius;
  const int32_t r3 = rings_.houseRingOuterRadius, r4 = rings_.houseRingInnerRadius;
  const HouseCusps& c = Shown().shownHouseCusps;
  const double rotation = caller_.wheelRotation;

  SetBlackPen();
  Circle(cx_, cy_, R);
  SetPenWidth(ScaledPenWidth(3, R));
  Circle(cx_, cy_, r1);
  if (!small) {
    SetPenWidth(1);
    Circle(cx_, cy_, r2);
  }
  SetPenWidth(1);
  Circle(cx_, cy_, r3);
  SetPenWidth(ScaledPenWidth(4, R));
  Circle(cx_, cy_, r4);
  // A small circle at a tenth of the inner house radius marks the centre.
  Circle(cx_, cy_, R32(r4 / 10.0L));

  // Half the width of houses 1..6 first; a next cusp not above the current
  // one lies beyond 0 Aries. The opposite house takes the same half-width.
  for (int i = 1; i <= 6; ++i) {
    const long double next = c[i + 1];
    // For example, with cusp 1 at 350 and cusp 2 at 20, the next cusp is not above the current
    // one, so the half-width is (360+20-350)/2 = 15 and midpoint 1 becomes 365.
    houseMidpoints_[i] =
        static_cast<double>(next > c[i] ? (next - c[i]) / 2 : (360 + next - c[i]) / 2);
  }
  // This loop must run before the next one, which overwrites slots 1..6 with midpoints, since
  // houses 7..12 still need the half-widths stored there.
  for (int i = 1; i <= 6; ++i) {
    houseMidpoints_[i + 6] =
        static_cast<double>(c[i + 6] + static_cast<long double>(houseMidpoints_[i]));
  }
  for (int i = 1; i <= 6; ++i) {
    houseMidpoints_[i] = static_cast<double>(c[i] + static_cast<long double>(houseMidpoints_[i]));
  }

  // The font height and offsets follow the band of the house-number ring. For example, r3-r4 = 31
  // gives height 23 and offsets of 11 both ways.
  SetFont(kLabelFace, r3 - r4 - 8);
  labelOffsetX_ = labelOffsetY_ = R32((r3 - r4 - 3) / 2.0L - 3);
  const int32_t s = R32((r3 + r4) / 2.0L);
  for (int i = 1; i <= kCuspCount; ++i) {
    const QPoint p = Point(s, WheelAngle(houseMidpoints_[i], rotation));
    Text(p.x() - labelOffsetX_, p.y() - labelOffsetY_, houseLabelsPadded[i]);
  }

  SetPenWidth(1);
  // The cusp lines run from the inner house ring out to the scale ring.
  for (int i = 1; i <= kCuspCount; ++i) {
    const double t = WheelAngle(c[i], rotation);
    MoveTo(Point(r4, t));
    LineTo(Point(r1, t));
  }
}

// Horizon and meridian axes with the arrowheads at the Ascendant and the MC.
void ChartDrawer::DrawRadixAxes(bool small) {
  const int32_t R = rings_.outerRadius, r1 = rings_.scaleRadius, r2 = rings_.planetRingRadius;
  const int32_t r4 = rings_.houseRingInnerRadius;
  const int32_t shaft = ScaledPenWidth(4, R), head = ScaledPenWidth(3, R);

  // The Ascendant always lies at the canvas angle pi.
  SetPenWidth(shaft);
  // The axes reach a fifth of the glyph band past the outer circle; for example, R=200, r1=180 and
  // r2=140 give 208.
  int32_t d = R32(R + (r1 - r2) / 5.0L);
  MoveTo(Point(r4, 0));
  LineTo(Point(d, 0));
  MoveTo(Point(r4, kPi));
  LineTo(Point(d + 2, kPi));
  SetPenWidth(head);
  // Each arrowhead is two strokes from the tip at d+7 back to d-5, each 0.016 rad off the axis.
  MoveTo(Point(d + 7, kPi));
  LineTo(Point(d - 5, kPi - 0.016L));
  MoveTo(Point(d + 7, kPi));
  LineTo(Point(d - 5, kPi + 0.016L));

  SetPenWidth(shaft);
  d = R32(R + (r1 - r2) / 5.0L);
  double a = static_cast<double>(2 * kPi - kPi * Shown().shownHouseCusps[10] / 180 +
                                 caller_.wheelRotation);  // towards the IC
  MoveTo(Point(r4, a));
  LineTo(Point(d + 2, a));
  a = static_cast<double>(a + kPi);  // towards the MC
  MoveTo(Point(r4, a));
  LineTo(Point(d, a));
  SetPenWidth(head);
  MoveTo(Point(d + 7, a));
  LineTo(Point(d - 5, a - 0.016L));
  MoveTo(Point(d + 7, a));
  LineTo(Point(d - 5, a + 0.016L));

  // Only the small wheel sets the first aspect style here; the big one leaves the pen style
  // untouched.
  if (small) canvas_.pen.style = aspectPenStyles[1];
}

// Sign glyphs, sign boundaries and the degree scale around a wheel.
void ChartDrawer::DrawZodiacRing(int32_t x, int32_t y, int32_t R, int32_t r1, int32_t r2,
                                 double rho) {
  // With r1=180, r2=140 and R=200, band is 20, the glyph height 18, the offset 10 and the glyph
  // radius 215. Tick ends fall at 188 for one degree, 194 for five, and the outer circle for ten.
  const long double band = (r1 - r2) / 2.0L;
  const int32_t glyphHeight = R32(band * 0.9L);
  const int32_t glyphOffset = R32((r1 - r2) / 4.0L);
  const int32_t glyphRadius = R32((R + band) * 0.97L) + 2;
  const int32_t boundaryEnd = R32((R + band) * 0.98L);
  const int32_t oneDegreeEnd = r1 + R32((R - r1) * 0.39L);
  const int32_t fiveDegreeEnd = r1 + R32((R - r1) * 0.7L);

  SetFont(state_.symbolFontName, glyphHeight);
  labelOffsetX_ = labelOffsetY_ = glyphOffset;
  for (int k = 1; k <= 12; ++k) {
    const QPoint p = WheelPoint(x, y, glyphRadius, WheelAngle(30 * (k - 1) + 15, rho));
    Text(p.x() - labelOffsetX_, p.y() - labelOffsetY_, Letter(signGlyphLetters[k]));
  }

  SetPenWidth(ScaledPenWidth(3, R));
  // The running angle starts at pi plus rho for 0 Aries, the canvas angle of the Ascendant side,
  // and advances 30 degrees per spoke.
  double angle = static_cast<double>(kPi + rho);  // 0 Aries
  for (int k = 0; k < 12; ++k) {
    MoveTo(WheelPoint(x, y, r1, angle));
    LineTo(WheelPoint(x, y, boundaryEnd, angle));
    angle = AddAngle(angle, kSignStep);
  }

  SetPenWidth(1);
  // Every pass starts again at 0 Aries and covers the full circle: 360 steps of 1, 72 steps of 5
  // and 36 steps of 10. Longer ticks are drawn over the shorter ones at the shared degrees.
  const struct {
    int count;
    double step;
    int32_t end;
  } passes[] = {{360, kDegreeStep, oneDegreeEnd},
                {72, kFiveDegreeStep, fiveDegreeEnd},
                {36, kTenDegreeStep, R}};
  for (const auto& pass : passes) {
    angle = static_cast<double>(kPi + rho);
    for (int k = 0; k < pass.count; ++k) {
      MoveTo(WheelPoint(x, y, r1, angle));
      LineTo(WheelPoint(x, y, pass.end, angle));
      angle = AddAngle(angle, pass.step);
    }
  }
}

// A line between every two bodies in aspect, in the five pen styles in turn,
// each with its aspect letter at its middle when letters are on. A block that
// ends the chords of its wheel sets the solid style again.
void ChartDrawer::DrawAspectChords(int32_t x, int32_t y, int32_t r, double rho, bool letters,
                                   bool endsBlock) {
  // Without letters, the font stays as it was and chordLetterOffset_ keeps its last value.
  if (letters) {
    const long double h = r / 22.0L + 4;
    SetFont(state_.symbolFontName, R32(h));
    chordLetterOffset_ = R32(h * 0.5L);
  }
  const int32_t d = chordLetterOffset_;
  SetPenWidth(1);
  int k = 1;
  const BodyLongitudes& longitudes = Shown().shownPlanetLongitudes;
  for (int i = 1; i <= kBodyCount; ++i) {
    for (int j = 1; j <= kBodyCount; ++j) {
      const char cell = Shown().aspectGlyphs[i][j];
      if (cell == '.') continue;
      // The style counter is reset on reaching 6 before it is used, so chords cycle through styles
      // 1..5 in the order they are found.
      if (k == 6) k = 1;
      canvas_.pen.style = aspectPenStyles[k];
      const double ti = WheelAngle(longitudes[i], rho);
      const double tj = WheelAngle(longitudes[j], rho);
      MoveTo(WheelPoint(x, y, r, ti));
      LineTo(WheelPoint(x, y, r, tj));
      ++k;
      if (letters) {
        const long double xi = r * std::cos(static_cast<long double>(ti));
        const long double xj = r * std::cos(static_cast<long double>(tj));
        const long double yi = r * std::sin(static_cast<long double>(ti));
        const long double yj = r * std::sin(static_cast<long double>(tj));
        // The letter sits at the chord's midpoint, moved up and left by d so that its box centres
        // there.
        Text(Round(x + xj + (xi - xj) / 2 - d), Round(y + yj + (yi - yj) / 2 - d), Letter(cell));
      }
    }
  }
  if (endsBlock) canvas_.pen.style = aspectPenStyles[1];
}

// The aspects of the bodies to the Ascendant and the MC on the big radix
// wheel, with the current orbs: lines from the body on the planet ring to the
// axis in the middle of the house-number ring's outside.
void ChartDrawer::DrawAxisAspectChords() {
  const int32_t r1 = rings_.scaleRadius, r2 = rings_.planetRingRadius;
  const int32_t r3 = rings_.houseRingOuterRadius;
  // The axis end lies halfway between the house ring's outer circle and the scale ring.
  const long double q = r3 + (r1 - r3) / 2.0L;
  const int32_t d = chordLetterOffset_;
  const double rotation = caller_.wheelRotation;
  const BodyLongitudes& longitudes = Shown().shownPlanetLongitudes;
  const struct {
    int orbRow;
    double longitude;
  } axes[] = {{1, Shown().shownHouseCusps[1]}, {2, Shown().shownHouseCusps[10]}};

  for (const auto& axis : axes) {
    for (int i = 1; i <= kBodyCount; ++i) {
      double s = std::fabs(longitudes[i] - axis.longitude);
      // The separation is folded into 0..180, so 350 and 10 give 340 and then 20.
      if (s > 180) s = 360 - s;
      for (int a = 1; a <= kAspectCount; ++a) {
        const double axisOrb = orbTable[axis.orbRow][a];
        // A zero axis orb turns that aspect off for that axis.
        if (axisOrb == 0) continue;
        // The orb is the mean of the body's and the axis's orbs. Orbs of 8 and 6 give 7, so a
        // 90-degree aspect accepts 83..97.
        const double o = (orbTable[i + 2][a] + axisOrb) / 2;
        const double low = kAspectAngles[a] - o;
        const double high = kAspectAngles[a] + o;
        if (!(low <= s && s <= high)) continue;
        const double tb = WheelAngle(longitudes[i], rotation);
        const double ta = WheelAngle(axis.longitude, rotation);
        MoveTo(Point(r2, tb));
        LineTo(Point(q, ta));
        const long double xb = r2 * std::cos(static_cast<long double>(tb));
        const long double yb = r2 * std::sin(static_cast<long double>(tb));
        const long double xa = q * std::cos(static_cast<long double>(ta));
        const long double ya = q * std::sin(static_cast<long double>(ta));
        Text(Round(cx_ + xa + (xb - xa) / 2 - d), Round(cy_ + ya + (yb - ya) / 2 - d),
             Letter(aspectLetters[a]));
      }
    }
  }
  // The solid style is restored for whatever is drawn next.
  canvas_.pen.style = aspectPenStyles[1];
}

// Glyphs, motion letters, position labels and pointer strokes of the bodies
// in the planet ring of the current wheel.
void ChartDrawer::DrawPlanetRing(PlanetRingCopy copy, double rho) {
  const int32_t r1 = rings_.scaleRadius, r2 = rings_.planetRingRadius;
  const int32_t d = r1 - r2;
  const long double h = d / 2.0L;
  // With d=40, h is 20, o is 8, the glyph height 18, the glyph radius r2+20 and the motion shift
  // 5.
  const int32_t o = R32(0.2L * d);
  const int32_t glyphHeight = R32(0.9L * h);
  const int32_t glyphRadius = R32(r2 + h);
  const int32_t motionShift = R32(0.12L * d);
  const bool big = copy != PlanetRingCopy::kSmallRadix;

  SetFont(state_.symbolFontName, glyphHeight);
  labelOffsetX_ = labelOffsetY_ = o;
  for (const DisplaySlot& slot : spread_) {
    const QPoint p = Point(glyphRadius, WheelAngle(slot.displayLongitude, rho));
    Text(p.x() - labelOffsetX_, p.y() - labelOffsetY_, Letter(slot.glyphLetter));
    // 'D' draws no letter. Any other letter switches to the smaller motion face, then restores the
    // glyph font and offsets for the next slot.
    if (slot.motionLetter != 'D') {
      SetFont(kMotionFace, R32(0.45L * h));
      Text(p.x() + motionShift - 4, p.y() + motionShift + 2, Letter(slot.motionLetter));
      SetFont(state_.symbolFontName, glyphHeight);
      labelOffsetX_ = labelOffsetY_ = o;
    }
  }

  if (big) {
    canvas_.font.name = kLabelFace;
    const int32_t labelRadius = R32(0.94L * r2);
    for (const DisplaySlot& slot : spread_) {
      const QPoint p = Point(labelRadius, WheelAngle(slot.displayLongitude, rho));
      canvas_.font.height = R32(0.7L * h);
      Text(p.x() - o, p.y() - o, DegreeLabel(slot.degreeInSign));
      canvas_.font.height = R32(0.4L * h);
      Text(p.x() + o - 4, p.y() - o, MinuteLabel(slot.minutes));
    }
  }

  if (copy == PlanetRingCopy::kBigRadix) {
    // Only the cusps of houses 1, 2, 3, 10, 11 and 12 get labels.
    static constexpr int kLabelledCusps[] = {1, 2, 3, 10, 11, 12};
    struct CuspLabel {
      double longitude, degrees, minutes;
    } labels[6];
    for (int n = 0; n < 6; ++n) {
      const long double x = Shown().shownHouseCusps[kLabelledCusps[n]];
      labels[n].longitude = static_cast<double>(x);
      // For example, 123.5 gives 3.5 degrees within the sign and 30 minutes.
      labels[n].degrees = static_cast<double>(x - 30 * Int(x / 30));
      labels[n].minutes = static_cast<double>(60 * (labels[n].degrees - Int(labels[n].degrees)));
    }
    canvas_.font.name = kLabelFace;
    const int32_t cuspRadius = R32(0.5L * r2);
    for (const CuspLabel& label : labels) {
      const QPoint p = Point(cuspRadius, WheelAngle(label.longitude, rho));
      canvas_.font.height = R32(0.6L * h);
      Text(p.x() - o, p.y() - o, DegreeLabel(label.degrees));
      canvas_.font.height = R32(0.4L * h);
      Text(p.x() + o - 4, p.y() - o, MinuteLabel(label.minutes));
    }
  }

  SetPenWidth(ScaledPenWidth(2, radius_));
  // The big copies use shorter strokes, r1/21, than the small one, r1/18.
  const int32_t length = big ? R32(r1 / 21.0L) : R32(r1 / 18.0L);
  for (int i = 1; i <= kBodyCount; ++i) {
    const double trueAngle = WheelAngle(Shown().shownPlanetLongitudes[i], rho);
    const int j = FindSlotOfBody(spread_, planetGlyphLetters[i]);
    // FindSlotOfBody gives 0 for a body without a slot, and the stroke then follows the true
    // angle. Otherwise the stroke runs from the true degree on the scale ring to the glyph's shown
    // place.
    const double shownAngle = j ? WheelAngle(spread_[j].displayLongitude, rho) : trueAngle;
    MoveTo(Point(r1, trueAngle));
    LineTo(Point(r1 - length, shownAngle));
    if (big) {
      MoveTo(Point(r2, trueAngle));
      LineTo(Point(r2 + length, shownAngle));
    }
  }
}

// Circles and sign-boundary spokes of the big mundane wheel.
void ChartDrawer::DrawMundaneRings() {
  const int32_t R = rings_.outerRadius;
  SetBlackPen();
  Circle(cx_, cy_, R);
  SetPenWidth(ScaledPenWidth(3, R));
  Circle(cx_, cy_, rings_.scaleRadius);
  SetPenWidth(1);
  Circle(cx_, cy_, rings_.planetRingRadius);
  SetPenWidth(1);
  Circle(cx_, cy_, rings_.houseRingInnerRadius);
  SetPenWidth(1);
  // The mundane spokes start at angle 0, with no rotation.
  double angle = 0;
  for (int k = 0; k < 12; ++k) {
    MoveTo(Point(rings_.houseRingInnerRadius, angle));
    LineTo(Point(R, angle));
    angle = AddAngle(angle, kSignStep);
  }
}

// The small mundane wheel of the side slot, but for its chords.
void ChartDrawer::DrawSmallMundaneWheel() {
  const int32_t sx = slots_.sideWheelX, sy = slots_.sideWheelY, s = slots_.sideWheelRadius;
  // For example, s=64 gives e=72, g=83 and q=69, and the spokes run from s/1.125 (about 57) out to
  // 72.
  const int32_t e = R32(1.125L * s);
  const int32_t g = R32(1.15L * e);
  const int32_t q = e - 3;
  // The pen width scales with the main wheel's radius, not the side wheel's.
  const int32_t pen = ScaledPenWidth(2, caller_.wheelRadius);

  SetPenWidth(pen);
  Circle(sx, sy, s);
  SetPenWidth(pen);
  double angle = 0;
  for (int k = 0; k < 12; ++k) {
    MoveTo(WheelPoint(sx, sy, s / 1.125L, angle));
    LineTo(WheelPoint(sx, sy, e, angle));
    angle = AddAngle(angle, kSignStep);
  }

  const long double glyphSize = s / 8.0L + 6;
  const int32_t glyphHeight = R32(glyphSize);
  const int32_t o = R32(glyphSize * 0.5L);
  const long double motionSize = s / 12.0L + 3;
  SetFont(state_.symbolFontName, glyphHeight);
  for (const DisplaySlot& slot : spread_) {
    const QPoint p = WheelPoint(sx, sy, g, WheelAngle(slot.displayLongitude, 0));
    Text(p.x() - o, p.y() - o, Letter(slot.glyphLetter));
    if (slot.motionLetter != 'D') {
      SetFont(kMotionFace, R32(motionSize));
      const int32_t m = R32(motionSize * 0.2L);
      Text(p.x() + m, p.y() + m, Letter(slot.motionLetter));
      SetFont(state_.symbolFontName, glyphHeight);
    }
  }

  SetPenWidth(1);
  for (int i = 1; i <= kBodyCount; ++i) {
    const double trueAngle = WheelAngle(Shown().shownPlanetLongitudes[i], 0);
    const int j = FindSlotOfBody(spread_, planetGlyphLetters[i]);
    const double shownAngle = j ? WheelAngle(spread_[j].displayLongitude, 0) : trueAngle;
    MoveTo(WheelPoint(sx, sy, s, trueAngle));
    // The strokes lead outward from the circle to s + s/9 + 5, bending toward the glyph's shown
    // angle.
    LineTo(WheelPoint(sx, sy, s + s / 9.0L + 5, shownAngle));
  }

  const long double signSize = g / 25.0L + 5;
  canvas_.font.height = R32(signSize);
  const int32_t v = R32(signSize * 0.5L);
  for (int k = 1; k <= 12; ++k) {
    // Each sign glyph sits 4 degrees into its sign, not at the middle.
    const QPoint p = WheelPoint(sx, sy, q, WheelAngle(30 * (k - 1) + 4, 0));
    Text(p.x() - v, p.y() - v, Letter(signGlyphLetters[k]));
  }
}

// The decan wheel: big in the main slot of view 3, small in the second side
// slot of views 1 and 2.
void ChartDrawer::DrawDecanWheel(bool big) {
  const int32_t r0 = caller_.wheelRadius;
  int32_t x, y, outer, inner, textRadius, textHeight, textOffset;
  long double spokeStart, spokeEnd;
  // The big wheel takes every size from the main radius, and the small one from the side-wheel
  // radius and its 1.125 multiple.
  if (big) {
    x = caller_.wheelCentreX;
    y = caller_.wheelCentreY;
    outer = R32(0.88L * r0);
    inner = R32(0.37L * r0 + 10);
    spokeStart = 25;
    spokeEnd = r0;
    textHeight = R32(r0 / 15.0L + 10);
    textOffset = R32((r0 / 15.0L + 12) * 0.5L);
    textRadius = r0;
  } else {
    const int32_t s = slots_.sideWheelRadius;
    const int32_t e = R32(1.125L * s);
    x = slots_.decanWheelX;
    y = slots_.decanWheelY;
    outer = s;
    inner = R32(0.37L * s + 10);
    spokeStart = 16;
    spokeEnd = e;
    textHeight = R32(e / 10.5L + 10);
    textOffset = R32((e / 12.5L + 12) * 0.5L);
    textRadius = R32(1.1L * e);
  }
  const long double signSize = textRadius / 25.0L + 8;
  const int32_t signHeight = R32(signSize);
  const int32_t signOffset = R32(signSize * 0.5L);
  const int32_t signRadius = R32(0.3L * textRadius);

  SetPenWidth(ScaledPenWidth(2, r0));
  Circle(x, y, outer);
  SetPenWidth(1);
  Circle(x, y, inner);
  SetPenWidth(1);
  double angle = 0;
  for (int k = 0; k < 12; ++k) {
    MoveTo(WheelPoint(x, y, spokeStart, angle));
    LineTo(WheelPoint(x, y, spokeEnd, angle));
    angle = AddAngle(angle, kSignStep);
  }

  SetFont(state_.symbolFontName, textHeight);
  for (int k = 1; k <= 12; ++k) {
    const QString& text = state_.decans.decanGlyphs[k];
    // Signs with an empty decan text get no text.
    if (text.isEmpty()) continue;
    const QPoint p = WheelPoint(x, y, textRadius, WheelAngle(30 * (k - 1) + 15, 0));
    Text(p.x() - textOffset, p.y() - textOffset, text);
  }
  canvas_.font.height = signHeight;
  for (int k = 1; k <= 12; ++k) {
    const QPoint p = WheelPoint(x, y, signRadius, WheelAngle(30 * (k - 1) + 15, 0));
    Text(p.x() - signOffset, p.y() - signOffset, Letter(signGlyphLetters[k]));
  }
}

}  // namespace

void DrawChart(platform::Canvas& canvas, ProgramState& state, const PositionPanelLabels* panel) {
  {
    // The drawer lives only for the drawing; the panel and the aspect points read the state after
    // it is gone.
    ChartDrawer drawer(canvas, state);
    drawer.Draw(state.chartView);
  }
  if (panel) FillPlanetPanel(state, *panel);
  // This runs after every drawing, whether or not a panel was given.
  ComputeAspectPoints(state);
}

}  // namespace kelmora
