#include "techniques/mundane_commands.h"

#include "chartwindow/main_window.h"
#include "techniques/mundane_window.h"

namespace kelmora {

namespace {

void Mundnhzaspontosts1Click(TForm1& form, TForm8& mundaneWindow) { mundaneWindow.Open(form); }

}  // namespace

void BindMundaneCommands(TForm1& form, TForm8& mundaneWindow) {
  // The side button "MHP" runs this command and is enabled with it.
  form.Mundnhzaspontosts1->OnClick = [&form, &mundaneWindow](QObject*) {
    Mundnhzaspontosts1Click(form, mundaneWindow);
  };
  form.Mundnhzaspontosts1->SetEnabled(true);
  form.timerTick.hooks.refreshMundaneComparison = [&mundaneWindow] {
    mundaneWindow.RefreshMundaneComparison();
  };
}

}  // namespace kelmora
