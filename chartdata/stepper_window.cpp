#include "chartdata/stepper_window.h"

#include "chartdata/stepper_texts.h"
#include "platform/button.h"
#include "platform/control_makers.h"
#include "platform/label.h"

namespace kelmora {

using platform::Button;
using platform::Label;

TForm7* Form7 = nullptr;

namespace {

constexpr int kButtonSize = 20;

struct ButtonDesign {
  const char* name;  // the button's object name; its click is StepButtonClick
  const QString* caption;
  int left;
  int top;
  int fontHeight;
};

// In the order of ClockStep: year, month, day on the first row; hour,
// minute, second on the second, the ten-steps of minute and second below.
const ButtonDesign kButtons[kClockStepCount] = {
    {"Button1evp", &texts::kStepUp, 8, 16, -16},
    {"Button2evm", &texts::kStepDown, 32, 16, -16},
    {"Button3hop", &texts::kStepUp, 72, 16, -16},
    {"Button4hom", &texts::kStepDown, 96, 16, -16},
    {"Button5napp", &texts::kStepUp, 136, 16, -16},
    {"Button6napm", &texts::kStepDown, 160, 16, -16},
    {"Button7orap", &texts::kStepUp, 8, 56, -16},
    {"Button8oram", &texts::kStepDown, 32, 56, -16},
    {"Button9percp", &texts::kStepUp, 72, 56, -16},
    {"Button10percm", &texts::kStepDown, 96, 56, -16},
    {"Button11percpp", &texts::kTenStepUp, 72, 80, -13},
    {"Button12percmm", &texts::kTenStepDown, 96, 80, -16},
    {"Button13mpercp", &texts::kStepUp, 136, 56, -16},
    {"Button14mpercm", &texts::kStepDown, 160, 56, -16},
    {"Button15mpercpp", &texts::kTenStepUp, 136, 80, -13},
    {"Button16mpercmm", &texts::kTenStepDown, 160, 80, -16},
};

constexpr platform::OwnFont kHeadingFont{.bold = true};

}  // namespace

TForm7::TForm7(ProgramState& programState) : state(programState) {
  SetCaption(texts::kStepperCaption);
  SetStayOnTop(true);
  SetBounds(775, 10, 200, 140);

  Label1 = platform::MakeLabel(this, 24, 0, texts::kStepperYear, kHeadingFont);
  Label2 = platform::MakeLabel(this, 88, 0, texts::kStepperMonth, kHeadingFont);
  Label3 = platform::MakeLabel(this, 144, 0, texts::kStepperDay, kHeadingFont);
  Label4 = platform::MakeLabel(this, 24, 40, texts::kStepperHour, kHeadingFont);
  Label5 = platform::MakeLabel(this, 88, 40, texts::kStepperMinute, kHeadingFont);
  Label6 = platform::MakeLabel(this, 144, 40, texts::kStepperSecond, kHeadingFont);

  for (int i = 0; i < kClockStepCount; ++i) {
    const ButtonDesign& design = kButtons[i];
    Button* button = platform::MakeButton(this, design.left, design.top, kButtonSize, kButtonSize,
                                          *design.caption, {design.fontHeight, true});
    button->setObjectName(QLatin1String(design.name));
    const auto step = static_cast<ClockStep>(i);
    button->OnClick = [this, step](QObject*) { StepButtonClick(step); };
    Buttons[i + 1] = button;
  }
}

void TForm7::StepButtonClick(ClockStep step) {
  state.chartStepped = true;
  state.clockRunning = false;
  state.recalcPending = true;
  // The stored day number may be the UT day of the last refresh: the step
  // takes it afresh from the date.
  StepClockTime(state.chart.chartTime, state.chart.chartDayNumber, step);
}

}  // namespace kelmora
