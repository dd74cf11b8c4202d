#pragma once
// The main window built offscreen on temporary drives with a fixed clock,
// with the orb, stepper and symbol-font windows bound to it as the program
// binds them.

#include <QDateTime>
#include <memory>

#include "chartdata/orb_window.h"
#include "chartdata/stepper_window.h"
#include "chartdata/symbol_font_window.h"
#include "chartwindow/main_window.h"
#include "platform/scripted_responder.h"
#include "tests/support/temp_drives.h"

namespace kelmora::test {

class SettingsWindowsTest : public platform::TempDrivesTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Creates the main window at `moment` and the three windows, bound.
  TForm1& Start(const QDateTime& moment = QDateTime(QDate(2024, 5, 7), QTime(9, 5, 3)));

  // The controls of a kind that a window holds now.
  template <class T>
  int CountOf(const platform::Form& window) const {
    int count = 0;
    for (QObject* child : window.children()) count += dynamic_cast<T*>(child) != nullptr;
    return count;
  }

  platform::ScriptedResponder responder_;
  platform::ResponderScope responderScope_{responder_};
  std::unique_ptr<ProgramState> state_;
  std::unique_ptr<TForm1> form_;
  std::unique_ptr<TForm6> orbs_;
  std::unique_ptr<TForm7> stepper_;
  std::unique_ptr<TForm9> symbols_;
  QChar savedSeparator_;
};

}  // namespace kelmora::test
