#pragma once
// The main window as its timer, clock button, view commands and printing
// reach it.

#include "chartwindow/chart_window_port.h"

namespace kelmora {

class TForm1;

class MainWindowPort : public ChartWindowPort {
 public:
  explicit MainWindowPort(TForm1& form) : form_(form) {}

  void SetCaption(const QString& caption) override;
  QString PanelText(int panel) const override;
  void SetPanelText(int panel, const QString& text) override;
  void SetMemoText(const QString& text) override;
  void SetClockButtonCaption(const QString& caption) override;
  void SetViewButtonCaption(const QString& caption) override;
  void RepaintNow() override;
  void RefreshChart(const RefreshOptions& options) override;
  void DrawChartNow() override;
  platform::Canvas* WindowCanvas() override;

 private:
  TForm1& form_;
};

}  // namespace kelmora
