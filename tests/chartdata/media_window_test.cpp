// The media side file: the search order, the names that find nothing, and
// the player window loading a marked chart's file on open.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QFile>
#include <QToolButton>
#include <functional>

#include "chartdata/media_side_file.h"
#include "chartwindow/status_display.h"
#include "platform/drives.h"
#include "tests/chartdata/chart_file_test_support.h"

namespace kelmora {
namespace {

TEST_F(ChartFileTest, TheSideFileIsLookedForInItsOrder) {
  MakeFolder(QStringLiteral("D/charts"));
  ASSERT_TRUE(platform::SetCurrentFolder(QStringLiteral("D:\\charts")));
  const QString name = QStringLiteral("Kovács Éva");
  const QStringList candidates = MediaSideFileCandidates(name, platform::CurrentFolder());
  ASSERT_EQ(15, candidates.size());
  EXPECT_EQ(QStringLiteral("D:\\charts\\Kovács Éva.mpe"), candidates[0]);
  EXPECT_EQ(QStringLiteral("C:\\Kelmora\\Kovács Éva.mpe"), candidates[1]);
  EXPECT_EQ(QStringLiteral("C:\\Kovács Éva.mpe"), candidates[2]);
  EXPECT_EQ(QStringLiteral("I:\\Kovács Éva.mpe"), candidates[14]);

  // One file in every place, spelled in other letter cases; each found file
  // is removed in turn, so the next place shows.
  QStringList natives;
  for (const QString& path : candidates) {
    QString native = platform::MapPath(path);
    native.replace(QStringLiteral("Kovács Éva.mpe"), QStringLiteral("KOVÁCS éva.MPE"));
    ASSERT_TRUE(QDir().mkpath(QFileInfo(native).path()));
    QFile file(native);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    natives << native;
  }
  QStringList found;
  for (int i = 0; i < candidates.size(); ++i) {
    EXPECT_EQ(candidates[i], FindMediaSideFile(name, found)) << i;
    EXPECT_EQ(QStringList{QStringLiteral("KOVÁCS éva.MPE")}, found);
    ASSERT_TRUE(QFile::remove(natives[i]));
  }
  EXPECT_EQ(QString(), FindMediaSideFile(name, found));
  EXPECT_TRUE(found.isEmpty());

  // Names that hold a separator, a colon, a wildcard or a control character
  // look nowhere, whatever exists; "Kovács" matches no longer name.
  MakeFile(QStringLiteral("C/Kelmora/Kovács Éva.mpe"));
  for (const char* bad : {"Kovács*", "Kov?cs Éva", "C:Kovács Éva", "..\\Kelmora\\Kovács Éva",
                          "x/Kovács Éva", "Kovács\tÉva", "Kovács"}) {
    found = QStringList{QStringLiteral("untouched")};
    EXPECT_EQ(QString(), FindMediaSideFile(QString::fromUtf8(bad), found)) << bad;
  }
  EXPECT_TRUE(MediaSideFileCandidates(QStringLiteral("a*"), QStringLiteral("C:\\")).isEmpty());
  EXPECT_TRUE(CarriesMediaMark(QStringLiteral("Hx")));
  EXPECT_FALSE(CarriesMediaMark(QStringLiteral("h")));
  EXPECT_FALSE(CarriesMediaMark(QString()));
}

TEST_F(ChartFileTest, AMarkedChartsFilePlaysInThePlayerWindow) {
  TForm1& form = Start();
  form.SetBounds(10, 20, 995, 700);
  MakeFile(QStringLiteral("C/Kelmora/Kovács Éva.mpe"), MakeWav(400));
  MakeFile(QStringLiteral("C/Kelmora/mark.kmh"), EncodeChartFile(SampleChart(), {}));
  EXPECT_FALSE(media_->Visible());
  EXPECT_EQ(QStringLiteral("Hanglejátszás"), media_->Caption());

  AnswerFile(QStringLiteral("C/Kelmora/mark.kmh"));
  form.Megnyitas1->Click();
  EXPECT_TRUE(Messages().isEmpty()) << Messages().join("|").toStdString();
  EXPECT_NE(0, media_->MediaPlayer1->DeviceId());
  EXPECT_TRUE(media_->Visible());
  EXPECT_TRUE(media_->StayOnTop());
  EXPECT_EQ(208, media_->MediaPlayer1Buttons->width());
  EXPECT_EQ(30, media_->MediaPlayer1Buttons->height());
  // Docked by its design width of 245 at the main window's right edge.
  EXPECT_EQ(form.Left() + form.Width() - 245, media_->Left());
  EXPECT_EQ(form.Top() + 30, media_->Top());
  EXPECT_TRUE(State().mediaMarqueeOn);
  EXPECT_EQ(QStringLiteral("Kovács Éva   "), State().mediaMarqueeText);
  EXPECT_FALSE(media_->MediaPlayer1->IsPlaying());  // the program never starts playback
  media_->MediaPlayer1Buttons->PlayButton()->click();
  EXPECT_TRUE(media_->MediaPlayer1->IsPlaying());

  // The timer scrolls the window's caption.
  form.Timer1Timer(nullptr);
  EXPECT_EQ(QStringLiteral("ovács Éva   K"), media_->Caption());

  // A chart without the mark leaves the loaded file and the window alone.
  const int device = media_->MediaPlayer1->DeviceId();
  ChartRecordValues unmarked = SampleChart();
  unmarked.mediaFlag = QStringLiteral("h");
  MakeFile(QStringLiteral("C/Kelmora/unmarked.kmh"), EncodeChartFile(unmarked, {}));
  AnswerFile(QStringLiteral("C/Kelmora/unmarked.kmh"));
  form.Megnyitas1->Click();
  EXPECT_EQ(device, media_->MediaPlayer1->DeviceId());
  EXPECT_TRUE(Messages().isEmpty());
}

TEST_F(ChartFileTest, AFileThePlayerCannotOpenIsReportedAndTheOpenGoesOn) {
  TForm1& form = Start();
  MakeFile(QStringLiteral("C/Kelmora/Kovács Éva.mpe"), QByteArray("no sound at all\n"));
  ChartRecordValues chart = SampleChart();
  // Stored values the clock chart would replace: a zone and coordinates
  // that the atlas gives otherwise for "Budapest".
  chart.zone = 3;
  chart.summerTime = 1;
  chart.longitude = 10000;
  chart.latitude = 200000;
  MakeFile(QStringLiteral("C/Kelmora/junk.kmh"), EncodeChartFile(chart, {}));
  ASSERT_TRUE(State().clockRunning);

  // Ticks run while the error box is up, as they do under a real one.
  int ticks = 0;
  responder_.onMessageBox = [&](const platform::MessageRequest&) {
    for (int i = 0; i < 260; ++i, ++ticks) form.Timer1Timer(nullptr);
    return platform::DialogResult::Ok;
  };
  AnswerFile(QStringLiteral("C/Kelmora/junk.kmh"));
  form.Megnyitas1->Click();
  ASSERT_EQ(1u, responder_.messages.size());
  EXPECT_EQ(260, ticks);
  const platform::MessageRequest& box = responder_.messages[0];
  // "Hibakód: ", the code, a line break and the code's Hungarian reason.
  const int code = media_->MediaPlayer1->ErrorCode();
  EXPECT_EQ(box.text, QStringLiteral("Hibakód: ") + QString::number(code) + QStringLiteral("\r\n") +
                          platform::MediaPlayer::TextOf(code))
      << box.text.toStdString();
  EXPECT_EQ(platform::MessageIcon::Error, box.icon);
  EXPECT_EQ(0, media_->MediaPlayer1->DeviceId());
  EXPECT_TRUE(media_->Visible());
  EXPECT_TRUE(State().mediaMarqueeOn);

  // The chart opened with its stored values, not the clock's.
  const ProgramState& s = State();
  EXPECT_EQ(ClockTime({1975, 6, 15, 12, 0, 0}), s.chart.chartTime);
  EXPECT_EQ(3, s.chart.chartTimeZone);
  EXPECT_EQ(1, s.chart.chartDaylightSaving);
  EXPECT_EQ(10000, s.chart.chartLongitude);
  EXPECT_EQ(200000, s.chart.chartLatitude);
  EXPECT_EQ(s.chartNote, form.Memo1->Text());
  EXPECT_FALSE(s.clockRunning);
  EXPECT_EQ(QStringLiteral("1975.06.15. 12:00:00 ZN"), form.StatusBar1->PanelText(kDateTimePanel));
}

// A side file that is a named pipe or a device is refused at once with the
// player's own message, and the chart opens.
TEST_F(ChartFileTest, ASideFileThatIsNoRegularFileIsRefusedAtOnce) {
  TForm1& form = Start();
  MakeFile(QStringLiteral("C/Kelmora/mark.kmh"), EncodeChartFile(SampleChart(), {}));
  const QString side = Native(QStringLiteral("C/Kelmora/Kovács Éva.mpe"));
  const std::function<bool()> makeSide[] = {
      [&] { return ::mkfifo(QFile::encodeName(side).constData(), 0600) == 0; },
      [&] { return QFile::link(QStringLiteral("/dev/zero"), side); },
  };
  for (const auto& make : makeSide) {
    ASSERT_TRUE(make());
    responder_.messages.clear();
    State().chartName = QStringLiteral("előző");
    AnswerFile(QStringLiteral("C/Kelmora/mark.kmh"));
    form.Megnyitas1->Click();
    ASSERT_EQ(1u, responder_.messages.size());
    EXPECT_TRUE(responder_.messages[0].text.startsWith(QStringLiteral("Hibakód: ")));
    EXPECT_EQ(0, media_->MediaPlayer1->DeviceId());
    EXPECT_EQ(QStringLiteral("Kovács Éva"), State().chartName);
    EXPECT_EQ(QStringLiteral("1975.06.15. 12:00:00 ZN"),
              form.StatusBar1->PanelText(kDateTimePanel));
    ASSERT_TRUE(QFile::remove(side));
  }
}

}  // namespace
}  // namespace kelmora
