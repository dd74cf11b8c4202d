/*
 * Builds the life-events dialog's controls and ties them to the table routines of
 * life_event_edits, keeping the grid of row labels in step with what those routines did. Entering
 * reads the edit line through EditedEvent and the birth source's current data, hands them to
 * EnterLifeEvent and redraws only the row it reports; deletion shifts the grid's texts to match
 * the moved rows. PrepareLifeEventsDialog must run before the grid is used: it rebuilds the
 * labels, shows the stored rows and takes the backup that Button_Megsem2Click restores. The
 * loadingEvent_ flag, set by LoadEditLine and read by the spin handler, decides whether a date or
 * time change recomputes the summer hour.
 */
#include "chartdata/life_events_dialog.h"

#include <QStringList>

#include "chartdata/life_event_edits.h"
#include "chartdata/life_events_texts.h"
#include "chartwindow/main_window.h"
#include "chartwindow/window_placement.h"
#include "engine/day_numbers.h"
#include "engine/daylight_saving.h"
#include "engine/place.h"
#include "platform/control_makers.h"
#include "tables/tables.h"

namespace kelmora {

// The openers do nothing while this stays null.
TForm10* Form10 = nullptr;

namespace texts = life_events_texts;

namespace {

// The client size in pixels; the closing buttons, at top 536 and 25 high, end 10 pixels above its
// 571.
constexpr int kClientWidth = 682;
constexpr int kClientHeight = 571;
// The dialog's button-face background.
const QColor kButtonFace(0xF0, 0xF0, 0xF0);

}  // namespace

// lifeEvents is a reference, so the dialog edits the caller's table, which must outlive the
// dialog.
TForm10::TForm10(LifeEventTable& table) : lifeEvents(table) {
  SetCaption(texts::kCaption);
  SetBorder(platform::BorderStyle::Dialog);
  SetStayOnTop(true);
  SetColor(kButtonFace);
  SetClientWidth(kClientWidth);
  SetClientHeight(kClientHeight);
  BuildEditLine();
  BuildButtons();
  BuildCaptions();
}

void TForm10::BuildEditLine() {
  Edit_Eletesemenyek1 = new platform::Edit(this, this);
  Edit_Eletesemenyek1->SetBounds(16, 40, 161, 21);
  Edit_Hazanalogiak1 = new platform::Edit(this, this);
  Edit_Hazanalogiak1->SetBounds(200, 40, 105, 21);
  SpinEditEv1 = platform::MakeSpin(this, 352, 40, 57, 1900, 2068, 1900);
  SpinEditHo1 = platform::MakeSpin(this, 408, 40, 41, 1, 12, 1);
  SpinEditNap1 = platform::MakeSpin(this, 448, 40, 41, 1, 31, 1);
  SpinEditOra1 = platform::MakeSpin(this, 512, 40, 41, 0, 23, 1);
  SpinEditPerc1 = platform::MakeSpin(this, 552, 40, 41, 0, 59, 1);
  SpinEditMperc1 = platform::MakeSpin(this, 592, 40, 41, 0, 59, 1);
  ComboBoxHelyseg1 = new platform::ComboBox(this, this);
  ComboBoxHelyseg1->SetBounds(16, 96, 169, 21);
  ComboBoxHelyseg1->SetFontStyle(platform::kFontBold);
  SpinEditIdozona1 = platform::MakeSpin(this, 200, 96, 41, -12, 12, 1);
  SpinEditNyariidosz1 = platform::MakeSpin(this, 280, 96, 41, 0, 1, 1);
  SpinEditHosszFok1 = platform::MakeSpin(this, 352, 96, 49, -180, 180, 1);
  SpinEditHosszPerc1 = platform::MakeSpin(this, 400, 96, 41, 0, 59, 1);
  SpinEditSzelFok1 = platform::MakeSpin(this, 448, 96, 49, -180, 180, 1);
  SpinEditSzelPerc1 = platform::MakeSpin(this, 496, 96, 41, 0, 59, 1);

  // Choosing or typing a place fills the coordinates and zone, then recomputes the summer hour.
  ComboBoxHelyseg1->OnChange = [this](QObject* sender) { ComboBoxHelyseg1Change(sender); };
  // All six date and time spins share one handler, so a change in any of them recomputes the
  // summer hour; none of the other spins is given a handler here.
  for (platform::SpinEdit* spin :
       {SpinEditEv1, SpinEditHo1, SpinEditNap1, SpinEditOra1, SpinEditPerc1, SpinEditMperc1}) {
    spin->OnChange = [this](QObject* sender) { SpinEditEv1Change(sender); };
  }
}

void TForm10::BuildButtons() {
  // Makes a button and binds its click to a member handler through a member pointer; the font
  // defaults to an empty OwnFont.
  const auto button = [this](int left, int top, int width, int height, const QString& caption,
                             void (TForm10::*handler)(QObject*), platform::OwnFont font = {}) {
    auto* b = platform::MakeButton(this, left, top, width, height, caption, font);
    b->OnClick = [this, handler](QObject* sender) { (this->*handler)(sender); };
    return b;
  };
  Button_Rendben1 = button(544, 96, 57, 21, texts::kOk, &TForm10::Button_Rendben1Click);
  Button_Torol1 = button(608, 96, 57, 21, texts::kDelete, &TForm10::Button_Torol1Click);
  // The closing buttons are bold, 13 pixels high, like the edit line's captions.
  Button_Rendben2 =
      button(248, 536, 89, 25, texts::kOk, &TForm10::Button_Rendben2Click, platform::kBold13);
  Button_Megsem2 =
      button(352, 536, 89, 25, texts::kCancel, &TForm10::Button_Megsem2Click, platform::kBold13);
  // The lower Rendben, which only closes the dialog, is the default button.
  Button_Rendben2->SetDefault(true);
}

// Edit-line captions sit 24 pixels above their controls (16 over 40, 72 over 96); the grid
// headings at 128 use the default font and line up with the column lefts 22, 180, 290 and 410.
void TForm10::BuildCaptions() {
  Label1 = platform::MakeLabel(this, 16, 16, texts::kEventName, platform::kBold13);
  Label2 = platform::MakeLabel(this, 200, 16, texts::kHouseAnalogies, platform::kBold13);
  Label3 = platform::MakeLabel(this, 352, 16, texts::kYear, platform::kBold13);
  Label4 = platform::MakeLabel(this, 408, 16, texts::kMonth, platform::kBold13);
  Label5 = platform::MakeLabel(this, 448, 16, texts::kDay, platform::kBold13);
  Label6 = platform::MakeLabel(this, 512, 16, texts::kHour, platform::kBold13);
  Label7 = platform::MakeLabel(this, 552, 16, texts::kMinute, platform::kBold13);
  Label8 = platform::MakeLabel(this, 592, 16, texts::kSecond, platform::kBold13);
  Label9 = platform::MakeLabel(this, 16, 72, texts::kReturnPlace, platform::kBold13);
  Label13 = platform::MakeLabel(this, 192, 72, texts::kZone, platform::kBold13);
  Label14 = platform::MakeLabel(this, 256, 72, texts::kSummerTime, platform::kBold13);
  Label10 = platform::MakeLabel(this, 352, 72, texts::kLongitude, platform::kBold13);
  Label11 = platform::MakeLabel(this, 448, 72, texts::kLatitude, platform::kBold13);
  Label16 = platform::MakeLabel(this, 22, 128, texts::kEventsHeading);
  Label18 = platform::MakeLabel(this, 180, 128, texts::kHouseAnalogies);
  Label17 = platform::MakeLabel(this, 290, 128, texts::kTimeHeading);
  Label19 = platform::MakeLabel(this, 410, 128, texts::kReturnPlace);
  Label15 = platform::MakeLabel(this, 610, 128, texts::kSunHeading);
}

// --- The grid ---

void TForm10::CreateEventRowLabels() {
  // Deleting first keeps an earlier opening's labels from staying alive beside the new ones;
  // delete on a null pointer does nothing, so the first opening passes too.
  for (int row = 1; row <= kMaxLifeEvents; ++row) {
    for (int column = 1; column <= kEventColumns; ++column) {
      delete eventRowLabels[row][column];
      eventRowLabels[row][column] = nullptr;
    }
  }
  for (int row = 1; row <= kMaxLifeEvents; ++row) {
    for (int column = 1; column <= kEventColumns; ++column) {
      auto* label = new platform::Label(this, this);
      eventRowLabels[row][column] = label;
      label->SetHeight(kEventRowHeight);
      // Row 1's top: 1 × (17 + 2) + 133 = 152.
      label->SetTop(EventRowTop(row));
      label->SetFontSize(8);
      // Every label shares one click handler, which finds the row by comparing the sender.
      label->OnClick = [this](QObject* sender) { LEletesClick(sender); };
      // No left is set here; ShowEventInRow places the columns when it fills a row.
      label->SetCaption(texts::kNewRowText);
    }
  }
}

void TForm10::ShowEventInRow(int n, bool paddedHouse) {
  // A null first label means no opening has built the grid yet, so nothing is drawn.
  if (n < 1 || n > kMaxLifeEvents || eventRowLabels[n][1] == nullptr) return;
  // The texts come from the table's row n, so the grid shows what is stored, not the edit line.
  const auto rowTexts = EventRowTexts(lifeEvents.events[n], n, paddedHouse);
  for (int column = 1; column <= kEventColumns; ++column) {
    eventRowLabels[n][column]->SetLeft(kEventColumnLefts[column - 1]);
  }
  for (int column = 1; column <= kEventColumns; ++column) {
    eventRowLabels[n][column]->SetCaption(rowTexts[column - 1]);
  }
}

void TForm10::BlankRow(int n) {
  if (n < 1 || n > kMaxLifeEvents) return;
  // Null labels are skipped, so blanking before the first opening changes nothing.
  for (platform::Label* label : eventRowLabels[n]) {
    if (label) label->SetCaption(texts::kFreedRowText);
  }
}

// --- The edit line ---

void TForm10::LoadEditLine(const LifeEvent& event) {
  // The stored summer hour is the event's own: loading its date and time
  // does not recompute it; the user's later edits do.
  loadingEvent_ = true;
  ComboBoxHelyseg1->SetText(event.place);
  SpinEditIdozona1->SetValue(event.zone);
  SpinEditNyariidosz1->SetValue(event.summerTime);
  SpinEditHosszFok1->SetValue(event.longitudeDegrees);
  SpinEditHosszPerc1->SetValue(event.longitudeMinutes);
  SpinEditSzelFok1->SetValue(event.latitudeDegrees);
  SpinEditSzelPerc1->SetValue(event.latitudeMinutes);
  // The date spins are set after the summer spin; while loadingEvent_ is true their handler
  // returns at once, so the stored summer hour survives.
  SpinEditEv1->SetValue(event.time.year);
  SpinEditHo1->SetValue(event.time.month);
  SpinEditNap1->SetValue(event.time.day);
  SpinEditOra1->SetValue(event.time.hour);
  SpinEditPerc1->SetValue(event.time.minute);
  SpinEditMperc1->SetValue(event.time.second);
  Edit_Eletesemenyek1->SetText(event.name);
  Edit_Hazanalogiak1->SetText(event.houseAnalogies);
  // Cleared so that later date and time edits recompute the summer hour again.
  loadingEvent_ = false;
}

void TForm10::LoadEditLineFromBirth(const BirthData& birth, bool atNoon) {
  ComboBoxHelyseg1->SetText(birth.place);
  SpinEditIdozona1->SetValue(birth.zone);
  // This value holds only while none of the six date and time spins changes value; any that does
  // replaces it through RecomputeSummerTime.
  SpinEditNyariidosz1->SetValue(birth.summerTime);
  SpinEditHosszFok1->SetValue(birth.longitudeDegrees);
  SpinEditHosszPerc1->SetValue(birth.longitudeMinutes);
  SpinEditSzelFok1->SetValue(birth.latitudeDegrees);
  SpinEditSzelPerc1->SetValue(birth.latitudeMinutes);
  SpinEditEv1->SetValue(birth.time.year);
  SpinEditHo1->SetValue(birth.time.month);
  SpinEditNap1->SetValue(birth.time.day);
  // atNoon gives 12:00:00, as the opener asks for when the table holds no events.
  SpinEditOra1->SetValue(atNoon ? 12 : birth.time.hour);
  SpinEditPerc1->SetValue(atNoon ? 0 : birth.time.minute);
  SpinEditMperc1->SetValue(atNoon ? 0 : birth.time.second);
  // An empty name makes EnterLifeEvent refuse this line until a name is typed.
  Edit_Eletesemenyek1->SetText(QString());
  Edit_Hazanalogiak1->SetText(QString());
}

LifeEvent TForm10::EditedEvent() const {
  LifeEvent event;
  event.name = Edit_Eletesemenyek1->Text();
  event.houseAnalogies = Edit_Hazanalogiak1->Text();
  event.time = {SpinEditEv1->HeldValue(),  SpinEditHo1->HeldValue(),   SpinEditNap1->HeldValue(),
                SpinEditOra1->HeldValue(), SpinEditPerc1->HeldValue(), SpinEditMperc1->HeldValue()};
  event.place = ComboBoxHelyseg1->Text();
  event.zone = SpinEditIdozona1->HeldValue();
  event.summerTime = SpinEditNyariidosz1->HeldValue();
  event.longitudeDegrees = SpinEditHosszFok1->HeldValue();
  event.longitudeMinutes = SpinEditHosszPerc1->HeldValue();
  event.latitudeDegrees = SpinEditSzelFok1->HeldValue();
  event.latitudeMinutes = SpinEditSzelPerc1->HeldValue();
  return event;
}

void TForm10::RecomputeSummerTime() {
  int32_t year = SpinEditEv1->HeldValue();
  int32_t month = SpinEditHo1->HeldValue();
  int32_t day = SpinEditNap1->HeldValue();
  // The date goes through its day number, which IsDaylightSavingTime reads with the held hour,
  // minute and second; its result is written to the summer-hour spin.
  const int32_t dayNumber = DayNumberOfDate(year, month, day);
  SpinEditNyariidosz1->SetValue(IsDaylightSavingTime(dayNumber, SpinEditOra1->HeldValue(),
                                                     SpinEditPerc1->HeldValue(),
                                                     SpinEditMperc1->HeldValue()));
}

// --- Handlers ---

void TForm10::SpinEditEv1Change(QObject*) {
  // Set only inside LoadEditLine.
  if (loadingEvent_) return;
  RecomputeSummerTime();
}

void TForm10::ComboBoxHelyseg1Change(QObject*) {
  int32_t zone = 0;
  int32_t latitude = 0;
  int32_t longitude = 0;
  char latitudeLetter = 0;
  char longitudeLetter = 0;
  // Zone and both coordinates come back in arcseconds, as the divisions by 3600 and 60 below treat
  // them.
  LookUpPlace(ComboBoxHelyseg1->Text().toStdString(), zone, latitude, longitude, latitudeLetter,
              longitudeLetter);
  // Example: longitude 68700 gives 19 degrees, and 68700 − 68400 = 300 seconds gives 5 minutes;
  // leftover seconds are dropped.
  const int32_t longitudeDegrees = longitude / 3600;
  const int32_t latitudeDegrees = latitude / 3600;
  SpinEditHosszFok1->SetValue(longitudeDegrees);
  SpinEditHosszPerc1->SetValue((longitude - longitudeDegrees * 3600) / 60);
  SpinEditSzelFok1->SetValue(latitudeDegrees);
  SpinEditSzelPerc1->SetValue((latitude - latitudeDegrees * 3600) / 60);
  SpinEditIdozona1->SetValue(zone);
  // The summer hour depends only on the date and time spins, not on the place just chosen.
  RecomputeSummerTime();
}

void TForm10::Button_Rendben1Click(QObject*) {
  // Without a birth source EnterLifeEvent gets a default-constructed BirthData.
  const BirthData birth = birthData ? birthData() : BirthData{};
  const int32_t row = EnterLifeEvent(lifeEvents, EditedEvent(), birth);
  // Row 0 means the entry was refused and the grid stays as it is; the written row uses the
  // two-character house labels that entering stores.
  if (row != 0) ShowEventInRow(row, true);
}

void TForm10::LEletesClick(QObject* sender) {
  // The clicked label's own row, whatever its text says.
  int clickedRow = 0;
  // The outer loop stops at the first match; a sender found in no row leaves 0, which
  // ChooseLifeEventRow rejects.
  for (int row = 1; row <= kMaxLifeEvents && clickedRow == 0; ++row) {
    for (platform::Label* label : eventRowLabels[row]) {
      if (label != nullptr && label == sender) clickedRow = row;
    }
  }
  if (ChooseLifeEventRow(lifeEvents, clickedRow)) LoadEditLine(lifeEvents.events[clickedRow]);
  ClearActiveControl();
}

void TForm10::Button_Torol1Click(QObject*) {
  // Taken before deleting, since the grid shifts over the old count: with count 5 and row 2
  // deleted, rows 2..4 take the texts of rows 3..5 and row 5 is blanked.
  const int32_t count = HeldEventCount(lifeEvents);
  const int32_t deleted = DeleteSelectedLifeEvent(lifeEvents);
  if (deleted != 0) {
    // The later rows' texts move up one row, renumbered.
    for (int32_t row = deleted; row < count; ++row) {
      // Row labels are null only before any opening.
      if (eventRowLabels[row][1] == nullptr) continue;
      // Column 1 is renumbered rather than copied, since it shows the row's own number.
      eventRowLabels[row][1]->SetCaption(QString::number(row));
      for (int column = 2; column <= kEventColumns; ++column) {
        eventRowLabels[row][column]->SetCaption(eventRowLabels[row + 1][column]->Caption());
      }
    }
    BlankRow(count);
  }
  // Deleted or not, the edit line resets to the current birth data at the birth time.
  if (birthData) LoadEditLineFromBirth(birthData(), false);
}

void TForm10::Button_Megsem2Click(QObject*) {
  // The opening's count and rows come back; all 20 grid rows are then blanked, and the next
  // opening rebuilds the grid.
  RestoreLifeEvents(lifeEvents);
  for (int row = 1; row <= kMaxLifeEvents; ++row) BlankRow(row);
  Close();
}

// Keeps the table as edited, with no restore.
void TForm10::Button_Rendben2Click(QObject*) { Close(); }

// --- The opener ---

void PrepareLifeEventsDialog(TForm10& dialog, const BirthDataSource& birth) {
  // Stored before any handler can read it, so later entering and deletion use this source.
  dialog.birthData = birth;
  // One reading serves both the noon edit line and the caption.
  const BirthData data = birth ? birth() : BirthData{};
  LifeEventTable& table = dialog.lifeEvents;
  dialog.CreateEventRowLabels();
  const int32_t count = HeldEventCount(table);
  // A table not marked present, or with count 0, takes the empty branch whatever its rows hold.
  if (table.present && count != 0) {
    BackUpLifeEvents(table);
    // The edit line starts on the last stored event, but its row is not chosen, so entering
    // appends.
    dialog.LoadEditLine(table.events[count]);
    for (int32_t row = 1; row <= count; ++row) {
      // Showing stops at the first unnamed row, so later rows up to count stay blank.
      if (table.events[row].name.isEmpty()) break;
      dialog.ShowEventInRow(row);
    }
  } else {
    // No backup is taken in this branch; the count at opening is cleared with the count.
    table.count = 0;
    table.countAtOpen = 0;
    QStringList places;
    // The place list is filled only here, from every atlas entry's name.
    for (const helyseg& place : atlas) places << QString::fromUtf8(place.name);
    dialog.ComboBoxHelyseg1->SetItems(places);
    dialog.LoadEditLineFromBirth(data, true);
  }
  table.selectedRow = 0;
  dialog.SetCaption(life_events_texts::kCaptionPrefix + data.name);
}

void OpenLifeEventsDialog(TForm10& dialog, const BirthDataSource& birth, bool modal) {
  PrepareLifeEventsDialog(dialog, birth);
  // Centring needs the main window, so it is skipped while Form1 is null.
  if (Form1 != nullptr) CentreOnMainForm(dialog);
  if (modal) {
    dialog.ShowModal();
  } else {
    dialog.Show();
    dialog.Raise();
  }
}

void FollowReplacedLifeEvents(TForm10& dialog) {
  // Only a shown, non-modal dialog is rebuilt; a modal or hidden one just takes a new backup, and
  // its grid is not redrawn.
  if (dialog.Visible() && !dialog.IsModal()) {
    PrepareLifeEventsDialog(dialog, dialog.birthData);
    return;
  }
  BackUpLifeEvents(dialog.lifeEvents);
  dialog.lifeEvents.selectedRow = 0;
}

}  // namespace kelmora
