#pragma once
// What the windows share about the chart on screen: the main chart's engine
// state, the shown-chart copies the drawing reads, the wheel layout, the view
// and the symbol font, the aspect points the drawing leaves for the
// direction windows, the texts derived from the chart, the person's data and
// the flags by which the windows and the timer hand work to each other. The
// program owns one object and the windows reach it by reference, so a test
// can build a fresh one.
//
// Every member holds its program-start value (zero, empty) until start-up
// gives it its first one, except where a default below says otherwise.

#include <QChar>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <string>

#include "chartwindow/banner.h"
#include "chartwindow/clock_text.h"
#include "chartwindow/ruler_state.h"
#include "chartwindow/text_tables.h"
#include "chartwindow/wheel_geometry.h"
#include "engine/chart_state.h"
#include "tables/indexed_array.h"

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

  // --- Texts derived from the chart on screen ---
  RulerState rulers;          // conjunction texts, rulerships and the two ruler sentences
  QString rulerMarquee;       // the ruler part of the caption, as the timer last left it
  QString houseRulerCarry;    // the character the last rotation of houseRulerText moved
  QString mundaneRulerCarry;  // the same for mundaneRulerText
  QString panelMarqueeCarry;  // the character the last rotation of a status panel moved
  QString mediaMarqueeText;   // the media window's caption: the chart's name and three blanks
  QString mediaMarqueeCarry;  // the character its last rotation moved

  // --- Start-up's reading of the machine ---
  BannerState banner;                  // the banner lines and the caption marquee's counters
  ClockTextState clockText;            // the work area of the date and time splits
  QStringList foundFiles;              // the list of the latest existence test
  QChar fontDrive = QLatin1Char(' ');  // the drive of the font folder, once probed

  // --- The chart on screen and its person ---
  ClockTime stoppedChartTime;     // where the clock button takes the chart when it stops the clock
  std::string previousPlaceName;  // the radix's place while a derived chart is shown
  DateNumbers enteredDate;        // the birth date as typed or read from a chart file
  TimeNumbers enteredTime;        // the birth clock time as typed or read
  DateNumbers directionTargetDate;  // the tertiary and ingress target date
  DateNumbers queryDate;            // the date fields of the date dialogs
  QString timeStandardLabel;        // the standard shown: the entry's, "ZN" once the timer recasts
  int32_t timeStandardIndex = 0;    // enteredTime's standard: 0 "ZN", 1 "LMT", 2 "GMT"
  QString chartName;                // empty until a chart is entered or opened
  QString chartNote;                // the note Memo1 shows
  QString radixNote;                // the note kept with the radix for the clock button
  QString mediaFlagText;            // the chart file's media mark

  // --- Flags and counters shared by the windows and the timer ---
  bool paintSuppressed = false;          // the paint handler draws nothing while set
  bool clockRunning = false;             // the chart follows the clock
  int32_t clockTicks = 0;                // ticks since the timer's last full refresh
  bool derivedChartShown = false;        // a personar or return chart replaces the radix
  bool recalcPending = false;            // the stepper asks the timer for a refresh
  bool mundaneSearchDone = false;        // the mundane-house search asks for one
  bool mundaneWindowOpen = false;        // the timer re-runs the mundane comparison
  bool mediaMarqueeOn = false;           // the media window's caption scrolls
  bool memoAtBottom = false;             // Memo1 in its bottom layout (else the tall one)
  bool chartStepped = false;             // the stepper moved the chart since the last save or open
  bool primaryDirectionsActive = false;  // the timer rebuilds the primary-direction list
  bool rectificationActive = false;      // the timer redoes the rectification listing
  int32_t rectificationOrb = 0;          // hundredths of a degree
  bool tertiaryMode = false;    // the date dialog serves the tertiary direction (else the ingress)
  double directionOrbDays = 0;  // orb of the tertiary and ingress searches, days
  // A dialog's flag is set by its "Mégsem" and cleared by its "Rendben"; the
  // command that showed it reads it afterwards.
  bool personalDataCancelled = false;
  bool directionDialogCancelled = false;
  bool transitDialogCancelled = false;
};

}  // namespace kelmora
