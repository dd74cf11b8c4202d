// Loaded into the installed program by installed_program_test.sh (through
// LD_PRELOAD), this library uses the program as a user would and writes what
// it saw to standard output, one "key: value" line each: once the main window
// shows, the face its glyph labels are drawn in ("glyph-face"); then it
// chooses "Horoszkóp" > "Nyomtat", answers the dialogs that follow ("input",
// "message") and tells where the print module was loaded from
// ("print-module"); then it ends the program. The program knows nothing of it.
#include <unistd.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QFile>
#include <QFontInfo>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QWidget>
#include <cstdio>

namespace {

void Report(const char* key, const QString& value) {
  std::printf("%s: %s\n", key, value.toUtf8().constData());
  std::fflush(stdout);
}

QAction* PrintCommand(QWidget* window) {
  for (QAction* action : window->findChildren<QAction*>()) {
    if (action->text() == QStringLiteral("Nyomtat")) return action;
  }
  return nullptr;
}

// The face Qt draws the glyph labels in: the first widget that asks for one
// of the symbol fonts the program chooses between ("Astro...").
QString GlyphFace(QWidget* window) {
  for (QWidget* widget : window->findChildren<QWidget*>()) {
    if (widget->font().family().startsWith(QStringLiteral("Astro"))) {
      return QFontInfo(widget->font()).family();
    }
  }
  return QStringLiteral("none");
}

// The file the print module was mapped from.
QString LoadedPrintModule() {
  QFile maps(QStringLiteral("/proc/self/maps"));
  if (!maps.open(QIODevice::ReadOnly)) return QStringLiteral("unknown");
  for (const QByteArray& line : maps.readAll().split('\n')) {
    const int slash = line.indexOf('/');
    if (slash >= 0 && line.endsWith("/kelmora_print.so")) return QFile::decodeName(line.mid(slash));
  }
  return QStringLiteral("none");
}

// The title typed when the print asks for one.
const QString kPrintTitle = QStringLiteral("Telepített próba");

// Answers every message box as it shows with its default button (else its
// first), gives every input box the print title, and closes any other dialog.
class DialogAnswerer : public QObject {
 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::Show) return false;
    if (auto* box = qobject_cast<QMessageBox*>(watched)) {
      Report("message", box->text().replace(QLatin1Char('\n'), QLatin1Char(' ')));
      QAbstractButton* button = box->defaultButton();
      if (button == nullptr && !box->buttons().isEmpty()) button = box->buttons().first();
      if (button != nullptr)
        QMetaObject::invokeMethod(button, &QAbstractButton::click, Qt::QueuedConnection);
    } else if (auto* input = qobject_cast<QInputDialog*>(watched)) {
      Report("input", input->labelText());
      input->setTextValue(kPrintTitle);
      QMetaObject::invokeMethod(input, &QDialog::accept, Qt::QueuedConnection);
    } else if (auto* dialog = qobject_cast<QDialog*>(watched)) {
      Report("dialog", dialog->windowTitle());
      QMetaObject::invokeMethod(dialog, &QDialog::reject, Qt::QueuedConnection);
    }
    return false;
  }
};

void Drive() {
  // Until the main window shows with its menu, look again at the next turn.
  QWidget* mainWindow = nullptr;
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (window->isVisible() && PrintCommand(window) != nullptr) mainWindow = window;
  }
  if (mainWindow == nullptr) {
    QTimer::singleShot(0, qApp, Drive);
    return;
  }
  Report("glyph-face", GlyphFace(mainWindow));
  qApp->installEventFilter(new DialogAnswerer);
  PrintCommand(mainWindow)->trigger();
  Report("print-module", LoadedPrintModule());
  std::fflush(stdout);
  ::_exit(0);
}

void Start() { QTimer::singleShot(0, qApp, Drive); }

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(Start)
