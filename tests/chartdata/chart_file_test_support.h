#pragma once
// The main window and the media window on temporary drives with a fixed
// clock, the chart-file commands bound, and dialogs answered by script.

#include <gtest/gtest.h>

#include <QDateTime>
#include <memory>

#include "chartdata/chart_file_commands.h"
#include "chartdata/chart_file_record.h"
#include "chartdata/chartdata_state.h"
#include "chartdata/media_window.h"
#include "chartwindow/main_window.h"
#include "platform/clock.h"
#include "platform/scripted_responder.h"
#include "tables/tables.h"
#include "tests/support/temp_drives.h"

namespace kelmora {

// A PCM WAV file: 16-bit mono, a tone of the given length.
QByteArray MakeWav(int milliseconds);

class ChartFileTest : public platform::TempDrivesTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Creates the windows with the clock standing at 2024-05-07 09:05:03.
  TForm1& Start();
  ProgramState& State() { return *state_; }

  // Answers the next file dialog with a native path under the drives root.
  void AnswerFile(const QString& relative) { responder_.fileAnswers.push_back(Native(relative)); }
  void CancelFile() { responder_.fileAnswers.push_back(std::nullopt); }
  // The texts of the message boxes and prompts shown so far.
  QStringList Messages() const;

  platform::ScriptedResponder responder_;
  platform::ResponderScope responderScope_{responder_};
  std::unique_ptr<ProgramState> state_;
  ChartDataState data_;
  std::unique_ptr<TForm1> form_;
  std::unique_ptr<TForm5> media_;
};

// The chart "Kovács Éva" with `count` events.
ChartRecordValues SampleChart(int32_t count = 0);
LifeEvent SampleEvent(int i);
LifeEventRows SampleEvents();

}  // namespace kelmora
