#pragma once
// Where the dialogs of the program stack: above every window of the program,
// the stay-on-top tool windows included, for as long as they are open.

class QDialog;

namespace kelmora::platform {

// Readies `dialog`, made with its parent and not yet shown, to open above
// every window of the program. While no window of the program stays on top
// it is left an ordinary dialog over its parent. While one does, the dialog
// stays on top too, and under X11 it is transient for the program as a whole
// (its window group) rather than for its parent window: a window manager
// keeps a transient dialog in its parent's layer, and raises a modal one
// together with that parent (openbox), so a dialog over the main window
// would stay under the tool windows, stay-on-top hint or not.
void OpenAboveProgramWindows(QDialog& dialog);

}  // namespace kelmora::platform
