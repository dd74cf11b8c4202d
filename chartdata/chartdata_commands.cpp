#include "chartdata/chartdata_commands.h"

#include "chartdata/chart_file_commands.h"
#include "chartdata/chartdata_state.h"
#include "chartdata/life_events_openers.h"
#include "chartdata/media_window.h"
#include "chartdata/orb_window.h"
#include "chartdata/personal_data_commands.h"
#include "chartdata/personal_data_dialog.h"
#include "chartdata/settings_commands.h"
#include "chartdata/stepper_window.h"
#include "chartdata/symbol_font_window.h"
#include "chartwindow/main_window.h"

namespace kelmora {

namespace {

// The birth data the personal-data dialog's fields hold now, confirmed or
// not, in the time standard the dialog is set to.
BirthData BirthDataOfDialog(const TForm2& dialog) {
  BirthData birth;
  birth.name = dialog.EditNev1->Text();
  birth.place = dialog.ComboBoxHelyseg1->Text();
  birth.time = {dialog.SpinEditEv1->HeldValue(),   dialog.SpinEditHo1->HeldValue(),
                dialog.SpinEditNap1->HeldValue(),  dialog.SpinEditOra1->HeldValue(),
                dialog.SpinEditPerc1->HeldValue(), dialog.SpinEditMperc1->HeldValue()};
  birth.timeStandard = static_cast<int32_t>(dialog.timeStandard);
  birth.zone = dialog.SpinEditIdozona1->HeldValue();
  birth.summerTime = dialog.SpinEditNyariidosz1->HeldValue();
  birth.longitudeDegrees = dialog.SpinEditHosszFok1->HeldValue();
  birth.longitudeMinutes = dialog.SpinEditHosszPerc1->HeldValue();
  birth.latitudeDegrees = dialog.SpinEditSzelFok1->HeldValue();
  birth.latitudeMinutes = dialog.SpinEditSzelPerc1->HeldValue();
  return birth;
}

// The life-event table starts empty with every row at its start values; the
// dialog is reached through the personal-data and rectification windows.
void BindLifeEventCommands(ChartDataState& data) {
  data.lifeEvents.Reset();
  if (Form2 == nullptr) return;
  Form2->OpenLifeEvents = [](TForm2& dialog) {
    OpenLifeEventsFromPersonalData([&dialog] { return BirthDataOfDialog(dialog); });
  };
}

}  // namespace

void InstallChartDataCommands(TForm1& form, ChartDataState& data) {
  BindLifeEventCommands(data);
  if (Form2) BindPersonalDataCommands(form, *Form2);
  if (Form6 && Form7 && Form9) BindSettingsCommands(form, *Form6, *Form7, *Form9);
  if (Form5 != nullptr) BindChartFileCommands(form, data, *Form5);
}

}  // namespace kelmora
