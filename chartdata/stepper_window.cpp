#include "chartdata/stepper_window.h"

#include "chartdata/stepper_texts.h"
#include "platform/button.h"
#include "platform/label.h"

namespace kelmora {

using platform::Button;
using platform::Label;

TForm7* Form7 = nullptr;

namespace {

constexpr int kButtonSize = 20;

struct ButtonDesign {
  const QString* caption;
  int left;
  int top;
  int fontHeight;
};

// In the order of ClockStep: year, month, day on the first row; hour,
// minute, second on the second, the ten-steps of minute and second below.
const ButtonDesign kButtons[kClockStepCount] = {
    {&texts::kStepUp, 8, 16, -16},      {&texts::kStepDown, 32, 16, -16},
    {&texts::kStepUp, 72, 16, -16},     {&texts::kStepDown, 96, 16, -16},
    {&texts::kStepUp, 136, 16, -16},    {&texts::kStepDown, 160, 16, -16},
    {&texts::kStepUp, 8, 56, -16},      {&texts::kStepDown, 32, 56, -16},
    {&texts::kStepUp, 72, 56, -16},     {&texts::kStepDown, 96, 56, -16},
    {&texts::kTenStepUp, 72, 80, -13},  {&texts::kTenStepDown, 96, 80, -16},
    {&texts::kStepUp, 136, 56, -16},    {&texts::kStepDown, 160, 56, -16},
    {&texts::kTenStepUp, 136, 80, -13}, {&texts::kTenStepDown, 160, 80, -16},
};

Label* Heading(TForm7* form, const QString& caption, int left, int top) {
  auto* label = new Label(form, form);
  label->SetLeft(left);
  label->SetTop(top);
  label->SetFontStyle(platform::kFontBold);
  label->SetCaption(caption);
  return label;
}

}  // namespace

TForm7::TForm7(ProgramState& programState) : state(programState) {
  SetCaption(texts::kStepperCaption);
  SetStayOnTop(true);
  SetBounds(775, 10, 200, 140);

  Label1 = Heading(this, texts::kStepperYear, 24, 0);
  Label2 = Heading(this, texts::kStepperMonth, 88, 0);
  Label3 = Heading(this, texts::kStepperDay, 144, 0);
  Label4 = Heading(this, texts::kStepperHour, 24, 40);
  Label5 = Heading(this, texts::kStepperMinute, 88, 40);
  Label6 = Heading(this, texts::kStepperSecond, 144, 40);

  for (int i = 0; i < kClockStepCount; ++i) {
    const ButtonDesign& design = kButtons[i];
    auto* button = new Button(this, this);
    button->SetBounds(design.left, design.top, kButtonSize, kButtonSize);
    button->SetCaption(*design.caption);
    button->SetFontStyle(platform::kFontBold);
    button->SetFontHeight(design.fontHeight);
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
