#include "platform/application.h"

#include <QEvent>
#include <QFontDatabase>
#include <QLibraryInfo>
#include <QPointer>
#include <QThread>
#include <QWidget>

#include "platform/form.h"
#include "platform/program_style.h"

namespace kelmora::platform {
namespace {

Form* mainForm = nullptr;
bool terminated = false;
// While RunApplication's loop runs: ending the program then ends that loop.
bool applicationLoopRunning = false;

// The part of the start that waits for the first frame, and the watch on
// the paints that posts it.
std::function<void()> firstFrameRest;
QPointer<QObject> firstPaintWatch;
// Counts the rests given, so that a call posted for one never runs another.
int firstFrameRestNumber = 0;

void RunFirstFrameRest() {
  delete firstPaintWatch;
  // Taken first: the rest's own events pass straight through.
  const std::function<void()> rest = std::exchange(firstFrameRest, nullptr);
  if (rest) rest();
}

// Events through which a user or a timer acts on the program; the events
// that show and paint a window are not among them, nor the calls that Qt
// queues for itself while the loop starts.
bool CanActOnProgram(const QEvent& event) {
  if (event.isInputEvent()) return true;
  switch (event.type()) {
    case QEvent::Timer:
    case QEvent::Close:
    case QEvent::Shortcut:
    case QEvent::ShortcutOverride:
      return true;
    default:
      return false;
  }
}

// Posts the rest of the start at the first paint of the form's client area.
class FirstPaintWatch : public QObject {
 public:
  explicit FirstPaintWatch(QWidget* client) : QObject(client) { client->installEventFilter(this); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint) {
      watched->removeEventFilter(this);
      // Delivered after this paint has gone to the screen.
      QMetaObject::invokeMethod(
          qApp,
          [number = firstFrameRestNumber] {
            if (number == firstFrameRestNumber) RunFirstFrameRest();
          },
          Qt::QueuedConnection);
    }
    return false;
  }
};

}  // namespace

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {
  // The system's font list is read once, at the first use of any font; read
  // here on a thread of its own while the main window is built, it is ready,
  // or nearly, by the time that window measures its first text. The font
  // database guards itself.
  fontListing_ = std::thread([] { QFontDatabase::families(); });
  setQuitOnLastWindowClosed(false);
  setStyle(new ProgramStyle);
  // The title of the message boxes; Qt would take the executable's file name.
  setApplicationName(QStringLiteral("Kelmora"));
  if (qtTexts_.load(QStringLiteral("qtbase_hu"),
                    QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    installTranslator(&qtTexts_);
  }
}

Application::~Application() {
  if (fontListing_.joinable()) fontListing_.join();
}

bool Application::notify(QObject* receiver, QEvent* event) {
  try {
    // Qt delivers the events of every thread through here; the rest of the
    // start is the GUI thread's alone.
    if (CanActOnProgram(*event) && QThread::currentThread() == thread() && firstFrameRest) {
      RunFirstFrameRest();
    }
    return QApplication::notify(receiver, event);
  } catch (...) {
    ShowException(std::current_exception());
    return false;
  }
}

Form* MainForm() { return mainForm; }

void SetMainForm(Form* form) { mainForm = form; }

void RunAfterFirstFrame(Form& form, std::function<void()> rest) {
  delete firstPaintWatch;
  ++firstFrameRestNumber;
  firstFrameRest = std::move(rest);
  firstPaintWatch = new FirstPaintWatch(form.ClientWidget());
}

bool FirstFrameRestPending() { return static_cast<bool>(firstFrameRest); }

void CancelFirstFrameRest() {
  delete firstPaintWatch;
  // A call already posted for it finds another number.
  ++firstFrameRestNumber;
  firstFrameRest = nullptr;
}

int RunApplication() {
  QApplication::setQuitOnLastWindowClosed(false);
  if (terminated) return 0;
  if (mainForm) mainForm->Show();
  applicationLoopRunning = true;
  const int result = QApplication::exec();
  applicationLoopRunning = false;
  return result;
}

void Terminate() {
  terminated = true;
  Form::ExitModalLoops();
  // Not quit(): Qt's quit first sends every visible window a close request
  // and gives up at the first one refused, and a form refuses every such
  // request, as it closes itself through its own close query; with two other
  // windows open the program went on running, unseen. exit() leaves every
  // running loop without asking any window: the form whose closing ends the
  // program has had its close query answered by then. It is not asked for
  // outside the loop, where it would make every loop started later return
  // at once.
  if (applicationLoopRunning) QCoreApplication::exit(0);
}

bool Terminated() { return terminated; }

void ProcessMessages() { QCoreApplication::processEvents(QEventLoop::AllEvents); }

}  // namespace kelmora::platform
