#pragma once
// The primary-direction window's "Pontosítás", which opens the rectification
// window, and the timer's rebuild of the live listing.

namespace kelmora {

namespace platform {
class Form;
}
class TForm1;
class TForm12;
class TForm13;

// The outer width the opener narrows the window to: the first two memos
// show whole, the times' memo only by its left edge.
inline constexpr int kRectificationNarrowWidth = 369;

// Makes the listing live (and the primary-direction list no longer), lists
// at the stored orb, narrows the window, puts its right edge on the main
// window's and its top the stepper's height plus 30 pixels below the main
// window's top, and shows it (brought to the front), not modal.
void Button_Pontositas1Click(TForm13& window, const platform::Form& mainForm, int stepperHeight);

// Binds and enables the primary-direction window's "Pontosítás" and binds
// the timer's rebuild.
void BindRectificationCommands(TForm1& form, TForm12& primaryDirections, TForm13& window);

}  // namespace kelmora
