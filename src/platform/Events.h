#pragma once

#include <functional>

// Handing control to the window-message loop.

// Makes the application object, when it is made after this, run Qt's own event loop rather than
// GLib's. Under GLib's loop the X11 connection's events are handled only after a wake-up that the
// loop can lose when it comes at the wrong moment (more likely on a loaded machine): the window's
// first expose then waits unhandled while the program sleeps waiting for input, and the first
// page and caption never reach the screen. Qt's own loop handles the connection's events and
// flushes its requests on every pass.
void UseQtEventLoop();

// Both raise again a fault that a handler kept (RunHandler) while they ran.

// Runs the handlers of every event that is waiting, then returns.
void YieldToEvents();

// Blocks until at least one event arrived and has been handled; uses no CPU while waiting.
void WaitForEvents();

// Handles events, sleeping a few milliseconds between rounds, until the condition holds or the
// time is up; tells whether it holds. For requests the window system carries out in its own time.
bool AwaitWindowSystem(const std::function<bool()>& holds, int timeoutMs);
