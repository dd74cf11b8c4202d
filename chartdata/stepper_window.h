#pragma once
// The time stepper "Léptet": a small non-modal window on top whose sixteen
// buttons move the chart on screen through time. A click steps chartTime,
// stops the clock chart, marks the chart as stepped (the exit offers to save
// it) and leaves a refresh request that the main window's next tick serves;
// any number of clicks between two ticks cost one refresh.

#include "chartwindow/program_state.h"
#include "engine/clock_steps.h"
#include "platform/form.h"
#include "tables/indexed_array.h"

namespace kelmora {

namespace platform {
class Button;
class Label;
}  // namespace platform

class TForm7 : public platform::Form {
 public:
  explicit TForm7(ProgramState& state);

  ProgramState& state;

  platform::Label* Label1;  // "Év"
  platform::Label* Label2;  // "Hó"
  platform::Label* Label3;  // "Nap"
  platform::Label* Label4;  // "óra"
  platform::Label* Label5;  // "perc"
  platform::Label* Label6;  // "mperc"
  // Button1evp .. Button16mpercmm (their object names), in the order of
  // ClockStep.
  IndexedArray<platform::Button*, 1, kClockStepCount> Buttons{};

  // Every button's click (Button1evpClick .. Button16mpercmmClick, one
  // handler with the step of the pressed button): the flags, then the step.
  void StepButtonClick(ClockStep step);
};

extern TForm7* Form7;

}  // namespace kelmora
