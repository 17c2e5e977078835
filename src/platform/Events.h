#pragma once

#include <functional>

// Handing control to the window-message loop.

// Both raise again a fault that a handler kept (RunHandler) while they ran.

// Runs the handlers of every event that is waiting, then returns.
void YieldToEvents();

// Blocks until at least one event arrived and has been handled; uses no CPU while waiting.
void WaitForEvents();

// Handles events, sleeping a few milliseconds between rounds, until the condition holds or the
// time is up; tells whether it holds. For requests the window system carries out in its own time.
bool AwaitWindowSystem(const std::function<bool()>& holds, int timeoutMs);
