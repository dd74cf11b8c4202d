/*
 * The converter window's click handler opens the ephemeris text, creates the text and binary
 * outputs, and feeds each input line to a DayLineConversion. Its FileSink passes each value on as
 * a 4-byte little-endian record and each finished day line to the text file and the memo. A run
 * that finishes closes the three files in order. On any exception, each file still open is closed
 * with its own error swallowed, and the original exception is rethrown.
 */
#include "tools/ephemconv/form_x.h"

#include <QString>
#include <QtEndian>
#include <cstdint>
#include <cstdlib>

#include "platform/record_file.h"
#include "platform/text_file.h"
#include "tools/ephemconv/day_line_conversion.h"

namespace kelmora::ephemconv {

TFormX* FormX = nullptr;

namespace {

const QString kInputPath = QStringLiteral("D:\\Kelmora_CDb\\1800.txt");
const QString kTextOutputPath = QStringLiteral("D:\\Kelmora_CDb\\1800a.txt");
const QString kBinaryOutputPath = QStringLiteral("D:\\Kelmora_CDb\\1800i.kme");

// The converter's outputs: the binary records, the text lines and the memo.
class FileSink : public DayLineSink {
 public:
  FileSink(platform::TextFile& textOutput, platform::RecordFile& binaryOutput, platform::Memo& memo)
      : textOutput_(textOutput), binaryOutput_(binaryOutput), memo_(memo) {}
  void WriteValue(int32_t value) override {
    // Fixing the byte order makes the binary file the same on any host; each record is one
    // int32_t, the size the RecordFile is built with in the handler.
    const int32_t stored = qToLittleEndian(value);
    binaryOutput_.Write(&stored);
  }
  void EndDayLine(const QString& memoLine, const QString& textLine) override {
    memo_.AppendLine(memoLine);
    textOutput_.WriteLine(textLine);
  }

 private:
  platform::TextFile& textOutput_;
  platform::RecordFile& binaryOutput_;
  platform::Memo& memo_;
};

template <class File>
void CloseQuietly(File& file) {
  // A file whose opening or creation never happened, for example the outputs after the input
  // failed to open, is left alone.
  if (!file.IsOpen()) return;
  try {
    file.Close();
  } catch (...) {
    // The failure that ended the run is the one to report.
  }
}

}  // namespace

TFormX::TFormX() {
  SetCaption(QStringLiteral("Efemerida átalakítása"));
  SetClientWidth(657);
  SetClientHeight(481);

  Button5 = new platform::Button(this, this);
  Button5->SetBounds(8, 352, 75, 25);
  Button5->SetCaption(QStringLiteral("Efemerida"));
  Button5->OnClick = [this](QObject* sender) { Button5Click(sender); };

  Memo2 = new platform::Memo(this, this);
  Memo2->SetBounds(8, 384, 641, 89);
  Memo2->SetScrollBars(platform::ScrollBars::Both);
}

void TFormX::Button5Click(QObject* /*sender*/) {
  Memo2->Clear();
  platform::TextFile input;
  platform::TextFile textOutput;
  platform::RecordFile binaryOutput(sizeof(int32_t));
  try {
    // Only a regular file: a named pipe would wait for a writer, a device never end.
    input.OpenForReading(kInputPath, true);
    textOutput.Create(kTextOutputPath);
    binaryOutput.Create(kBinaryOutputPath);
    // Declared inside the try block, the sink and the conversion are destroyed before the handler
    // closes the files they refer to.
    FileSink sink(textOutput, binaryOutput, *Memo2);
    DayLineConversion conversion(sink);
    while (!input.AtEnd()) conversion.TreatLine(input.ReadLine());
    input.Close();
    textOutput.Close();
    binaryOutput.Close();
  } catch (...) {
    CloseQuietly(input);
    CloseQuietly(textOutput);
    CloseQuietly(binaryOutput);
    throw;
  }
}

}  // namespace kelmora::ephemconv
