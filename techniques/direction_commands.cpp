/*
 * Runs the tertiary-direction and solar-ingress commands through one routine, switched by the
 * tertiary flag. RunDirectionCommand writes the mode into the shared ProgramState, presets the
 * dialog's spins from the last confirmed target date and a fixed orb, shows the search result and
 * opens the dialog modally. After "Rendben" it reads the date back, searches again and draws the
 * result line straight onto the main window's canvas through DrawDirectionResultLine.
 * BindDirectionCommands wires the two menu items to the routine.
 */
#include "techniques/direction_commands.h"

#include "chartwindow/chart_window_port.h"
#include "chartwindow/main_window.h"
#include "chartwindow/program_state.h"
#include "chartwindow/window_placement.h"
#include "platform/canvas.h"
#include "platform/label.h"
#include "platform/number_text.h"
#include "platform/spin_edit.h"
#include "techniques/direction_date_dialog.h"
#include "techniques/direction_dialog_texts.h"
#include "techniques/direction_search.h"

namespace kelmora {

namespace {

constexpr int kResultLineHeight = 24;
constexpr int kResultLineTop = 7;
constexpr int kDateLeft = 55;
constexpr int kResultLeft = 175;
constexpr int kOrbTop = 88;
// In the ingress mode the orb's label and spin stand right of the client
// area, out of sight.
constexpr int kOrbLabelLeft[2] = {424, 24};
// Indexed by the tertiary flag, like kOrbLabelLeft: index 0 (ingress) puts the spin at 552, and
// index 1 (tertiary) at 152.
constexpr int kOrbSpinLeft[2] = {552, 152};

}  // namespace

void DrawDirectionResultLine(platform::Canvas& canvas, const DateNumbers& date,
                             const QString& result, const QString& symbolFace, bool tertiary) {
  const QString dateText = platform::DateText(date.year, date.month, date.day) + QLatin1Char(' ');
  canvas.font.name = texts::kResultLineFace;
  canvas.font.height = kResultLineHeight;
  canvas.TextOut(kDateLeft, kResultLineTop, dateText);
  canvas.font.name = symbolFace;
  // An empty result means nothing falls on the date, so the mode's "none" text is written in the
  // result-line face.
  if (result.isEmpty()) {
    canvas.font.name = texts::kResultLineFace;
    canvas.font.height = kResultLineHeight;
    canvas.TextOut(kResultLeft, kResultLineTop,
                   tertiary ? texts::kNoTertiaryLine : texts::kNoIngressLine);
    canvas.font.name = symbolFace;
  } else {
    canvas.font.height = kResultLineHeight;
    canvas.TextOut(kResultLeft, kResultLineTop, result);
  }
}

void RunDirectionCommand(TForm3& dialog, ChartWindowPort& window, const platform::Form& mainForm,
                         bool tertiary) {
  ProgramState& state = dialog.state;
  dialog.Tercier_Direkcio2->SetFontName(state.symbolFontName);
  // Set before any spin preset, because each preset's handler searches in state.tertiaryMode.
  state.tertiaryMode = tertiary;
  // The repaint takes away the result line of an earlier run.
  state.paintSuppressed = false;
  window.RepaintNow();
  // Each spin handler overwrites this with the orb spin's held value.
  state.directionOrbDays = kDirectionOrbPreset;
  dialog.SetCaption(tertiary ? texts::kTertiaryCaption : texts::kIngressCaption);
  // With tertiary true, index 1 gives left 24 inside the client area; with false, index 0 gives
  // 424.
  dialog.Orbis_napokban1->SetLeft(kOrbLabelLeft[tertiary]);
  dialog.Orbis_napokban1->SetTop(kOrbTop);
  dialog.SpinEditOrbis1->SetLeft(kOrbSpinLeft[tertiary]);
  dialog.SpinEditOrbis1->SetTop(kOrbTop);

  // Each preset that changes a spin's text runs that spin's handler; the
  // orb comes last, so the orb is 45 days for the search below.
  dialog.SpinEditEv1->SetValue(state.directionTargetDate.year);
  dialog.SpinEditHo1->SetValue(state.directionTargetDate.month);
  dialog.SpinEditNap1->SetValue(state.directionTargetDate.day);
  dialog.SpinEditOrbis1->SetValue(kDirectionOrbPreset);
  // An explicit search, so the verdict fits this mode even when no preset changed a spin's text
  // and no handler ran.
  dialog.ShowResult(
      RunDirectionSearch(state, dialog.techniques, tertiary, state.directionTargetDate));

  CentreOnForm(dialog, mainForm);
  // The close box cancels: only "Rendben" clears the flag.
  state.directionDialogCancelled = true;
  dialog.ShowModal();
  // On cancel the target date stays as it was and nothing is drawn.
  if (state.directionDialogCancelled) return;

  state.queryDate = ReadDateSpins(dialog.Dates());
  // Normalised before it becomes the target date, so the next run presets the spins from the
  // normalised values.
  NormaliseDate(state.queryDate);
  state.directionOrbDays = HeldValue(*dialog.SpinEditOrbis1);
  state.directionTargetDate = state.queryDate;
  // The search may clamp state.queryDate in place; directionTargetDate was copied from it before
  // this call.
  const QString result = RunDirectionSearch(state, dialog.techniques, tertiary, state.queryDate);

  // Without a canvas the result is still stored in the technique state, but no line is drawn.
  if (platform::Canvas* canvas = window.WindowCanvas()) {
    DrawDirectionResultLine(*canvas, state.directionTargetDate, result, state.symbolFontName,
                            tertiary);
  }
}

namespace {

void Tercier1Click(TForm1& form, TForm3& dialog) {
  RunDirectionCommand(dialog, form.windowPort, form, true);
}

void Szolaringresszio11Click(TForm1& form, TForm3& dialog) {
  RunDirectionCommand(dialog, form.windowPort, form, false);
}

}  // namespace

void BindDirectionCommands(TForm1& form, TForm3& dialog) {
  // The lambdas capture form and dialog by reference, so both must outlive the menu items'
  // handlers.
  form.Tercier1->OnClick = [&form, &dialog](QObject*) { Tercier1Click(form, dialog); };
  form.Szolaringresszio11->OnClick = [&form, &dialog](QObject*) {
    Szolaringresszio11Click(form, dialog);
  };
  form.Tercier1->SetEnabled(true);
  form.Szolaringresszio11->SetEnabled(true);
}

}  // namespace kelmora
