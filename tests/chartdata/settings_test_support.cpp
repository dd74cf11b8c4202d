/*
 * Prepares the temporary C:\Kelmora folder as the current folder and sets '.' as the decimal
 * separator. The orb table and separator are restored in TearDown. Start builds the main window
 * under a fixed clock, then the orb, stepper and symbol windows, and binds them.
 */
#include "tests/chartdata/settings_test_support.h"

#include "chartdata/settings_commands.h"
#include "platform/clock.h"
#include "platform/drives.h"
#include "platform/number_text.h"
#include "tables/tables.h"

namespace kelmora::test {

void SettingsWindowsTest::SetUp() {
  platform::TempDrivesTest::SetUp();
  orbTable = defaultOrbTable;
  savedSeparator_ = platform::DecimalSeparator();
  platform::SetDecimalSeparator(QLatin1Char('.'));
  MakeFolder(QStringLiteral("C/Kelmora"));
  // If the folder cannot be made current, the test stops here.
  ASSERT_TRUE(platform::SetCurrentFolder(QStringLiteral("C:\\Kelmora")));
}

void SettingsWindowsTest::TearDown() {
  // The windows are released before the base TearDown removes the drives.
  symbols_.reset();
  stepper_.reset();
  orbs_.reset();
  form_.reset();
  orbTable = defaultOrbTable;
  platform::SetDecimalSeparator(savedSeparator_);
  platform::TempDrivesTest::TearDown();
}

TForm1& SettingsWindowsTest::Start(const QDateTime& moment) {
  state_ = std::make_unique<ProgramState>();
  // The fixed clock lasts only until Start returns, so only construction sees that moment.
  platform::ClockScope clock([moment] { return moment; });
  form_ = std::make_unique<TForm1>(*state_);
  form_->Create();
  orbs_ = std::make_unique<TForm6>();
  stepper_ = std::make_unique<TForm7>(*state_);
  symbols_ = std::make_unique<TForm9>(*state_);
  BindSettingsCommands(*form_, *orbs_, *stepper_, *symbols_);
  form_->SetBounds(100, 50, 995, 717);
  return *form_;
}

}  // namespace kelmora::test
