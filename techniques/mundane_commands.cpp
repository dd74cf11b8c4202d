#include "techniques/mundane_commands.h"

#include "chartwindow/main_window.h"
#include "techniques/mundane_window.h"

namespace kelmora {

void BindMundaneCommands(TForm1& form, TForm8& mundaneWindow) {
  // The side button "MHP" runs this command and is enabled with it.
  form.Mundnhzaspontosts1->OnClick = [&form, &mundaneWindow](QObject* /*sender*/) {
    mundaneWindow.Open(form);
  };
  form.Mundnhzaspontosts1->SetEnabled(true);
  form.timerTick.hooks.refreshMundaneComparison = [&mundaneWindow] {
    mundaneWindow.RefreshMundaneComparison();
  };
}

}  // namespace kelmora
