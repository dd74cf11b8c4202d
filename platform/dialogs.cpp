#include "platform/dialogs.h"

#include <QStringList>

namespace kelmora::platform {

DialogResult MessageBox(const QString& text, const QString& caption, MessageButtons buttons,
                        MessageIcon icon) {
  return CurrentResponder().MessageBox(MessageRequest{text, caption, buttons, icon});
}

void ShowMessage(const QString& text) { CurrentResponder().ShowMessage(text); }

std::optional<QString> InputQuery(const QString& caption, const QString& prompt,
                                  const QString& defaultText) {
  return CurrentResponder().InputQuery(InputRequest{caption, prompt, defaultText});
}

QString InputBox(const QString& caption, const QString& prompt, const QString& defaultText) {
  return InputQuery(caption, prompt, defaultText).value_or(defaultText);
}

bool FileDialog::Execute() {
  const FileRequest request{filter, filterIndex, fileName, title};
  const std::optional<QString> path = kind_ == Kind::Open ? CurrentResponder().OpenFile(request)
                                                          : CurrentResponder().SaveFile(request);
  if (!path) return false;
  fileName = *path;
  return true;
}

namespace {

// The patterns as a Qt filter lists them: separated by blanks.
QString BlankSeparated(QString patterns) {
  patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
  return patterns.simplified();
}

}  // namespace

QString ToQtFileFilter(const QString& filter) {
  const QStringList parts = filter.split(QLatin1Char('|'));
  QStringList entries;
  for (int i = 0; i + 1 < parts.size(); i += 2) {
    QString name = parts[i].trimmed();
    const QString patterns = BlankSeparated(parts[i + 1]);
    // A name that already shows its patterns ("Kmh files (*.kmh)") shows
    // them once: Qt reads the patterns from the last parentheses and shows
    // the whole text.
    const qsizetype open = name.lastIndexOf(QLatin1Char('('));
    if (open >= 0 && name.endsWith(QLatin1Char(')')) &&
        BlankSeparated(name.mid(open + 1, name.size() - open - 2)) == patterns) {
      name = name.left(open).trimmed();
    }
    entries.append(QStringLiteral("%1 (%2)").arg(name, patterns));
  }
  return entries.join(QStringLiteral(";;"));
}

}  // namespace kelmora::platform
