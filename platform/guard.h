#pragma once

#include <exception>
#include <functional>

namespace kelmora::platform {

// Runs an event handler. An exception that leaves it is shown in a message
// box through the current responder and goes no further: the handler stops
// and the program goes on. Gives false when the handler ended that way.
bool RunGuarded(const std::function<void()>& handler);

// Shows an exception as the program's default handler does: its message in
// an error box titled with the application's name.
void ShowException(std::exception_ptr error);

}  // namespace kelmora::platform
