#pragma once
// The main window: the chart wheels drawn on its client area, the side panel
// with the clock and view buttons, the position labels and the note memo,
// the status bar, the main menu and the 250 ms timer. It works on the
// program state it is given and owns none of it.

#include <QObject>
#include <cstdint>
#include <functional>

#include "chartwindow/chart_refresh.h"
#include "chartwindow/main_window_port.h"
#include "chartwindow/position_panel.h"
#include "chartwindow/program_state.h"
#include "chartwindow/timer_tick.h"
#include "platform/button.h"
#include "platform/form.h"
#include "platform/label.h"
#include "platform/main_menu.h"
#include "platform/memo.h"
#include "platform/panel.h"
#include "platform/status_bar.h"
#include "platform/timer.h"

namespace kelmora {

class TForm1 : public platform::Form {
 public:
  explicit TForm1(ProgramState& state);

  ProgramState& state;

  // --- Controls ---
  platform::MainMenu* MainMenu1;
  // "Horoszkóp"
  platform::MenuItem* Horoszkop1;
  platform::MenuItem* Szemely_adatok1;
  platform::MenuItem* Uj1;
  platform::MenuItem* Megnyitas1;
  platform::MenuItem* Mentes1;
  platform::MenuItem* Nyomtat1;
  platform::MenuItem* Nyomtato_beallitas1;
  platform::MenuItem* Kilepes1;
  // "Nézet"
  platform::MenuItem* Nezet1;
  platform::MenuItem* Horizont1;
  platform::MenuItem* Mundan1;
  platform::MenuItem* Dekad1;
  // "Progressziók"
  platform::MenuItem* Progressziok1;
  platform::MenuItem* Revolucio1;
  IndexedArray<platform::MenuItem*, 1, 7> returnItems{};  // Szolar1 .. SzaturnuszRev1
  platform::MenuItem* Personar1;
  IndexedArray<platform::MenuItem*, 1, 11> personarItems{};  // AscPers1 .. PlutoPers1
  platform::MenuItem* Primer1;
  platform::MenuItem* Tercier1;
  platform::MenuItem* Szolaringresszio11;
  // "Beállítások"
  platform::MenuItem* Beallitasok1;
  platform::MenuItem* Orbisok1;
  platform::MenuItem* Radixlepteto1;
  platform::MenuItem* Mundnhzaspontosts1;
  platform::MenuItem* Szimbolumok1;

  platform::Panel* Panel1;
  platform::Button* PanelButton2_Most;  // the clock button
  platform::Button* PanelButton3_Valt;  // the view button
  platform::Button* PanelButton4Leptet;
  platform::Button* PanelButton5Orbis;
  platform::Button* PanelButton6MHP;
  platform::Button* PanelButton7Tercier;
  PositionPanelLabels Labels{};  // Label1 .. Label48
  platform::Memo* Memo1;
  platform::StatusBar* StatusBar1;
  platform::Timer* Timer1;  // 250 ms, running from the start

  // --- Handlers ---
  void FormCreate();
  void FormPaint();
  void FormResize();
  void FormCloseQuery(bool& canClose);
  void Kilepes1Click(QObject* sender);
  void Memo1Change(QObject* sender);
  void Panel1Click(QObject* sender);

  // The tick of Timer1: the marquees, the clock chart and the refresh
  // (RunTimerTick over timerTick), then OnTimerTick.
  void Timer1Timer(QObject* sender);
  std::function<void(TForm1& form)> OnTimerTick;

  // The window as the tick and the commands reach it.
  MainWindowPort windowPort{*this};
  // The tick's context; the windows that join the tick set its hooks.
  TimerTickContext timerTick{state, windowPort, {}, false};

  // Commands whose work comes with the clock, the views and printing.
  void PanelButton2_MostClick(QObject* sender);
  void PanelButton3_ValtClick(QObject* sender);
  void Horizont1Click(QObject* sender);
  void Mundan1Click(QObject* sender);
  void Dekad1Click(QObject* sender);
  void Nyomtat1Click(QObject* sender);
  void Nyomtato_beallitas1Click(QObject* sender);
  // The side panel's shortcuts: each runs its menu command ("Léptet",
  // "Orbisok", "Mundánházas pontosítás", "Tercier direkció") exactly as the
  // menu does, and is enabled while that menu item is.
  void PanelButton4LeptetClick(QObject* sender);
  void PanelButton5OrbisClick(QObject* sender);
  void PanelButton6MHPClick(QObject* sender);
  void PanelButton7TercierClick(QObject* sender);
  // The save command, which the close query runs before an exit that saves:
  // it runs SaveChart, which the chart-file module installs.
  void Mentes1Click(QObject* sender);
  // The save's work; true when the chart was written or the dialog was
  // cancelled (or nothing is installed), false when writing failed.
  std::function<bool()> SaveChart;
  // SaveChart when it is installed; its result.
  bool RunSave();

  // --- The chart on the window ---
  // Recomputes the chart on screen as the options say and draws it at once.
  void RefreshChart(const RefreshOptions& options);
  // Lays the main wheel out for the client area and the shown Ascendant.
  void ComputeWheelGeometry();
  // DrawChart on the window's canvas, filling the side-panel labels.
  void DrawChartOnWindow();

 private:
  void RunMenuCommand(platform::MenuItem* item, QObject* sender);
  void BuildMenu();
  void BuildSidePanel();
  void BuildMemo();
  void BuildStatusBar();
  void SetStartValues();
  void ToggleMemoLayout();

  uint64_t drawings_ = 0;  // DrawChartOnWindow's runs, for the resize
};

// The main window, set while it is created.
extern TForm1* Form1;

// The layouts of Memo1 in the side panel.
inline constexpr int kMemoBottomTop = 600;
inline constexpr int kMemoBottomHeight = 281;
inline constexpr int kMemoTallTop = 144;
inline constexpr int kMemoTallHeight = 737;

}  // namespace kelmora
