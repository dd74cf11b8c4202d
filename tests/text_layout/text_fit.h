#pragma once
// Walks a window's controls and measures each text the window places
// against the room its control gives it, in the font the control draws it
// with.

#include <QString>
#include <ostream>
#include <vector>

#include "platform/form.h"

namespace kelmora::test {

struct Misfit {
  QString window;
  QString text;
  int width;  // of the text, pixels
  int room;   // the control's content width, pixels

  bool operator==(const Misfit&) const = default;
};

// Labels (auto-sized ones up to the next control on their row or their
// parent's edge), button captions, radio items and group captions, spin
// edits (the widest of their bounds and their text) and status panels.
// Hidden controls are skipped.
inline void PrintTo(const Misfit& m, std::ostream* os) {
  *os << "\n  " << m.window.toStdString() << " \"" << m.text.toStdString() << "\" " << m.width
      << " px in " << m.room;
}

std::vector<Misfit> TextsThatDoNotFit(const platform::Form& form, const QString& window);

}  // namespace kelmora::test
