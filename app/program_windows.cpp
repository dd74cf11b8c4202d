#include "app/program_windows.h"

#include "chartdata/chartdata_commands.h"
#include "chartdata/chartdata_state.h"
#include "chartdata/life_events_dialog.h"
#include "chartdata/media_window.h"
#include "chartdata/orb_window.h"
#include "chartdata/personal_data_dialog.h"
#include "chartdata/stepper_window.h"
#include "chartdata/symbol_font_window.h"
#include "chartwindow/main_window.h"
#include "chartwindow/program_state.h"
#include "platform/application.h"
#include "techniques/direction_date_dialog.h"
#include "techniques/mundane_window.h"
#include "techniques/primary_direction_window.h"
#include "techniques/rectification_window.h"
#include "techniques/return_dialog.h"
#include "techniques/technique_commands.h"
#include "techniques/technique_state.h"
#include "techniques/transit_dialog.h"

namespace kelmora {

ProgramWindows::ProgramWindows()
    : state_(std::make_unique<ProgramState>()),
      chartData_(std::make_unique<ChartDataState>()),
      techniques_(std::make_unique<TechniqueState>()) {
  platform::CreateForm(Form1, *state_);
  platform::RunAfterFirstFrame(*Form1, [this] { CreateLaterWindows(); });
}

void ProgramWindows::CreateLaterWindows() {
  platform::CreateForm(Form2, *state_);
  platform::CreateForm(Form3, *state_, *techniques_);
  // Reached from no menu.
  platform::CreateForm(Form4, *state_, *techniques_);
  platform::CreateForm(Form5);
  platform::CreateForm(Form6);
  platform::CreateForm(Form7, *state_);
  platform::CreateForm(Form8, *state_, techniques_->mundane, Form1->windowPort,
                       Form1->timerTick.hooks);
  platform::CreateForm(Form9, *state_);
  platform::CreateForm(Form10, chartData_->lifeEvents);
  platform::CreateForm(Form12, *state_);
  platform::CreateForm(Form13, *state_, chartData_->lifeEvents);
  platform::CreateForm(Form14, *state_);

  InstallChartDataCommands(*Form1, *chartData_);
  InstallTechniqueCommands(*Form1);
}

// In the reverse order of their creation; a window that never came (the
// program ended before the main window's first frame) is null.
template <class T>
void DeleteForm(T*& form) {
  delete form;
  form = nullptr;
}

ProgramWindows::~ProgramWindows() {
  // The later windows, if they have not come yet, never will: their creation
  // would reach this object after its end.
  platform::CancelFirstFrameRest();
  DeleteForm(Form14);
  DeleteForm(Form13);
  DeleteForm(Form12);
  DeleteForm(Form10);
  DeleteForm(Form9);
  DeleteForm(Form8);
  DeleteForm(Form7);
  DeleteForm(Form6);
  DeleteForm(Form5);
  DeleteForm(Form4);
  DeleteForm(Form3);
  DeleteForm(Form2);
  DeleteForm(Form1);
}

}  // namespace kelmora
