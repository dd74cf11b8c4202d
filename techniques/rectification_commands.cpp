#include "techniques/rectification_commands.h"

#include "chartdata/stepper_window.h"
#include "chartwindow/main_window.h"
#include "techniques/primary_direction_window.h"
#include "techniques/rectification_window.h"

namespace kelmora {

namespace {

// The stepper's design height, while no stepper exists.
constexpr int kStepperDesignHeight = 140;
// The stepper opens this far below the main window's top.
constexpr int kStepperTopOffset = 30;

}  // namespace

void Button_Pontositas1Click(TForm13& window, const platform::Form& mainForm, int stepperHeight) {
  window.state.rectificationActive = true;
  window.state.primaryDirectionsActive = false;
  window.RebuildFromStoredOrb();
  window.SetWidth(kRectificationNarrowWidth);
  window.SetLeft(mainForm.Left() + mainForm.Width() - kRectificationNarrowWidth);
  window.SetTop(mainForm.Top() + stepperHeight + kStepperTopOffset);
  window.Show();
  window.Raise();
}

void BindRectificationCommands(TForm1& form, TForm12& primaryDirections, TForm13& window) {
  primaryDirections.Button_Pontositas1->OnClick = [&form, &window](QObject*) {
    // Read at each press: the user may have resized the stepper.
    const int stepperHeight = Form7 != nullptr ? Form7->Height() : kStepperDesignHeight;
    Button_Pontositas1Click(window, form, stepperHeight);
  };
  primaryDirections.Button_Pontositas1->SetEnabled(true);
  form.timerTick.hooks.rebuildRectificationListing = [&window] { window.RebuildFromStoredOrb(); };
}

}  // namespace kelmora
