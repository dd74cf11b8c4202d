#include "techniques/primary_direction_commands.h"

#include "chartwindow/main_window.h"
#include "chartwindow/window_placement.h"
#include "platform/clock.h"
#include "techniques/primary_direction_texts.h"
#include "techniques/primary_direction_window.h"

namespace kelmora {

namespace {

// How far the window's bottom edge stays above the main window's.
constexpr int kPrimaryDirectionLift = 18;

}  // namespace

void Primer1Click(TForm12& window, const platform::Form& mainForm) {
  // The year from the clock's own date, whatever the locale's date text.
  const int year = platform::Now().date().year();
  window.SpinEditEv1->SetValue(year - 1);
  window.SpinEditHo1->SetValue(1);
  window.SpinEditNap1->SetValue(1);
  window.Memo1->Clear();
  window.Label8->SetCaption(texts::kSolarSunHeading);
  DockBottomRightOnForm(window, mainForm, kPrimaryDirectionLift);
  window.Show();
}

void BindPrimaryDirectionCommands(TForm1& form, TForm12& window) {
  form.Primer1->OnClick = [&form, &window](QObject*) { Primer1Click(window, form); };
  form.Primer1->SetEnabled(true);
  form.timerTick.hooks.rebuildPrimaryDirectionList = [&window] {
    window.RebuildPrimaryDirectionList();
  };
}

}  // namespace kelmora
