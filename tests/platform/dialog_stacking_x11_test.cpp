// The real dialogs of the program on an X server: while a tool window stays
// on top, the dialog's X window asks to stay above and is transient for no
// single window of the program, and making that window turns no widget of
// the program's windows into a native child window. Runs on the xcb
// platform under an X server of its own with no window manager
// (tests/support/run_under_xvfb.sh), so what the X server holds is what Qt
// put there.
#include <gtest/gtest.h>
#include <xcb/xcb.h>

#include <QApplication>
#include <QDialog>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "platform/application.h"
#include "platform/form.h"
#include "platform/qt_responder.h"
#include "tests/support/dialog_answers.h"
#include "tests/support/home_scope.h"
#include "tests/support/responder_dialogs.h"

namespace kelmora::platform {
namespace {

xcb_connection_t* Connection() {
  auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  return x11 ? x11->connection() : nullptr;
}

// Descriptions of what should not be there, for the failure messages.
using Names = std::vector<std::string>;

// xcb's replies are malloc'ed.
struct FreeReply {
  void operator()(void* reply) const { std::free(reply); }
};
template <class Reply>
using ReplyPtr = std::unique_ptr<Reply, FreeReply>;

xcb_atom_t Atom(const char* name) {
  xcb_connection_t* x = Connection();
  const ReplyPtr<xcb_intern_atom_reply_t> reply(
      xcb_intern_atom_reply(x, xcb_intern_atom(x, 0, std::strlen(name), name), nullptr));
  return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

// The 32-bit items of a window's property as the X server holds it; empty
// when the window has no such property. The request goes out on Qt's own
// connection, after every request Qt has made on it, so the server answers
// with what Qt has set so far.
std::vector<std::uint32_t> Property(xcb_window_t window, xcb_atom_t property, xcb_atom_t type) {
  xcb_connection_t* x = Connection();
  const ReplyPtr<xcb_get_property_reply_t> reply(
      xcb_get_property_reply(x, xcb_get_property(x, 0, window, property, type, 0, 1024), nullptr));
  if (!reply || reply->format != 32) return {};
  const auto* items = static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get()));
  return {items, items + xcb_get_property_value_length(reply.get()) / 4};
}

// The X windows inside `window`, by their ids; the failure of the query
// when the server has no such window.
Names ChildWindows(xcb_window_t window) {
  xcb_connection_t* x = Connection();
  const ReplyPtr<xcb_query_tree_reply_t> reply(
      xcb_query_tree_reply(x, xcb_query_tree(x, window), nullptr));
  if (!reply) return {"no window " + std::to_string(window)};
  const xcb_window_t* children = xcb_query_tree_children(reply.get());
  Names ids;
  for (int i = 0; i < xcb_query_tree_children_length(reply.get()); ++i) {
    ids.push_back("window " + std::to_string(children[i]) + " in " + std::to_string(window));
  }
  return ids;
}

// The leader of a window's group (ICCCM's WM_HINTS), 0 for none.
std::uint32_t GroupLeader(xcb_window_t window) {
  const std::vector<std::uint32_t> hints = Property(window, XCB_ATOM_WM_HINTS, XCB_ATOM_WM_HINTS);
  constexpr std::uint32_t kWindowGroupHint = 1u << 6;
  return hints.size() > 8 && (hints[0] & kWindowGroupHint) ? hints[8] : 0;
}

// The widgets inside windows that have a native window of their own.
Names NativeChildWidgets() {
  Names native;
  for (const QWidget* widget : QApplication::allWidgets()) {
    if (widget->isWindow()) continue;
    if (widget->testAttribute(Qt::WA_NativeWindow) || widget->internalWinId() != 0) {
      native.push_back(std::string(widget->metaObject()->className()) + " in window " +
                       std::to_string(widget->window()->internalWinId()));
    }
  }
  return native;
}

// A main window and a tool window that stays on top, mapped on the X server
// as each case asks.
class DialogStackingX11Test : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"))
        << "runs on the xcb platform, under run_under_xvfb.sh";
    ASSERT_NE(Connection(), nullptr);
    ASSERT_TRUE(home_.isValid());
    homeScope_ = std::make_unique<HomeScope>(home_.path());
    previousMain_ = MainForm();
    SetMainForm(&main_);
    tool_.SetStayOnTop(true);
  }
  void TearDown() override {
    SetMainForm(previousMain_);
    homeScope_.reset();
  }

  // The X windows of the main and the tool window, of those made so far.
  std::vector<std::uint32_t> ProgramWindows() const {
    std::vector<std::uint32_t> windows;
    for (const Form* form : {&main_, &tool_}) {
      if (const WId window = form->Window()->internalWinId()) windows.push_back(window);
    }
    return windows;
  }

  // The X windows inside the program's windows. Without a window manager
  // no frame is put around them, so each one there is a native child widget.
  Names ChildWindowsOfProgramWindows() const {
    Names children;
    for (const std::uint32_t window : ProgramWindows()) {
      const Names inside = ChildWindows(window);
      children.insert(children.end(), inside.begin(), inside.end());
    }
    return children;
  }

  struct Seen {
    bool shown = false;
    QWidget* parent = nullptr;
    bool staysOnTop = false;
    std::vector<std::uint32_t> netWmState;
    std::vector<std::uint32_t> transientFor;
    std::uint32_t groupLeader = 0;
    Names nativeChildWidgets;
    Names childWindows;
  };

  // Opens `kind` through the Qt responder and looks at the dialog from
  // inside its modal loop; the dialog is then cancelled. Should the dialog
  // stay open all the same, a watchdog cancels it, and the test fails.
  Seen Open(const DialogKind& kind) {
    Seen seen;
    DialogAnswers answers({[&](QDialog& dialog) {
      const xcb_window_t window = dialog.internalWinId();
      seen.parent = dialog.parentWidget();
      seen.staysOnTop = dialog.windowFlags().testFlag(Qt::WindowStaysOnTopHint);
      seen.netWmState = Property(window, Atom("_NET_WM_STATE"), XCB_ATOM_ATOM);
      seen.transientFor = Property(window, XCB_ATOM_WM_TRANSIENT_FOR, XCB_ATOM_WINDOW);
      seen.groupLeader = GroupLeader(window);
      seen.nativeChildWidgets = NativeChildWidgets();
      seen.childWindows = ChildWindowsOfProgramWindows();
    }});
    bool watchdogFired = false;
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, [&] {
      for (QWidget* window : QApplication::topLevelWidgets()) {
        auto* dialog = qobject_cast<QDialog*>(window);
        if (dialog && dialog->isVisible()) {
          watchdogFired = true;
          dialog->reject();
        }
      }
    });
    watchdog.start(60000);
    QtResponder responder;
    kind.open(responder);
    EXPECT_FALSE(watchdogFired) << "the dialog did not close from its own loop";
    seen.shown = answers.Shown() == 1;
    return seen;
  }

  QTemporaryDir home_;
  std::unique_ptr<HomeScope> homeScope_;
  Form* previousMain_ = nullptr;
  Form main_;
  Form tool_;
};

