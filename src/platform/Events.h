#pragma once

#include <functional>

#include "core/platform/EventWait.h"

// Handing control to the window-message loop.

// Makes the application object, when it is made after this, run Qt's own event loop rather than
// GLib's. Under GLib's loop the X11 connection's events are handled only after a wake-up that the
// loop can lose when it comes at the wrong moment (more likely on a loaded machine): the window's
// first expose then waits unhandled while the program sleeps waiting for input, and the first
// page and caption never reach the screen. Qt's own loop handles the connection's events and
// flushes its requests on every pass.
void UseQtEventLoop();

// The desktop's waits, on DesktopClock's time. A handled wait runs Qt's event loop until an event
// has been handled, a timer waking it at the deadline, so that no wait spends processor time; a
// held wait sleeps the thread and leaves the events queued. A fault that a handler kept
// (RunHandler) is raised again when a handled wait returns.
EventWait& DesktopEvents();

// Handles events until the condition holds or the time is up, testing it again every few
// milliseconds as well; tells whether it holds. For requests the window system carries out in its
// own time, whose outcome does not always arrive as an event.
bool AwaitWindowSystem(const std::function<bool()>& holds, int timeoutMs);
