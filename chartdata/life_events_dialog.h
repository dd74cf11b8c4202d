#pragma once
// The life-events dialog "Életesemények": the edit line of one event with its
// place, zone, summer hour and coordinates, the grid of 20 rows of 15 labels
// that lists the events in Greenwich time, and the buttons that enter,
// delete, keep and cancel. It edits the life-event table in place; the
// opening's copy brings it back on "Mégsem".

#include <QObject>
#include <functional>

#include "chartdata/birth_data.h"
#include "chartdata/life_event.h"
#include "chartdata/life_event_rows.h"
#include "platform/button.h"
#include "platform/combo_box.h"
#include "platform/edit.h"
#include "platform/form.h"
#include "platform/label.h"
#include "platform/spin_edit.h"
#include "tables/indexed_array.h"

namespace kelmora {

// Gives the birth data as they stand now: the personal-data dialog's
// controls, or the chart in memory. Read at each entering and deletion.
using BirthDataSource = std::function<BirthData()>;

using EventRowLabels =
    IndexedArray<IndexedArray<platform::Label*, 1, kEventColumns>, 1, kMaxLifeEvents>;

class TForm10 : public platform::Form {
 public:
  explicit TForm10(LifeEventTable& table);

  LifeEventTable& lifeEvents;
  // Where the natal Sun and the reset edit line come from; set by the opener.
  BirthDataSource birthData;

  // --- Controls ---
  platform::Edit* Edit_Eletesemenyek1;
  platform::Edit* Edit_Hazanalogiak1;
  platform::SpinEdit* SpinEditEv1;
  platform::SpinEdit* SpinEditHo1;
  platform::SpinEdit* SpinEditNap1;
  platform::SpinEdit* SpinEditOra1;
  platform::SpinEdit* SpinEditPerc1;
  platform::SpinEdit* SpinEditMperc1;
  platform::ComboBox* ComboBoxHelyseg1;
  platform::SpinEdit* SpinEditHosszFok1;
  platform::SpinEdit* SpinEditHosszPerc1;
  platform::SpinEdit* SpinEditSzelFok1;
  platform::SpinEdit* SpinEditSzelPerc1;
  platform::Button* Button_Rendben1;
  platform::Button* Button_Torol1;
  platform::Label* Label1;
  platform::Label* Label2;
  platform::Label* Label3;
  platform::Label* Label4;
  platform::Label* Label5;
  platform::Label* Label6;
  platform::Label* Label7;
  platform::Label* Label8;
  platform::Label* Label9;
  platform::Label* Label10;
  platform::Label* Label11;
  platform::Button* Button_Rendben2;
  platform::Button* Button_Megsem2;
  platform::SpinEdit* SpinEditIdozona1;
  platform::SpinEdit* SpinEditNyariidosz1;
  platform::Label* Label13;
  platform::Label* Label14;
  platform::Label* Label15;
  platform::Label* Label16;
  platform::Label* Label17;
  platform::Label* Label18;
  platform::Label* Label19;
  // The grid of the current opening; null before the first.
  EventRowLabels eventRowLabels{};

  // --- Handlers ---
  void ComboBoxHelyseg1Change(QObject* sender);
  void Button_Rendben1Click(QObject* sender);
  // The change handler of all six date and time spins.
  void SpinEditEv1Change(QObject* sender);
  void LEletesClick(QObject* sender);
  void Button_Torol1Click(QObject* sender);
  void Button_Megsem2Click(QObject* sender);
  void Button_Rendben2Click(QObject* sender);

  // --- The grid ---
  // Frees the grid of an earlier opening and builds 300 blank labels.
  void CreateEventRowLabels();
  // Shows event n of the table in row n.
  void ShowEventInRow(int n, bool paddedHouse = false);
  void BlankRow(int n);

  // --- The edit line ---
  // A stored event, as stored: its summer hour is not recomputed.
  void LoadEditLine(const LifeEvent& event);
  // The birth data's place, zone, summer hour, coordinates and date, at the
  // birth time or at 12:00:00; empty name and house texts. Each date or time
  // spin that changes recomputes the summer hour.
  void LoadEditLineFromBirth(const BirthData& birth, bool atNoon);
  // The edit line as an event, every spin held to its bounds; the house text
  // as typed and no Sun house yet.
  LifeEvent EditedEvent() const;
  // The summer hour of the date and time in the spins.
  void RecomputeSummerTime();

 private:
  void BuildCaptions();
  void BuildEditLine();
  void BuildButtons();
  bool loadingEvent_ = false;
};

// Prepares the life-events dialog for an opening: a new grid, the table's
// rows and the "Mégsem" copy (or, with no events, the place list and the
// edit line from the birth data at noon), append mode, the caption with the
// birth data's name.
void PrepareLifeEventsDialog(TForm10& dialog, const BirthDataSource& birth);

// Prepares and shows the life-events dialog, centred on the main window.
// `modal`: shown modally (from the personal-data dialog) and returns when it
// closes; otherwise shown beside the rectification window and brought to
// the front.
void OpenLifeEventsDialog(TForm10& dialog, const BirthDataSource& birth, bool modal);

// The life-event table was replaced, or the chart it belongs to (a chart
// opened, a new chart applied). A dialog shown beside the rectification
// window is prepared anew from the table as it now stands, where it stands;
// a hidden one drops its copy. Either way "Mégsem" can no longer bring the
// earlier chart's rows back, and no row stays chosen for "Töröl" or the
// upper "Rendben".
void FollowReplacedLifeEvents(TForm10& dialog);

// The one life-events dialog.
extern TForm10* Form10;

}  // namespace kelmora
