#include "techniques/derived_chart_commands.h"

#include <QStringList>
#include <algorithm>

#include "chartwindow/text_tables.h"
#include "chartwindow/window_placement.h"
#include "engine/crossing_search.h"
#include "engine/day_numbers.h"
#include "engine/place.h"
#include "tables/tables.h"
#include "techniques/derived_chart_cast.h"
#include "techniques/hit_search.h"
#include "techniques/transit_dialog.h"
#include "techniques/transit_dialog_texts.h"

namespace kelmora {
namespace {

const QStringList& AtlasNames() {
  static const QStringList names = [] {
    QStringList list;
    list.reserve(3138);
    for (int i = 1; i <= 3138; ++i) list.append(QString::fromUtf8(atlas[i].name));
    return list;
  }();
  return names;
}

void FillDialog(TForm14& dialog, DerivedChartKind kind, int index, const ProgramState& state,
                const ClockTime& startDate) {
  const bool personar = kind == DerivedChartKind::kPersonar;
  dialog.SetCaption(personar ? personarTitles[index] : returnTitles[index]);
  dialog.Label1->SetCaption(personar ? transit_texts::kPassages : transit_texts::kReturns);
  dialog.Datum_bekero1->SetCaption(transit_texts::kStartDate);
  dialog.ComboBoxHelyseg1->ClearItems();
  dialog.ComboBoxHelyseg1->SetItems(AtlasNames());
  dialog.chosenRow = 1;
  dialog.ListBox1->Clear();
  dialog.RadioGroupIdovalaszto1->SetItemIndex(2);
  dialog.SpinEditEv1->SetValue(startDate.year);
  dialog.SpinEditHo1->SetValue(startDate.month);
  dialog.SpinEditNap1->SetValue(startDate.day);
  dialog.Edit1->SetText(QString::number(startDate.year));
  dialog.Edit2->SetText(QString::number(startDate.month));
  dialog.Edit3->SetText(QString::number(startDate.day));
  dialog.ComboBoxHelyseg1->SetText(QString::fromStdString(state.chart.chartPlaceName));
  int32_t zone = 0, latitude = 0, longitude = 0;
  char latitudeLetter = 0, longitudeLetter = 0;
  LookUpPlace(state.chart.chartPlaceName, zone, latitude, longitude, latitudeLetter,
              longitudeLetter);
  dialog.ShowCoordinates(latitude, longitude);
}

}  // namespace

void ShowDerivedChartList(DerivedChartKind kind, int index, ProgramState& state,
                          ChartWindowPort& window, TForm14& dialog,
                          const platform::Form& mainForm) {
  const bool personar = kind == DerivedChartKind::kPersonar;
  const int32_t startRecord = SearchStartRecord(state.chart.radixTime);
  ClockTime startDate;
  DateOfDayNumber(startRecord + kRecordDayOffset, startDate.year, startDate.month, startDate.day);
  FillDialog(dialog, kind, index, state, startDate);

  // The radix and the searches work on a copy: cancelling leaves the chart
  // on screen exactly as it was.
  const ScratchChart radix = RecastRadix(state.chart);
  const std::vector<Hit> hits =
      personar
          ? FindSunPassages(PersonarTargetArcsec(index, state.shown.shownHouseCusps,
                                                 radix.chart.planetLongitudes),
                            startRecord)
          : FindReturns(index, TargetArcsecOf(radix.chart.planetLongitudes[index]), startRecord);
  for (const Hit& hit : hits) dialog.ListBox1->AddItem(HitLine(hit, !personar));

  CentreOnForm(dialog, mainForm);
  // The close box cancels: only "Rendben" clears the flag.
  state.transitDialogCancelled = true;
  dialog.ShowModal();
  if (state.transitDialogCancelled || hits.empty()) return;

  const int row = std::clamp(dialog.chosenRow, 1, static_cast<int>(hits.size()));
  CastDerivedChart(state, window, personar ? personarShortTitles[index] : returnShortTitles[index],
                   hits[row - 1].ut, dialog.ComboBoxHelyseg1->Text());
}

}  // namespace kelmora
