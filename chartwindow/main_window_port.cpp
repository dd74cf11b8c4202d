#include "chartwindow/main_window_port.h"

#include "chartwindow/main_window.h"

namespace kelmora {

void MainWindowPort::SetCaption(const QString& caption) { form_.SetCaption(caption); }

QString MainWindowPort::PanelText(int panel) const { return form_.StatusBar1->PanelText(panel); }

void MainWindowPort::SetPanelText(int panel, const QString& text) {
  form_.StatusBar1->SetPanelText(panel, text);
}

void MainWindowPort::SetMemoText(const QString& text) { form_.Memo1->SetText(text); }

void MainWindowPort::SetClockButtonCaption(const QString& caption) {
  form_.PanelButton2_Most->SetCaption(caption);
}

void MainWindowPort::SetViewButtonCaption(const QString& caption) {
  form_.PanelButton3_Valt->SetCaption(caption);
}

void MainWindowPort::RepaintNow() { form_.Refresh(); }

void MainWindowPort::RefreshChart(const RefreshOptions& options) { form_.RefreshChart(options); }

platform::Canvas* MainWindowPort::WindowCanvas() { return &form_.GetCanvas(); }

void MainWindowPort::DrawChartNow() {
  // What an earlier view or a printed page's layout left on the window would
  // otherwise stay beside the new drawing.
  form_.Erase();
  form_.ComputeWheelGeometry();
  form_.DrawChartOnWindow();
}

}  // namespace kelmora
