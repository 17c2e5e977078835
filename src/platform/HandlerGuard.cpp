#include "platform/HandlerGuard.h"

#include <exception>
#include <utility>

namespace {

std::exception_ptr& PendingError() {
  static std::exception_ptr error;
  return error;
}

}  // namespace

void RunHandler(const std::function<void()>& handler) {
  try {
    handler();
  } catch (...) {
    // The first fault is the one to report; later ones follow from it.
    if (!PendingError()) {
      PendingError() = std::current_exception();
    }
  }
}

bool HandlerErrorPending() {
  return PendingError() != nullptr;
}

void RethrowHandlerError() {
  if (std::exception_ptr error = std::exchange(PendingError(), nullptr)) {
    std::rethrow_exception(error);
  }
}
