#pragma once
// The main window's "Primer direkció" command and the timer's rebuild of the
// live primary-direction list.

namespace kelmora {

namespace platform {
class Form;
}
class TForm1;
class TForm12;

// Presets the window to 1 January of the year before today's (the clock's
// date, held to the year spin's bounds), empties its list, puts it at the
// main window's bottom-right corner 18 pixels up and shows it. Builds no
// list and leaves the live flag as it is.
void Primer1Click(TForm12& window, const platform::Form& mainForm);

// Binds the menu item (and enables it) and the timer's rebuild.
void BindPrimaryDirectionCommands(TForm1& form, TForm12& window);

}  // namespace kelmora
