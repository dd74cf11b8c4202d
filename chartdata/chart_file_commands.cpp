#include "chartdata/chart_file_commands.h"

#include <QByteArray>
#include <cstring>
#include <exception>

#include "chartdata/chart_file_names.h"
#include "chartdata/chart_file_record.h"
#include "chartdata/chart_file_texts.h"
#include "chartdata/chartdata_state.h"
#include "chartdata/life_events_dialog.h"
#include "chartdata/media_window.h"
#include "chartdata/opened_chart_cast.h"
#include "chartwindow/main_window.h"
#include "platform/record_file.h"
#include "platform/replacing_record_file.h"

namespace kelmora {
namespace {

ChartRecordValues ChartRecordOf(const ProgramState& state, int32_t eventCount) {
  ChartRecordValues chart;
  chart.name = state.chartName;
  chart.time = state.chart.chartTime;
  chart.zone = state.chart.chartTimeZone;
  chart.summerTime = state.chart.chartDaylightSaving;
  chart.place = QString::fromStdString(state.chart.chartPlaceName);
  chart.longitude = state.chart.chartLongitude;
  chart.latitude = state.chart.chartLatitude;
  chart.note = state.chartNote;
  chart.eventCount = eventCount;
  chart.mediaFlag = state.mediaFlagText;
  return chart;
}

void WriteChartFile(const QString& path, const QByteArray& bytes) {
  platform::ReplacingRecordFile file(kChartRecordSize);
  file.Create(path);
  for (qsizetype offset = 0; offset < bytes.size(); offset += kChartRecordSize) {
    file.Write(bytes.constData() + offset);
  }
  file.Commit();
}

// The chart record and as many event records as it counts (none for a count
// outside 0..20, which the check refuses); a file shorter than that raises
// the read error, and so does anything but a regular file, refused at once
// (a named pipe would wait for a writer, a device never end).
QByteArray ReadChartFileRecords(const QString& path) {
  platform::RecordFile file(kChartRecordSize);
  file.Open(path, platform::RecordFile::Access::ReadOnly, true);
  QByteArray bytes(kChartRecordSize, '\0');
  file.Read(bytes.data());
  int32_t count = 0;
  std::memcpy(&count, bytes.constData() + offsetof(ChartFileRecord, countOrIndex), sizeof count);
  if (const std::optional<int64_t> size = ChartFileSizeForCount(count)) {
    bytes.resize(static_cast<qsizetype>(*size));
    for (int32_t i = 1; i <= count; ++i) file.Read(bytes.data() + i * kChartRecordSize);
  }
  file.Close();
  return bytes;
}

void StoreOpenedChart(ProgramState& state, LifeEventTable& events,
                      const ChartFileContents& contents) {
  const ChartRecordValues& chart = contents.chart;
  state.chartName = chart.name;
  state.enteredDate = {chart.time.year, chart.time.month, chart.time.day};
  state.enteredTime = {chart.time.hour, chart.time.minute, chart.time.second};
  state.chart.chartTimeZone = chart.zone;
  state.chart.chartDaylightSaving = chart.summerTime;
  state.chart.chartPlaceName = chart.place.toStdString();
  state.chart.chartLongitude = chart.longitude;
  state.chart.chartLatitude = chart.latitude;
  state.chartNote = chart.note;
  state.mediaFlagText = chart.mediaFlag;
  events.count = chart.eventCount;
  if (chart.eventCount != 0) events.present = true;
  // Rows above the count keep what they held.
  for (int32_t i = 1; i <= chart.eventCount; ++i) events.events[i] = contents.events[i - 1];
}

}  // namespace

bool SaveChart(ProgramState& state, const LifeEventTable& events, platform::FileDialog& dialog) {
  // The clock may move chartTime while the dialog is up: the record keeps
  // the moment the command was chosen.
  const ChartRecordValues chart = ChartRecordOf(state, events.count);
  dialog.filter = texts::kChartFileFilter;
  dialog.filterIndex = 1;
  dialog.fileName = ProposedChartFileName(state.chartName);
  if (!dialog.Execute()) return true;
  try {
    WriteChartFile(dialog.fileName, EncodeChartFile(chart, events.events));
  } catch (...) {
    platform::ShowMessage(texts::kWriteError);
    return false;
  }
  state.chartStepped = false;
  return true;
}

bool OpenChart(ProgramState& state, LifeEventTable& events, ChartWindowPort& window,
               platform::FileDialog& dialog, const std::function<void()>& mediaStep) {
  dialog.filter = texts::kChartFileFilter;
  dialog.filterIndex = 1;
  if (!dialog.Execute()) return false;

  std::optional<ChartFileContents> contents;
  try {
    contents = DecodeChartFile(ReadChartFileRecords(dialog.fileName));
  } catch (...) {
    contents.reset();
  }
  if (!contents) {
    platform::ShowMessage(texts::kReadError);
    return false;
  }
  StoreOpenedChart(state, events, *contents);
  state.clockRunning = false;

  try {
    if (mediaStep) mediaStep();
    CastOpenedChart(state, window);
    state.chartStepped = false;
    window.RefreshChart(RefreshOptions::FromHouseCusps(true));
  } catch (...) {
    platform::ShowMessage(texts::kReadError);
  }
  return true;
}

namespace {

// The main window's "Megnyitás": the chart file read in, then its media step; an open
// life-events window follows the table that replaced its own.
void Megnyitas1Click(TForm1& form, ChartDataState& data, TForm5& media) {
  if (OpenChart(form.state, data.lifeEvents, form.windowPort, data.chartFile.OpenDialog1,
                [&] { RunMediaStep(media, form.state, form); }) &&
      Form10 != nullptr) {
    FollowReplacedLifeEvents(*Form10);
  }
}

}  // namespace

void BindChartFileCommands(TForm1& form, ChartDataState& data, TForm5& media) {
  ProgramState& state = form.state;
  form.SaveChart = [&state, &data] {
    return SaveChart(state, data.lifeEvents, data.chartFile.SaveDialog1);
  };
  form.Megnyitas1->OnClick = [&form, &data, &media](QObject*) {
    Megnyitas1Click(form, data, media);
  };
  form.timerTick.hooks.setMediaCaption = [&media](const QString& caption) {
    media.SetCaption(caption);
  };
  form.Megnyitas1->SetEnabled(true);
  form.Mentes1->SetEnabled(true);
}

}  // namespace kelmora
