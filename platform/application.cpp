#include "platform/application.h"

#include <QLibraryInfo>

#include "platform/form.h"
#include "platform/program_style.h"

namespace kelmora::platform {
namespace {

Form* mainForm = nullptr;
bool terminated = false;

}  // namespace

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {
  setQuitOnLastWindowClosed(false);
  setStyle(new ProgramStyle);
  // The title of the message boxes; Qt would take the executable's file name.
  setApplicationName(QStringLiteral("Kelmora"));
  if (qtTexts_.load(QStringLiteral("qtbase_hu"),
                    QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    installTranslator(&qtTexts_);
  }
}

bool Application::notify(QObject* receiver, QEvent* event) {
  try {
    return QApplication::notify(receiver, event);
  } catch (...) {
    ShowException(std::current_exception());
    return false;
  }
}

Form* MainForm() { return mainForm; }

void SetMainForm(Form* form) { mainForm = form; }

int RunApplication() {
  QApplication::setQuitOnLastWindowClosed(false);
  if (terminated) return 0;
  if (mainForm) mainForm->Show();
  return QApplication::exec();
}

void Terminate() {
  terminated = true;
  Form::ExitModalLoops();
  QCoreApplication::quit();
}

bool Terminated() { return terminated; }

void ProcessMessages() { QCoreApplication::processEvents(QEventLoop::AllEvents); }

}  // namespace kelmora::platform
