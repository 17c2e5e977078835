#pragma once

#include <functional>

// Event handlers run inside Qt's event dispatch, which no exception may cross. A handler runs
// through RunHandler: a fault it raises is kept and raised again when control comes back from the
// event loop (a handled wait of DesktopEvents), so the fault stops play like any other.

void RunHandler(const std::function<void()>& handler);

// Raises the fault kept from a handler, if there is one, and forgets it.
void RethrowHandlerError();

// Whether a fault kept from a handler waits to be raised again.
bool HandlerErrorPending();
