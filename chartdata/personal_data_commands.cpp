/*
 * Fills the personal-data dialog from the program state and runs it for the two chart commands.
 * Each command first presets the fields, then ShowAndApply centres the dialog and shows it
 * modally. Unless state.personalDataCancelled reports a cancel, it then applies the entered chart
 * and lets an existing life-events window follow. The presets write only the dialog; the chart and
 * person variables change in the dialog's OK handler and in ApplyEnteredChart.
 */
#include "chartdata/personal_data_commands.h"

#include <algorithm>

#include "chartdata/apply_entered_chart.h"
#include "chartdata/life_events_dialog.h"
#include "chartdata/personal_data_dialog.h"
#include "chartdata/personal_data_texts.h"
#include "chartwindow/main_window.h"
#include "chartwindow/window_placement.h"
#include "engine/day_numbers.h"
#include "engine/daylight_saving.h"
#include "engine/place.h"

namespace kelmora {
namespace {

// Both presets show the date and time as last entered. This is not chartTime, which holds the
// converted zone-time moment and can differ from it.
void ShowEnteredMoment(TForm2& dialog) {
  const ProgramState& state = dialog.state;
  dialog.SpinEditEv1->SetValue(state.enteredDate.year);
  dialog.SpinEditHo1->SetValue(state.enteredDate.month);
  dialog.SpinEditNap1->SetValue(state.enteredDate.day);
  dialog.SpinEditOra1->SetValue(state.enteredTime.hour);
  dialog.SpinEditPerc1->SetValue(state.enteredTime.minute);
  dialog.SpinEditMperc1->SetValue(state.enteredTime.second);
}

void ShowAndApply(TForm2& dialog, const platform::Form& mainForm, ChartWindowPort& window) {
  CentreOnForm(dialog, mainForm);
  // Only "Rendben" clears the flag, so a close by the title bar cancels.
  dialog.state.personalDataCancelled = true;
  dialog.ShowModal();
  // On a cancel nothing is applied, and the chart on screen stays as it was.
  if (dialog.state.personalDataCancelled) return;
  ApplyEnteredChart(dialog.state, window);
  // Form10 is null while no life-events window exists, and then there is nothing to follow.
  if (Form10 != nullptr) FollowReplacedLifeEvents(*Form10);
}

}  // namespace

void PresetNewChart(TForm2& dialog) {
  const ProgramState& state = dialog.state;
  const ChartState& chart = state.chart;
  dialog.SetPlaceList(QString::fromStdString(chart.chartPlaceName));
  dialog.timeStandard = TimeStandard::kZone;
  // Index −1 shows no item selected, while timeStandard already reads the times as zone time
  // unless the user picks an item.
  dialog.RadioGroupIdovalaszto1->SetItemIndex(-1);
  dialog.EditNev1->SetText(texts::kNewChartName);
  dialog.Memo_Jegyzet1->SetText(QString());

  // The spins show the entered date held to their bounds; the summer-time
  // test takes it clamped to the engine's years.
  int32_t year = state.enteredDate.year;
  int32_t month = state.enteredDate.month;
  int32_t day = state.enteredDate.day;
  // Local copies are used so that the day-number call leaves state.enteredDate unchanged.
  const int32_t dayNumber = DayNumberOfDate(year, month, day);
  dialog.SpinEditNyariidosz1->SetValue(IsDaylightSavingTime(
      dayNumber, state.enteredTime.hour, state.enteredTime.minute, state.enteredTime.second));

  int32_t zone = 0;
  int32_t latitude = 0;
  int32_t longitude = 0;
  // LookUpPlace takes latitude before longitude, while ShowZoneAndCoordinates takes longitude
  // first. The hemisphere letters go straight into the dialog's working letters, which OK stores.
  LookUpPlace(chart.chartPlaceName, zone, latitude, longitude, dialog.latitudeLetter,
              dialog.longitudeLetter);
  dialog.ShowZoneAndCoordinates(zone, longitude, latitude);
  ShowEnteredMoment(dialog);
}

void PresetPersonalData(TForm2& dialog) {
  const ProgramState& state = dialog.state;
  const ChartState& chart = state.chart;
  dialog.SetPlaceList(QString::fromStdString(chart.chartPlaceName));
  // The standard of the entered time; selecting it may run the group's
  // handler, which sets the same standard.
  const TimeStandard standard = TimeStandardOfIndex(state.timeStandardIndex);
  dialog.RadioGroupIdovalaszto1->SetItemIndex(static_cast<int>(standard));
  dialog.timeStandard = standard;
  dialog.EditNev1->SetText(state.chartName);
  dialog.SpinEditNyariidosz1->SetValue(chart.chartDaylightSaving);
  dialog.ShowZoneAndCoordinates(chart.chartTimeZone, chart.chartLongitude, chart.chartLatitude);
  // The chart's own letters are taken here, so OK stores them back unchanged unless a place is
  // picked in the list.
  dialog.latitudeLetter = chart.chartLatitudeLetter;
  dialog.longitudeLetter = chart.chartLongitudeLetter;
  ShowEnteredMoment(dialog);
  dialog.Memo_Jegyzet1->SetText(state.chartNote);
}

void Uj1Click(TForm2& dialog, const platform::Form& mainForm, ChartWindowPort& window) {
  PresetNewChart(dialog);
  ShowAndApply(dialog, mainForm, window);
}

void Szemely_adatok1Click(TForm2& dialog, const platform::Form& mainForm, ChartWindowPort& window) {
  PresetPersonalData(dialog);
  ShowAndApply(dialog, mainForm, window);
}

void BindPersonalDataCommands(TForm1& form, TForm2& dialog) {
  // The handlers hold form and dialog by reference, so both must outlive the menu items.
  form.Uj1->OnClick = [&form, &dialog](QObject*) { Uj1Click(dialog, form, form.windowPort); };
  form.Szemely_adatok1->OnClick = [&form, &dialog](QObject*) {
    Szemely_adatok1Click(dialog, form, form.windowPort);
  };
  form.Uj1->SetEnabled(true);
  form.Szemely_adatok1->SetEnabled(true);
}

}  // namespace kelmora
