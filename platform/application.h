#pragma once

#include <QApplication>
#include <QString>
#include <QTranslator>
#include <functional>
#include <thread>
#include <utility>
#include <vector>

#include "platform/guard.h"

namespace kelmora::platform {

class Form;

// The program's application object: a QApplication that lets no exception
// cross its event loop (one that escapes an event is shown like one from a
// handler), and that quits when the main form closes, not when the last
// window does. Its name, the message boxes' title, is "Kelmora".
class Application : public QApplication {
 public:
  Application(int& argc, char** argv);
  ~Application() override;
  bool notify(QObject* receiver, QEvent* event) override;

 private:
  // Reads the system's font list at start (joined before Qt ends).
  std::thread fontListing_;
  // The program speaks Hungarian whatever the system's language: Qt's own
  // texts (the dialogs' standard buttons) follow it.
  QTranslator qtTexts_;
};

// The first form created with CreateForm; closing it ends the program.
Form* MainForm();
void SetMainForm(Form* form);

// Creates a form, stores it in `ref` and then runs its OnCreate handler, so
// that the handler finds the form in its variable. The first form created
// becomes the main form. `args` go to the form's constructor.
template <class T, class... Args>
T* CreateForm(T*& ref, Args&&... args) {
  ref = new T(std::forward<Args>(args)...);
  if (!MainForm()) SetMainForm(ref);
  ref->Create();
  return ref;
}

// Runs `rest` once, on the GUI thread, right after `form` has painted its
// first frame: from a call posted at that first paint, so the frame does not
// wait for it. Should one of these events reach an object of the GUI thread
// first, `rest` runs just before that event is delivered: an input event
// (every QInputEvent: mouse, enter and hover, key, wheel, touch, tablet,
// context menu), a shortcut or shortcut override, a timer event (of any
// timer, Qt's own included) or a close request. So no user action and no
// tick can reach the program before `rest` has run. Other events (show,
// resize, paint, queued calls) and events on other threads leave it waiting.
void RunAfterFirstFrame(Form& form, std::function<void()> rest);
// Whether a rest given to RunAfterFirstFrame is still waiting.
bool FirstFrameRestPending();
// Drops the rest that is still waiting, if any, so that it never runs: for
// its owner to call as it ends.
void CancelFirstFrameRest();

// Shows the main form and runs the event loop until the program ends.
int RunApplication();
// Ends the program: leaves the event loop and every modal loop, asking no
// window to close (the windows still open do not keep the program running).
void Terminate();
bool Terminated();
// Handles the events waiting now, then returns.
void ProcessMessages();

}  // namespace kelmora::platform
