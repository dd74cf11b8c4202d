#pragma once

#include "platform/responder.h"

namespace kelmora::platform {

// The screen cursor for the whole program (the hourglass during a long
// search). Every change is also told to the current responder.
Cursor ScreenCursor();
void SetScreenCursor(Cursor cursor);

}  // namespace kelmora::platform
