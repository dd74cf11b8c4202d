/*
 * Drives the personal-data dialog over a tick fixture's state and fake window. Type sets the radio
 * group and every spin edit from one TypedEntry. RunNew and RunEdit put the caller's script in the
 * responder's modal hook and then run the menu command, so the script acts on the dialog while the
 * command displays it.
 */
#include "tests/chartdata/personal_data_test_support.h"

#include "chartdata/personal_data_commands.h"

namespace kelmora::test {

void Type(TForm2& dialog, const TypedEntry& entry) {
  // The radio item index is the integer value of the TimeStandard enum.
  dialog.RadioGroupIdovalaszto1->ClickItem(static_cast<int>(entry.standard));
  dialog.SpinEditEv1->SetValue(entry.year);
  dialog.SpinEditHo1->SetValue(entry.month);
  dialog.SpinEditNap1->SetValue(entry.day);
  dialog.SpinEditOra1->SetValue(entry.hour);
  dialog.SpinEditPerc1->SetValue(entry.minute);
  dialog.SpinEditMperc1->SetValue(entry.second);
  dialog.SpinEditHosszFok1->SetValue(entry.longitudeDegrees);
  dialog.SpinEditHosszPerc1->SetValue(entry.longitudeMinutes);
  dialog.SpinEditSzelFok1->SetValue(entry.latitudeDegrees);
  dialog.SpinEditSzelPerc1->SetValue(entry.latitudeMinutes);
  dialog.SpinEditIdozona1->SetValue(entry.zone);
  dialog.SpinEditNyariidosz1->SetValue(entry.summerTime);
}

// The entered date and time match the fixture's clock moment.
PersonalDataTest::PersonalDataTest() {
  state.enteredDate = {2024, 7, 1};
  state.enteredTime = {12, 0, 0};
  state.timeStandardIndex = 0;
  state.personalDataCancelled = true;
  // The main form's bounds are the frame the command places the dialog against.
  mainForm.SetBounds(-1, -3, 995, 717);
}

void PersonalDataTest::RunNew(const std::function<void(TForm2&)>& inDialog) {
  // The hook is set before the command runs, because the command's modal display is what calls it.
  responder.onModalShown = [&](platform::Form&) { inDialog(*dialog); };
  Uj1Click(*dialog, mainForm, window);
}

void PersonalDataTest::RunEdit(const std::function<void(TForm2&)>& inDialog) {
  responder.onModalShown = [&](platform::Form&) { inDialog(*dialog); };
  Szemely_adatok1Click(*dialog, mainForm, window);
}

void PersonalDataTest::AcceptUnchanged() {
  // Closes with "Rendben" without touching any field.
  RunEdit([](TForm2& d) { d.Button_Rendben1->Click(); });
}

}  // namespace kelmora::test
