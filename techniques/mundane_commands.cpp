#include "mundane_commands.h"

#include "main_window.h"
#include "mundane_window.h"

namespace kelmora {

void BindMundaneCommands(TForm1& form, TForm8& mundaneWindow) {
  const platform::NotifyEvent open = [&form, &mundaneWindow](QObject* /*sender*/) {
    mundaneWindow.Open(form);
  };
  form.Mundnhzaspontosts1->OnClick = open;
  form.Mundnhzaspontosts1->SetEnabled(true);
  form.PanelButton6MHP->OnClick = open;
  form.PanelButton6MHP->SetEnabled(true);
  form.timerTick.hooks.refreshMundaneComparison = [&mundaneWindow] {
    mundaneWindow.RefreshMundaneComparison();
  };
}

}  // namespace kelmora
