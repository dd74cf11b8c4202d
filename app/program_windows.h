#pragma once

#include <memory>

namespace kelmora {

struct ChartDataState;
struct ProgramState;
struct TechniqueState;

// What the windows share, and the windows, created in their order: the main
// window at once, whose creation casts and draws the chart of the present
// moment; the other windows, and the commands of the later modules that
// open them, right after the main window's first frame and before any input
// or timer tick reaches the program. All live until this object ends.
class ProgramWindows {
 public:
  ProgramWindows();
  ~ProgramWindows();
  ProgramWindows(const ProgramWindows&) = delete;
  ProgramWindows& operator=(const ProgramWindows&) = delete;

 private:
  void CreateLaterWindows();

  std::unique_ptr<ProgramState> state_;
  std::unique_ptr<ChartDataState> chartData_;
  std::unique_ptr<TechniqueState> techniques_;
};

}  // namespace kelmora
