/*
 * Seeds the technique start values in the program state, then binds each technique window's
 * commands to the main window. Any window whose global pointer is still null is skipped.
 */
#include "techniques/technique_commands.h"

#include "chartwindow/main_window.h"
#include "techniques/derived_chart_binding.h"
#include "techniques/direction_commands.h"
#include "techniques/direction_date_dialog.h"
#include "techniques/mundane_commands.h"
#include "techniques/mundane_window.h"
#include "techniques/primary_direction_commands.h"
#include "techniques/primary_direction_window.h"
#include "techniques/rectification_commands.h"
#include "techniques/rectification_window.h"
#include "techniques/transit_dialog.h"

namespace kelmora {

void InstallTechniqueCommands(TForm1& form) {
  ProgramState& state = form.state;
  state.rectificationOrb = kRectificationStartOrb;
  state.tertiaryMode = true;
  state.directionOrbDays = kDirectionOrbPreset;

  if (Form3) BindDirectionCommands(form, *Form3);
  if (Form14) BindDerivedChartCommands(form, *Form14);
  if (Form12) BindPrimaryDirectionCommands(form, *Form12);
  // Rectification needs both Form12 and Form13; with either one missing, it is not bound.
  if (Form12 && Form13) BindRectificationCommands(form, *Form12, *Form13);
  if (Form8) BindMundaneCommands(form, *Form8);
}

}  // namespace kelmora
