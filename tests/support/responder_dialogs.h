#pragma once
// Every kind of dialog the Qt responder opens, each opened with texts the
// program uses: for the tests of where the real dialogs stack.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/printer.h"
#include "platform/qt_responder.h"

namespace kelmora::platform {

struct DialogKind {
  const char* name;
  std::function<void(QtResponder&)> open;
};

inline std::vector<DialogKind> ResponderDialogKinds() {
  return {
      {"message box",
       [](QtResponder& r) {
         r.MessageBox({QStringLiteral("Valóban ki akar lépni?"), QStringLiteral("Kilépés"),
                       MessageButtons::YesNo, MessageIcon::Question});
       }},
      {"show message", [](QtResponder& r) { r.ShowMessage(QStringLiteral("Üzenet")); }},
      {"input box",
       [](QtResponder& r) {
         r.InputQuery({QStringLiteral("Nyomtatás"), QStringLiteral("Kérek egy megnevezést:"), {}});
       }},
      {"open dialog",
       [](QtResponder& r) {
         r.OpenFile({QStringLiteral("Kmh files (*.kmh)|*.kmh"), 1, {}, {}});
       }},
      {"save dialog",
       [](QtResponder& r) {
         r.SaveFile({QStringLiteral("Kmh files (*.kmh)|*.kmh"), 1, QStringLiteral("a.kmh"), {}});
       }},
      {"printer set-up",
       [](QtResponder& r) {
         Printer printer;
         r.PrinterSetup(printer);
       }},
  };
}

// The kinds of the given names, in the order above. A name of no kind fails
// the test, which would otherwise pass on one dialog fewer.
inline std::vector<DialogKind> ResponderDialogKinds(std::initializer_list<std::string_view> names) {
  std::vector<DialogKind> kinds = ResponderDialogKinds();
  for (std::string_view name : names) {
    if (std::none_of(kinds.begin(), kinds.end(),
                     [name](const DialogKind& kind) { return name == kind.name; })) {
      ADD_FAILURE() << "no dialog kind is named \"" << name << "\"";
    }
  }
  std::vector<DialogKind> chosen;
  for (DialogKind& kind : kinds) {
    for (std::string_view name : names) {
      if (name == kind.name) chosen.push_back(std::move(kind));
    }
  }
  return chosen;
}

}  // namespace kelmora::platform