TEST_F(DialogStackingX11Test, DialogOpensAboveTheProgramAndMakesNoChildWidgetNative) {
  struct Situation {
    const char* name;
    bool toolShows;
    // The window the dialog opens over, made the active one first.
    Form* active;
  };
  // Without a tool window on top the dialog is an ordinary one, transient
  // for the window it opens over: the properties read are those Qt sets.
  const Situation situations[] = {
      {"no tool window", false, &main_},
      {"a tool window on top, the main window active", true, &main_},
      {"a tool window on top and active", true, &tool_},
  };
  const xcb_atom_t above = Atom("_NET_WM_STATE_ABOVE");
  const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(Connection())).data->root;
  for (const Situation& situation : situations) {
    main_.Show();
    if (situation.toolShows) {
      tool_.Show();
    } else {
      tool_.Hide();
    }
    QCoreApplication::processEvents();
    const std::uint32_t mainWindow = main_.Window()->internalWinId();
    ASSERT_NE(mainWindow, 0u);
    // A message box and the file dialogs: each kind of Qt dialog class
    // that the responder readies to open above the program's windows.
    for (const DialogKind& kind :
         ResponderDialogKinds({"message box", "open dialog", "save dialog"})) {
      SCOPED_TRACE(std::string(situation.name) + ", " + kind.name);
      // Nothing runs between this and the responder's choice of the parent.
      QApplication::setActiveWindow(situation.active->Window());
      const Seen seen = Open(kind);
      ASSERT_TRUE(seen.shown);
      EXPECT_EQ(seen.parent, situation.active->Window());
      EXPECT_EQ(seen.staysOnTop, situation.toolShows);
      EXPECT_EQ(std::count(seen.netWmState.begin(), seen.netWmState.end(), above),
                situation.toolShows ? 1 : 0);
      if (situation.toolShows) {
        // Transient for the program's window group, if for anything: a
        // window manager keeps a dialog that is transient for one window in
        // that window's layer, under the tool window.
        const std::vector<std::vector<std::uint32_t>> forTheGroup = {
            {}, {root}, {seen.groupLeader}};
        EXPECT_EQ(std::count(forTheGroup.begin(), forTheGroup.end(), seen.transientFor), 1);
        for (const std::uint32_t window : ProgramWindows()) {
          EXPECT_EQ(std::count(seen.transientFor.begin(), seen.transientFor.end(), window), 0);
        }
      } else {
        EXPECT_EQ(seen.transientFor, std::vector<std::uint32_t>{mainWindow});
      }
      EXPECT_EQ(seen.nativeChildWidgets, Names());
      EXPECT_EQ(seen.childWindows, Names());
      // And once the dialog has closed.
      EXPECT_EQ(NativeChildWidgets(), Names());
      EXPECT_EQ(ChildWindowsOfProgramWindows(), Names());
    }
  }
}

}  // namespace
}  // namespace kelmora::platform
