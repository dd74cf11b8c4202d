/*
 * Carries out the three settings commands and binds them to the main form's menu items. Each
 * handler places its window against the main form and shows it. After the two modal dialogs
 * return, their handlers also clear the dialog and make the chart refresh or redraw. The bound
 * lambdas hold references to the form and to the three windows, so all of them must outlive the
 * bindings.
 */
#include "chartdata/settings_commands.h"

#include "chartdata/orb_window.h"
#include "chartdata/stepper_window.h"
#include "chartdata/symbol_font_texts.h"
#include "chartdata/symbol_font_window.h"
#include "chartwindow/main_window.h"
#include "chartwindow/window_placement.h"
#include "platform/file_listing.h"
#include "tables/tables.h"

namespace kelmora {

void Radixlepteto1Click(TForm7& stepper, TForm1& form) {
  DockRightOnForm(stepper, form);
  stepper.Show();
}

void Orbisok1Click(TForm6& dialog, TForm1& form) {
  dialog.BuildGrid(orbTable, form.state.symbolFontName);
  CentreOnForm(dialog, form);
  dialog.ShowModal();
  // The closing frees the grid; a dialog hidden without a closing too.
  dialog.FreeGrid();
  // This runs after ShowModal returns, whichever way the dialog closed, so the chart is always
  // recomputed.
  form.windowPort.RefreshChart(RefreshOptions::FromSeparations());
}

void Szimbolumok1Click(TForm9& dialog, TForm1& form) {
  dialog.FillList(SymbolFontEntries(platform::ListMatchingFiles(texts::kSymbolFontPattern)));
  DockRightOnForm(dialog, form);
  dialog.ShowModal();
  // The list is emptied once the dialog returns; the next opening lists the folder afresh.
  dialog.FillList({});
  form.windowPort.DrawChartNow();
}

void BindSettingsCommands(TForm1& form, TForm6& orbs, TForm7& stepper, TForm9& symbols) {
  form.Radixlepteto1->OnClick = [&form, &stepper](QObject*) { Radixlepteto1Click(stepper, form); };
  form.Orbisok1->OnClick = [&form, &orbs](QObject*) { Orbisok1Click(orbs, form); };
  form.Szimbolumok1->OnClick = [&form, &symbols](QObject*) { Szimbolumok1Click(symbols, form); };
  form.timerTick.hooks.setStepperCaption = [&stepper](const QString& caption) {
    stepper.SetCaption(caption);
  };
  // The items are enabled only after their handlers are set, so no click reaches an unbound item.
  form.Radixlepteto1->SetEnabled(true);
  form.Orbisok1->SetEnabled(true);
  form.Szimbolumok1->SetEnabled(true);
}

}  // namespace kelmora
