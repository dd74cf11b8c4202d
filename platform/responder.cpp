/*
 * Keeps the installed responder as a plain pointer it does not own; the real QtResponder is made
 * at first need and serves whenever none is installed.
 */
#include "platform/responder.h"

#include "platform/qt_responder.h"

namespace kelmora::platform {
namespace {

Responder* installed = nullptr;

}  // namespace

Responder& CurrentResponder() {
  static QtResponder real;
  return installed ? *installed : real;
}

Responder* InstallResponder(Responder* responder) {
  Responder* previous = installed;
  installed = responder;
  return previous;
}

}  // namespace kelmora::platform
